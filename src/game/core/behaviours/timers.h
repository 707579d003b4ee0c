#pragma once

#include "engine/scene/scene.h"

// Timed, counted and triggered events for scene wiring.
namespace Tavrisk {

/// Raises an event after `timer` seconds, again and again while `loop` is set.
class Timeout : public Component {
public:
    float timer = 10;
    bool loop = true;
    SceneEvent onTimerEnd;

    /// Takes the component off its object.
    void Disable();

    static void Describe(Type<Timeout>& type);

private:
    void OnStart() override { currentTimer = timer; }
    void OnFrame() override;

    float currentTimer = 0;
};

/// An event of an `EventBuffer`, and the count at which it is raised.
struct EventBufferWatcher {
    int count = 1;
    SceneEvent onCount;

    static void Describe(Type<EventBufferWatcher>& type);
};

/// Counts notifications and raises events at given counts.
class EventBuffer : public Component {
public:
    std::vector<EventBufferWatcher> watchers;
    int notificationCount = 0;

    void Notify();
    void Reset() { notificationCount = 0; }
    void SetNotificationCount(int newCount) { notificationCount = newCount; }

    static void Describe(Type<EventBuffer>& type);
};

/// Raises an event a fixed delay after each trigger.
class EventDelay : public Component {
public:
    float delayInSeconds = 1;
    /// It triggers itself: once at its start or, with `onEnable`, whenever it is enabled.
    bool triggerOnAwake = false;
    bool onEnable = false;
    bool playOnce = false;
    SceneEvent onDelayEnd;

    void Trigger();
    void TriggerEvent() { onDelayEnd(); }

    static void Describe(Type<EventDelay>& type);

private:
    void OnEnable() override;
    void OnStart() override;
};

/// Raises events when its object is switched on and off.
class StateNotifier : public Component {
public:
    SceneEvent onActivate;
    /// Also raised once more on destruction, but not when the whole scene goes.
    SceneEvent onDeactivate;

    static void Describe(Type<StateNotifier>& type);

private:
    void OnEnable() override { onActivate(); }
    void OnDisable() override { NotifyGone(); }
    void OnDestroy() override { NotifyGone(); }
    void NotifyGone() const;
};

/// Raises `onHealthReached` once, when the health beside it falls to `healthTarget`.
class HealthChecker : public Component {
public:
    int healthTarget = 0;
    SceneEvent onHealthReached;

    static void Describe(Type<HealthChecker>& type);

private:
    void OnFrame() override;
};

/// Destroys its object `lifeTime` seconds after it starts.
class AutoDestroy : public Component {
public:
    float lifeTime = 5;

    static void Describe(Type<AutoDestroy>& type);

private:
    void OnStart() override { Self().DestroyAfter(lifeTime); }
};

/// `AutoDestroy` under the name that effect templates use.
class SelfDestruct : public Component {
public:
    float selfdestruct_in = 4;

    static void Describe(Type<SelfDestruct>& type);

private:
    void OnStart() override { Self().DestroyAfter(selfdestruct_in); }
};

/// Deactivates its object `lifeTime` seconds after it starts.
class AutoDisable : public Component {
public:
    float lifeTime = 5;

    void Disable() { Self().SetActive(false); }

    static void Describe(Type<AutoDisable>& type);

private:
    void OnStart() override { CallAfter<&AutoDisable::Disable>(lifeTime); }
};

}  // namespace Tavrisk
