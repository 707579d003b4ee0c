/*
 * Raises scene events from a frame countdown, a notification count, a delay, a health threshold or
 * an object's switching on and off. The Describe methods list fields and operations for scenes,
 * while the work sits in the frame and lifecycle hooks. Timeout and HealthChecker poll on each
 * frame; the others act only when called or switched.
 */
#include "game/core/behaviours/timers.h"

#include "game/core/health.h"
#include "game/core/utils.h"

namespace Tavrisk {
namespace {

const Register<Timeout, EventBuffer, EventDelay, StateNotifier, HealthChecker, AutoDestroy, SelfDestruct, AutoDisable>
    types;

}  // namespace

void Timeout::Describe(Type<Timeout>& type) {
    type.Fields<&Timeout::timer, &Timeout::loop, &Timeout::onTimerEnd>().Operations<&Timeout::Disable>();
}

void Timeout::Disable() {
    SetEnabled(false);
    Remove();
}

void Timeout::OnFrame() {
    // Zero or less means idle, which keeps a finished one-shot timer silent and a timer set to 0
    // from firing.
    if (currentTimer <= 0) return;
    currentTimer -= Clock::Delta();
    if (currentTimer > 0) return;
    onTimerEnd();
    // Reloads in full and drops the overshoot: with a timer of 1 and frames of 0.3 s, each round
    // lasts four frames, 1.2 s.
    if (loop) currentTimer = timer;
}

void EventBufferWatcher::Describe(Type<EventBufferWatcher>& type) {
    type.Fields<&EventBufferWatcher::count, &EventBufferWatcher::onCount>();
}

void EventBuffer::Describe(Type<EventBuffer>& type) {
    using T = EventBuffer;
    type.Fields<&T::watchers, &T::notificationCount>().Operations<&T::Notify, &T::Reset, &T::SetNotificationCount>();
}

void EventBuffer::Notify() {
    // Compares against a copy, so an event that resets the count cannot change which later
    // watchers match.
    const int reached = ++notificationCount;
    for (const EventBufferWatcher& watcher : watchers)
        if (watcher.count == reached) watcher.onCount();
}

void EventDelay::Describe(Type<EventDelay>& type) {
    using T = EventDelay;
    type.Fields<&T::delayInSeconds, &T::triggerOnAwake, &T::onEnable, &T::playOnce, &T::onDelayEnd>()
        .Operations<&T::Trigger, &T::TriggerEvent>();
}

void EventDelay::OnEnable() {
    if (triggerOnAwake && onEnable) Trigger();
}

void EventDelay::OnStart() {
    if (triggerOnAwake && !onEnable) Trigger();
}

void EventDelay::Trigger() {
    if (!IsEnabled()) return;
    StartRoutine(Utils::ExecuteAfterTime(delayInSeconds, [this] { TriggerEvent(); }));
    // Later triggers stop at the check above until something enables the component again.
    if (playOnce) SetEnabled(false);
}

void StateNotifier::Describe(Type<StateNotifier>& type) {
    type.Fields<&StateNotifier::onActivate, &StateNotifier::onDeactivate>();
}

void StateNotifier::NotifyGone() const {
    if (!Engine::Current().IsUnloading()) onDeactivate();
}

void HealthChecker::Describe(Type<HealthChecker>& type) {
    type.Fields<&HealthChecker::healthTarget, &HealthChecker::onHealthReached>();
}

void HealthChecker::OnFrame() {
    const Ref<Health> health = Get<Health>();
    if (!health || health->currentHealth > healthTarget) return;
    onHealthReached();
    // Comes after the event, so enabling this component from within the event has no lasting
    // effect.
    SetEnabled(false);
}

void AutoDestroy::Describe(Type<AutoDestroy>& type) { type.Fields<&AutoDestroy::lifeTime>(); }

void SelfDestruct::Describe(Type<SelfDestruct>& type) { type.Fields<&SelfDestruct::selfdestruct_in>(); }

void AutoDisable::Describe(Type<AutoDisable>& type) {
    type.Fields<&AutoDisable::lifeTime>().Operations<&AutoDisable::Disable>();
}

}  // namespace Tavrisk
