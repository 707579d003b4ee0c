#pragma once

#include "engine/navigation/corridor.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"

namespace Tavrisk::Navigation {

/// What an agent means to do this frame, for the crowd to correct. All moves are level.
struct Stride {
    Vec3 position = kZero;
    /// Along its path.
    Vec3 walk = kZero;
    /// From its body's velocity, and then from others pressing on it.
    Vec3 drift = kZero;
    /// How far it goes before its next turn.
    float legLength = 0;
    float radius = 0;
    float weight = 1;
    bool takesRoom = false;
};

/// The working side of a `NavAgent`: its place on the mesh, its path and the link it is on.
class Walker {
public:
    explicit Walker(NavAgent& agent);

    /// Forgets its place, its path and its link.
    void Reset();
    /// Brings an enabled agent up to date with the mesh and its transform; false when it has no ground.
    bool CatchUp();
    /// Puts it on the ground nearest to `point`, keeping its destination.
    void Place(Vec3 point);

    bool SetDestination(Vec3 point);
    void ResetPath();
    float RemainingDistance();
    void Move(Vec3 offset);
    void CompleteLink();
    /// Finds the body and the colliders beside the agent.
    void FindParts();

    Stride BeginFrame(float seconds);
    void EndFrame(const Stride& stride, float seconds);

    Corridor corridor;
    std::optional<Vec3> destination;
    std::optional<LinkCrossing> crossing;
    Ref<Body> body;
    Vec3 velocity = kZero;
    bool stopped = false;
    /// It has been through a frame since its object became active.
    bool isSettledIn = false;

private:
    Vec3 Feet() const { return agent.Position() - kUp * agent.baseOffset; }
    void StandAt(Spot spot);
    void WriteTransform();
    /// Notes a write to the transform by someone else.
    bool WasMoved();
    void Steer(Stride& stride, float seconds);
    void Advance(Vec3 offset);
    void Face(Vec3 direction, float seconds);
    Vec3 TakeDrift(float seconds);

    void EnterLinkIfReached();
    /// Still where it came to the link, so that it can change its mind.
    bool IsWaitingAtLink() const { return crossing && Near(agent.Position(), written); }
    void StepBackFromLink();
    void CrossLink(float seconds);

    Physics::Proxy* Solid() const;
    void MoveWhileDisabled(Vec3 offset);

    NavAgent& agent;
    Ground& ground;
    std::vector<Ref<Collider>> colliders;
    /// The position it last gave, or found on, its transform.
    Vec3 written = kZero;
    Vec3 lastFramePosition = kZero;
    Vec3 heading = kZero;
    float currentSpeed = 0;
    /// 0 until it has been placed.
    unsigned groundVersion = 0;
    /// Someone has written to its transform this frame.
    bool carried = false;
};

}  // namespace Tavrisk::Navigation
