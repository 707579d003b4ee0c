/*
 * Times a melee attack and splits its strike between peers. While the state is asked whether it
 * may start, the wait runs and the target is renewed; an heir then warns, checks the range again
 * and sends the strike. Each peer that receives it shows the effect, but just one of them takes
 * the health.
 */
#include "game/enemies/shared/melee_attack_state.h"

#include "game/core/game_manager.h"
#include "game/core/hud_manager.h"
#include "game/core/network_checks.h"

namespace Tavrisk {
namespace {

constexpr float kWarningHeight = 2;

}  // namespace

void MeleeAttackState::Describe(Type<MeleeAttackState>& type) {
    using T = MeleeAttackState;
    type.Base<State>()
        .Fields<&T::timeBetweenAttacks, &T::minAttackDistance, &T::attackDamage, &T::swordHitDeltaY>()
        .Fields<&T::scratchFX, &T::damageType, &T::displayWarning>();
}

bool MeleeAttackState::IsValid() {
    // Time counts only while the state is asked, and nothing here sets it back. With a wait of 0.5
    // and frames of 0.125 seconds, the fourth call is the first that can pass.
    timer += Clock::Delta();
    target.TakeClosest();
    return timer >= timeBetweenAttacks && IsPlayerInRange();
}

void MeleeAttackState::WarnOfAttack() {
    health->Blink(Health::BLINK_RED);
    if (!displayWarning) return;
    if (const Ref<HUDManager> hud = HUDManager::Find()) hud->DisplayWarning(Position(), kWarningHeight);
}

Vec3 MeleeAttackState::StrikePoint() const {
    const Vec3 victim = target->Position();
    return victim + Flat(TowardsCamera(victim)) + swordHitDeltaY * kUp;
}

Ref<Health> MeleeAttackState::LandStrike(Vec3 position, int victimViewId) {
    // A refused position stops the effect as well as the damage.
    if (!NetChecks::Accept(NetChecks::InWorld(position), "a strike outside the world")) return nullptr;
    Instantiate(scratchFX, position, Rotation());
    const Ref<Health> victim = GameManager::FindHealth(victimViewId);
    if (!victim || !victim->IsMine()) return nullptr;
    victim->TakeDamage({.amount = attackDamage, .type = damageType});
    return victim;
}

void MeleeAttackState::ReturnToGuard() {
    if (stateMachine->Has(EnemyStateId::GUARD))
        stateMachine->Set(EnemyStateId::GUARD);
    else
        stateMachine->Pop();
}

void StunFighter(const Health& fighter) {
    const Ref<State> stun = fighter.stateMachine ? fighter.stateMachine->Find("State_MC_Stunned") : nullptr;
    // A stun under way is not entered again, so it is not started afresh.
    if (stun && !stun->IsCurrent() && stun->IsAllowed()) stun->Set();
}

}  // namespace Tavrisk
