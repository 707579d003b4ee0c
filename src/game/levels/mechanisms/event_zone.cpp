/*
 * Turns trigger contacts into level events, vehicle wrecks and camera focus. TaggedZone filters
 * each contact through Admits and passes it to the hook OnEntered or OnLeft, which the derived
 * zones fill in; entering and leaving have separate spent flags.
 */
#include "game/levels/mechanisms/event_zone.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/core/health.h"
#include "game/levels/pickups/collectible_dropper.h"
#include "game/player_gear/camera/camera_follow.h"

namespace Tavrisk {

const Register<EventZone, EventZoneCarDeath, EventZoneFocus> types;

void TaggedZone::Describe(Type<TaggedZone>& type) {
    using T = TaggedZone;
    type.Fields<&T::targetTag, &T::triggerOnce, &T::triggered, &T::triggeredExit>().Operations<&T::Disable>();
}

void TaggedZone::Disable() {
    removed = true;
    Remove();
}

// `spent` is the flag of the direction asked about: with triggerOnce a second entry is refused,
// yet the first exit is still let through.
bool TaggedZone::Admits(const Collider& other, bool spent) const {
    if (removed || (triggerOnce && spent)) return false;
    return targetTag.empty() || other.Self().HasTag(targetTag);
}

void TaggedZone::OnTriggerEnter(Collider& other) {
    if (!Admits(other, triggered)) return;
    OnEntered(other.Self());
    triggered = true;
}

void TaggedZone::OnTriggerExit(Collider& other) {
    if (!Admits(other, triggeredExit)) return;
    OnLeft();
    triggeredExit = true;
}

void EventZone::Describe(Type<EventZone>& type) {
    using T = EventZone;
    type.Base<TaggedZone>().Fields<&T::onZoneEnter, &T::onZoneExit>();
}

void EventZoneCarDeath::Describe(Type<EventZoneCarDeath>& type) {
    using T = EventZoneCarDeath;
    type.Base<EventZone>().Fields<&T::animToPlay, &T::autoDeathTimeout>();
}

void EventZoneCarDeath::OnEntered(Object& visitor) {
    // The event follows even when Wreck does nothing, for example for a vehicle without an
    // Animator or with no health left.
    Wreck(visitor);
    onZoneEnter();
}

void EventZoneCarDeath::Wreck(Object& vehicle) const {
    const Ref<Animator> animator = vehicle.Get<Animator>();
    const Ref<Health> health = vehicle.Get<Health>();
    // Everything needed is checked before the first change, so a vehicle that fails a test is left
    // as it was.
    if (animToPlay.empty() || !animator || !health || health->currentHealth <= 0) return;
    animator->Play(animToPlay);
    health->AutoDeath(autoDeathTimeout);
    if (const Ref<CollectibleDropper> dropper = vehicle.Get<CollectibleDropper>()) dropper->maxDropCount = 0;
}

void EventZoneFocus::Describe(Type<EventZoneFocus>& type) {
    type.Base<TaggedZone>().Fields<&EventZoneFocus::targetFocus>();
}

void EventZoneFocus::OnEntered(Object& /*visitor*/) {
    const Ref<CameraFollow> camera = CameraFollow::Main();
    if (camera && targetFocus) camera->AddTarget(targetFocus);
}

void EventZoneFocus::OnLeft() {
    if (const Ref<CameraFollow> camera = CameraFollow::Main()) camera->ResetFocus();
}

}  // namespace Tavrisk
