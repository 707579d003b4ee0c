#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Tavrisk {

/// Gives its object a velocity, and makes the colliders on and below it one thing whose parts never touch each other.
///
/// Bodies slide and bounce but never spin. They move once a frame, so they are drawn smoothly at any time scale, and
/// the physics step finds what they met on the way. Beside a `NavAgent`, enabled or not, the body is a character's:
/// it never falls, and its velocity carries it along the navigation mesh.
class Body : public Component {
public:
    Vec3 velocity = kZero;
    /// Moved only through its transform or `MovePosition`. Velocity given meanwhile is dropped.
    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1;
    /// Per second. A push of speed v carries a body about v / drag far.
    float drag = 0;
    /// Sliding on the ground slows it by this many times gravity.
    float friction = 0.6f;
    /// The share of its speed into a solid that it gets back.
    float bounciness = 0;

    /// Acts at once, as an impulse of `force` x 0.02, whatever the time scale.
    void AddForce(Vec3 force);
    /// Goes there when bodies next move, through anything in the way.
    void MovePosition(Vec3 position) { nextPosition = position; }
    void Stop() { velocity = kZero; }

    // For the systems that move bodies.

    void ApplyDrag(float seconds) { velocity /= 1 + drag * seconds; }
    void ApplyFriction(float seconds);
    std::optional<Vec3> nextPosition;
    /// Navigation moves it instead of physics.
    bool isCharacter = false;

    static void Describe(Type<Body>& type);

private:
    void OnBuild(Reader& reader) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tavrisk
