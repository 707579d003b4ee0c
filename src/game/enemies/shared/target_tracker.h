#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class Health;

/// The opponent that one state is after. It reads like a handle: `if (target) Face(target->Position())`.
class TargetTracker {
public:
    /// `owner` is the state that holds it: `TargetTracker target{*this};`
    explicit TargetTracker(Component& owner) : owner(owner) {}

    /// Takes the closest living opponent, or none. Cheap enough for every frame of a crowd.
    void TakeClosest();
    /// Keeps the target while it lives and has a team of 0 or more; otherwise takes the closest.
    void KeepOrReplace();
    /// Runs `KeepOrReplace` now and then every `interval` seconds, in a routine of the owner, until `StopRefreshing`.
    void StartRefreshing(float interval);
    void StopRefreshing();

    /// From the owner; infinite without a target.
    float Distance() const;
    /// At most as far as the target's own `radius`, or as `reach` when it has none.
    bool IsInReach(float reach) const;

    explicit operator bool() const { return static_cast<bool>(playerHealth); }
    Health* operator->() const { return &*playerHealth; }
    /// The target's object, or absent.
    Ref<Object> GetObject() const;

    Ref<Health> playerHealth;

private:
    Routine SetClosestTargetRoutine(float interval);

    Component& owner;
    Ref<Health> ownHealth;
};

}  // namespace Tavrisk
