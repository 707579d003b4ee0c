#pragma once

#include "engine/scene/scene.h"

// Trigger volumes with which a level is scripted.
namespace Tavrisk {

/// A trigger volume that reacts to objects of one tag, by default once on the way in and once on the way out.
class TaggedZone : public Component {
public:
    /// Empty matches every collider.
    std::string targetTag = "Player";
    bool triggerOnce = true;
    bool triggered = false;
    bool triggeredExit = false;

    /// Takes the zone off its object.
    void Disable();

    static void Describe(Type<TaggedZone>& type);

protected:
    virtual void OnEntered(Object& visitor) = 0;
    virtual void OnLeft() = 0;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool Admits(const Collider& other, bool spent) const;

    /// Removal waits for the end of the frame, and contacts do not.
    bool removed = false;
};

/// Raises scene events when an object enters or leaves it.
class EventZone : public TaggedZone {
public:
    SceneEvent onZoneEnter;
    SceneEvent onZoneExit;

    static void Describe(Type<EventZone>& type);

protected:
    void OnEntered(Object& /*visitor*/) override { onZoneEnter(); }
    void OnLeft() override { onZoneExit(); }
};

/// Makes a vehicle that drives into it fall and die, leaving no pickups.
class EventZoneCarDeath : public EventZone {
public:
    EventZoneCarDeath() { targetTag = "CarCat"; }

    std::string animToPlay = "Fall";
    float autoDeathTimeout = 1.5f;

    static void Describe(Type<EventZoneCarDeath>& type);

private:
    void OnEntered(Object& visitor) override;
    void Wreck(Object& vehicle) const;
};

/// Has the camera keep `targetFocus` in view while the fighter is inside.
class EventZoneFocus : public TaggedZone {
public:
    Ref<Object> targetFocus;

    static void Describe(Type<EventZoneFocus>& type);

private:
    void OnEntered(Object& visitor) override;
    void OnLeft() override;
};

}  // namespace Tavrisk
