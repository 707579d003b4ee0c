#pragma once

#include "game/enemies/shared/damage_intake.h"  // IWYU pragma: export

namespace Tavrisk {

/// Freezes an enemy for a while, in which its heir's `TakeDamage` stands in for the hit state's.
class StunState : public DamageIntake {
public:
    /// For `SendHitEffect`, to reach this state's receivers rather than the hit state's.
    static constexpr const char* EFFECT_SUFFIX = "Stunned";

    float duration = 2;
    /// What carries the outline; what blinks, when unset.
    Ref<Renderer> renderer;
    float stunTimer = 0;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    void RpcInstantiateGunHitStunned(Vec3 position) { ShowSentEffect(gunHitFX, position); }
    void RpcInstantiateDashHitStunned(Vec3 position) { ShowSentEffect(dashHitFX, position, true); }
    void RpcInstantiateSwordHitStunned(Vec3 position) { ShowSentEffect(swordHitFX, position); }
    void RpcSetOutlineColor(const std::vector<float>& colorArr, bool playStun);

    static void Describe(Type<StunState>& type);

protected:
    /// Makes it owner-only and allows death.
    void OnInit() override;
};

}  // namespace Tavrisk
