#pragma once

#include "game/player/sword/special_move_state.h"

namespace Tavrisk {

/// The finishing blow on a knocked-out enemy, which switches the fighter here once it has walked up.
class State_MC_Finisher : public SpecialMoveState {
public:
    Ref<ParticleSystem> finishFX;
    SoundId attackAudio;

    void PlayFX() const;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    void RpcLaunchFinisher();
    void FinishSwordHitEnemy(int enemyNetId, int damage, Vec3 position, DamageType type, int hitID, Vec3 effect,
                             int sourceId);

    static void Describe(Type<State_MC_Finisher>& type);

private:
    void OnInit() override;
    void OnEnemyHit(int enemyNetId, const Hit& hit) override;

    /// The finishing clip has been seen playing.
    bool comboStarted = false;
};

}  // namespace Tavrisk
