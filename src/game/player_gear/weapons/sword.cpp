/*
 * Turns contacts of the sword's hit box into damage. `OnTriggerEnter` looks for a `Health` and
 * hands it to `Strike`, which builds the hit from the current stroke's fields and either raises an
 * event or damages the target itself. `ResetHit` must run between swings, since an enemy just hit
 * is otherwise passed over.
 */
#include "game/player_gear/weapons/sword.h"

#include "engine/physics/collider.h"
#include "game/core/health.h"
#include "game/core/state_machine.h"
#include "game/player_gear/camera/camera_follow.h"

namespace Tavrisk {
namespace {

const Register<Sword> types;

constexpr float kContactShake = 0.02f;

}  // namespace

void Sword::Describe(Type<Sword>& type) {
    using T = Sword;
    type.Base<PerkCarrier>().Fields<&T::damage, &T::speedFactor, &T::range, &T::gestureName>();
}

void Sword::ResetHit() {
    ++currentHitID;
    previousNetId = -1;
}

void Sword::DisableTrigger() {
    if (const Ref<BoxCollider> hitBox = Get<BoxCollider>()) hitBox->SetEnabled(false);
}

void Sword::OnTriggerEnter(Collider& other) {
    const Ref<Health> target = other.Get<Health>();
    if (!target) return;
    Strike(*target);
    CameraFollow::ShakeMain(kContactShake);
    const Ref<StateMachine> machine = player ? player->Get<StateMachine>() : nullptr;
    if (machine && machine->IsIn("State_MC_Move")) machine->Set("State_MC_Slash");
}

void Sword::Strike(Health& target) {
    const int whole = static_cast<int>(damage);
    // The fraction is cut off before the bonus multiplies, and a result of 0 counts as 1: damage
    // 3.7 with bonus 2 gives 3 * 3 = 9, and damage 0.5 without a bonus gives 1.
    const Hit hit{.amount = (damageBonus + 1) * (whole == 0 ? 1 : whole),
                  .point = target.Position(),
                  .type = damageType,
                  .id = currentHitID,
                  .effect = effect,
                  .sourceId = sourceId};
    // With a listener the prop is left to the event; without one it is damaged here, so that it
    // still breaks.
    if (target.isDestructible && !OnDestructibleHit.IsEmpty()) {
        OnDestructibleHit(target.path, hit);
    } else if (target.isDestructible) {
        StrikeDirectly(target, hit.amount);
    } else if (hit.amount >= 1 && !OnEnemyHit.IsEmpty() && target.netId != previousNetId) {
        // Further contacts with this enemy raise no event until another enemy is hit or `ResetHit`
        // runs.
        previousNetId = target.netId;
        OnEnemyHit(target.netId, hit);
    } else if (target.netId == -1) {
        // Nobody could look it up by view id.
        StrikeDirectly(target, hit.amount);
    }
}

void Sword::StrikeDirectly(Health& target, int amount) const {
    // `amount` already includes the bonus. The stroke's own type, knock-back and swing number are
    // not passed on this way.
    target.TakeDamage({.amount = amount, .point = Position(), .type = DamageType::SWORD, .sourceId = sourceId});
}

}  // namespace Tavrisk
