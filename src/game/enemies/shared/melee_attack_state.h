#pragma once

#include "game/enemies/shared/enemy_state.h"  // IWYU pragma: export
#include "game/enemies/shared/target_tracker.h"

namespace Tavrisk {

/// What every melee attack shares: the wait between strikes, the warning, and a strike that the master decides and
/// the target's owner applies. An heir sends `StrikePoint()` and the target's view id in a remote call of its own.
class MeleeAttackState : public State_Sonorized {
public:
    /// Seconds for which the state must have been asked before it may start.
    float timeBetweenAttacks = 0.5f;
    float minAttackDistance = 1;
    int attackDamage = 10;
    /// The height of the strike's effect.
    float swordHitDeltaY = 1;
    TemplateId scratchFX;
    DamageType damageType = DamageType::GUN;
    bool displayWarning = true;
    float timer = 0;
    TargetTracker target{*this};

    /// Runs the timer and takes the closest opponent; true when both are ready.
    bool IsValid() override;

    static void Describe(Type<MeleeAttackState>& type);

protected:
    virtual bool IsPlayerInRange() { return target.IsInReach(minAttackDistance); }
    /// This peer is the master, and the target is in range.
    bool CanStrike() { return IsMasterClient() && IsPlayerInRange(); }
    /// The red blink, and the HUD's icon when `displayWarning`.
    void WarnOfAttack();
    /// One unit in front of the target, as the camera sees it.
    Vec3 StrikePoint() const;
    /// On every peer: shows the effect, and hurts the victim when this peer owns it. Gives the victim it hurt.
    Ref<Health> LandStrike(Vec3 position, int victimViewId);
    /// Goes to the guard stance, or to the default state when there is none.
    void ReturnToGuard();
};

/// Stuns a fighter that is not stunned already and whose current state allows it.
void StunFighter(const Health& fighter);

}  // namespace Tavrisk
