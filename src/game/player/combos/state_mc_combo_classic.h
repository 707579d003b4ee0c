#pragma once

#include "game/player/combos/combo_state.h"

namespace Tavrisk {

/// The two ground combos, "Slash360" and "ComboSpin", which close in on the nearest foe or follow the joystick.
class State_MC_ComboClassic : public ComboState {
public:
    // The stroke state sets these before it switches here.
    /// "Slash_360_Intro" or "Combo_Spin".
    std::string comboIntro;
    /// Walk on to where the interrupted walk led.
    bool moveToPosition = false;
    Vec3 moveToPositionVector = kZero;

    void SetClosestTarget() override;
    /// Called when the combo's last clip is left.
    void EndCombo();

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    void RpcLaunchComboClassic(int comboType, const std::string& intro);
    void ComboClassicSwordHitEnemy(int enemyNetId, int damage, Vec3 position, DamageType type, int hitID, Vec3 effect,
                                   int sourceId);

    static void Describe(Type<State_MC_ComboClassic>& type);

private:
    void OnInit() override;
    void OnEnemyHit(int enemyNetId, const Hit& hit) override;

    std::string ComboName() const;
};

}  // namespace Tavrisk
