#pragma once

#include "game/player/combos/combo_state.h"

namespace Tavrisk {

/// The aerial combo: it lifts the first enemy it can, strikes it in the air and slams it down.
class State_MC_Combo : public ComboState {
public:
    static constexpr const char* AERIAL = "aerial";

    struct Shared {
        /// "", "aerial", "Slash360" or "ComboSpin".
        std::string comboInProgress;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }

    /// Where the lifted enemy is held.
    Ref<Object> levitationTransform;
    TemplateId FXFallTemplate;
    SoundId fallAudio;

    /// The lifted enemy; only the peer that owns it knows it.
    Ref<Health> enemyHealth;
    /// The slam has happened.
    bool comboEnded = false;

    void SetClosestTarget() override;
    // Clip events, in this order.
    void EnemyFall();
    void EnemyDown();

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    void RpcLaunchCombo(int comboType);
    void ComboSwordHitEnemy(int enemyNetId, int damage, Vec3 position, DamageType type, int hitID, Vec3 effect,
                            int sourceId);

    /// Before its slam the combo cannot be interrupted.
    bool IsStateHitAllowed() const { return comboEnded; }

    static void Describe(Type<State_MC_Combo>& type);

private:
    void OnInit() override;
    void OnFrame() override;
    void OnEnemyHit(int enemyNetId, const Hit& hit) override;

    void TryLift(Health& enemy);
    void PlayPunch() const;
    /// Ends the hold, and answers with the enemy that was held.
    Ref<Health> ReleaseEnemy();
    void DropEnemy();
    void Slam() const;
};

}  // namespace Tavrisk
