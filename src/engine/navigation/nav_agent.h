#pragma once

#include <memory>

#include "engine/navigation/nav_link.h"

namespace Tavrisk {

namespace Navigation {
class Walker;
}

/// Walks its object over the navigation mesh and keeps it out of other agents.
///
/// While it is enabled, writes to the transform and the body's velocity are adopted and clamped to the mesh, except on
/// a link; a write of more than 2.5 m is a jump to the nearest ground. While it is disabled, calls do nothing and the
/// transform is free (a ride, a seat, a charge), though a character with a solid, non-kinematic body still stays out
/// of walls and cannot be knocked off a ledge. Disabling clears the path and `Stop`; enabling snaps it to the mesh.
class NavAgent : public Component {
public:
    NavAgent();
    ~NavAgent() override;

    float speed = 3.5f;
    float acceleration = 40;
    /// Degrees a second.
    float angularSpeed = 720;
    float stoppingDistance = 0;
    /// The room it keeps from other agents. All agents keep the same 0.4 m from walls and ledges.
    float radius = 0.5f;
    /// The height of the object above the ground.
    float baseOffset = 0;
    /// Turns to face the way its path leads.
    bool updateRotation = true;
    /// When false it waits at a link's start until `CompleteLink`.
    bool crossesLinks = true;
    /// When false it neither pushes other agents nor is pushed.
    bool avoidsOthers = true;
    /// Of two agents that press together, the lighter gives way more.
    float weight = 1;

    /// Plans at once; cheap enough for every frame. An unreachable point gives a path to the nearest reachable one.
    /// False when the agent is disabled or there is no mesh.
    bool SetDestination(Vec3 point);
    /// The point last asked for; the agent's position when it has no path.
    Vec3 Destination() const;
    void ResetPath();
    bool HasPath() const;
    /// The path ends short of the destination.
    bool IsPathPartial() const;
    /// Along the path, valid as soon as a destination is set (a path is never pending); 0 without one.
    float RemainingDistance() const;
    /// Halts and keeps the path. A new destination does not undo it: `Resume` does.
    void Stop();
    void Resume();
    bool IsStopped() const;

    /// Moves along the mesh, sliding at its edges; the transform follows inside the call.
    void Move(Vec3 offset);
    /// Puts it on the ground nearest to `point` and clears the path.
    void Warp(Vec3 point);
    /// Where the mesh lets it be: its position once a write to the transform has been clamped.
    Vec3 NextPosition() const;
    /// How fast it moved in the last frame.
    Vec3 Velocity() const;
    bool IsOnMesh() const;

    bool IsOnLink() const;
    /// The link it is on; empty when it is on none.
    LinkCrossing CurrentLink() const;
    /// Puts it at the link's end, from where it goes on along its path.
    void CompleteLink();

    static void Describe(Type<NavAgent>& type);

private:
    void OnBuild(Reader& reader) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::unique_ptr<Navigation::Walker> walker;
};

}  // namespace Tavrisk
