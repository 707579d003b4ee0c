/*
 * Moves one agent over the mesh by keeping its transform, the last position it wrote or accepted
 * (`written`) and the corridor's spot in step. `CatchUp` comes first in the calls that need the
 * mesh: it places the agent after `Reset`, finds its footing again when the ground's version
 * changes, and adopts outside writes. A frame has two halves: `BeginFrame` proposes a stride,
 * which may be altered before `EndFrame` carries it out. On a link the corridor already lies at
 * the far end while the transform crosses over.
 */
#include "engine/navigation/walker.h"

#include <algorithm>

#include "engine/physics/body_motion.h"
#include "engine/physics/world.h"

namespace Tavrisk::Navigation {
namespace {

/// A transform write that goes farther is a jump to another place, not a move along the mesh.
constexpr float kLongestWrite = 2.5f;
/// Smaller differences are rounding.
constexpr float kNoise = 1e-3f;
constexpr float kLinkEntryDistance = 0.3f;
/// An agent this close to the mesh is standing on it.
constexpr Vec3 kFootingReach{0.6f, 0.5f, 0.6f};
/// How far it is moved when the mesh is cut away under it.
constexpr Vec3 kRescueReach{4, 2, 4};

}  // namespace

Walker::Walker(NavAgent& agent) : corridor(PerEngine<Ground>()), agent(agent), ground(PerEngine<Ground>()) {}

void Walker::FindParts() {
    body = agent.Get<Body>();
    if (body) body->isCharacter = true;
    colliders = agent.Self().GetAll<Collider>();
}

void Walker::Reset() {
    corridor.Reset({});
    destination.reset();
    crossing.reset();
    stopped = false;
    currentSpeed = 0;
    groundVersion = 0;
}

bool Walker::CatchUp() {
    if (!agent.IsLive()) return false;
    if (groundVersion == 0) {
        ground.Settle();
        Place(Feet());
    }
    ground.Prepare();
    if (groundVersion != ground.Version()) {
        // Waiting is dropped, as its link may have changed with the ground; a crossing under way
        // goes on, and its footing is sought at the far end, where the corridor lies.
        if (IsWaitingAtLink()) crossing.reset();
        // When its whole floor has gone it stays where it is, until there is one again.
        const Vec3 place = crossing ? crossing->end : written - kUp * agent.baseOffset;
        const Spot under = ground.Nearest(place, kFootingReach);
        StandAt(under ? under : ground.Nearest(place, kRescueReach));
        // Skipped when something else has moved the transform, or that write would be lost before
        // `WasMoved` below can see it.
        if (!crossing && Distance(agent.Position(), written) < kNoise) WriteTransform();
    }
    // `WasMoved` overwrites `written`, so the old value is kept to measure the jump: a write 2 m
    // away slides along the mesh, one 3 m away is located afresh.
    const Vec3 before = written;
    if (!crossing && WasMoved()) {
        if (!corridor.Here() || Distance(before, written) > kLongestWrite)
            StandAt(ground.Locate(Feet()));
        else
            corridor.Slide(written - corridor.Here().position);
        WriteTransform();
    }
    return static_cast<bool>(corridor.Here());
}

bool Walker::WasMoved() {
    if (SquaredDistance(agent.Position(), written) < kNoise * kNoise) return false;
    written = agent.Position();
    carried = true;
    return true;
}

void Walker::Place(Vec3 point) {
    crossing.reset();
    StandAt(ground.Locate(point));
    WriteTransform();
}

// Records the version it stands on, and plans again from the new spot if there is a destination;
// `crossing` and the transform are left to the caller.
void Walker::StandAt(Spot spot) {
    groundVersion = ground.Version();
    corridor.Reset(spot);
    if (destination) corridor.Plan(ground.Locate(*destination));
}

void Walker::WriteTransform() {
    if (corridor.Here()) {
        const Vec3 position = ground.OnFloor(corridor.Here().position) + kUp * agent.baseOffset;
        if (position != agent.Position()) agent.Self().SetPosition(position);
    }
    // Read back rather than copied from `position`, so that what the transform really holds is the
    // mark for spotting outside writes, also when there is no ground.
    written = agent.Position();
}

bool Walker::SetDestination(Vec3 point) {
    if (!CatchUp()) return false;
    destination = point;
    const Spot goal = ground.Locate(point);
    // While it waits, the corridor starts at the far end. A goal in another polygon may need no
    // link, so it plans again from the near side and waits again only if the path still leads
    // there.
    if (IsWaitingAtLink() && goal.polygon != corridor.Goal().polygon) {
        StepBackFromLink();
        EnterLinkIfReached();
    } else {
        corridor.Plan(goal);
    }
    return static_cast<bool>(goal);
}

void Walker::ResetPath() {
    // Cleared before stepping back, since `StandAt` would otherwise plan to it again.
    destination.reset();
    corridor.ClearGoal();
    currentSpeed = 0;
    if (IsWaitingAtLink()) StepBackFromLink();
}

float Walker::RemainingDistance() {
    if (!CatchUp() || !corridor.Goal()) return 0;
    const float length = corridor.Length() + (crossing ? Distance(Feet(), crossing->end) : 0);
    return length < kNoise ? 0 : length;
}

void Walker::Move(Vec3 offset) {
    if (!agent.IsLive()) return;
    if (!CatchUp()) {
        agent.Self().Move(offset);
        return;
    }
    if (IsWaitingAtLink()) StepBackFromLink();
    if (crossing) return;
    corridor.Slide(offset);
    WriteTransform();
}

Stride Walker::BeginFrame(float seconds) {
    if (!isSettledIn) {
        isSettledIn = true;
        FindParts();
        written = groundVersion == 0 ? agent.Position() : written;
        lastFramePosition = agent.Position();
    }
    const bool onMesh = CatchUp();
    // `CatchUp` returns early for a disabled agent, so outside writes are noted here for
    // `carried`.
    if (!agent.IsLive()) WasMoved();

    Stride stride{.position = Feet(), .radius = agent.radius, .weight = agent.weight};
    heading = kZero;
    if (seconds <= 0) return stride;
    stride.drift = TakeDrift(seconds);
    if (onMesh && !crossing) Steer(stride, seconds);
    // Whoever is dashing or charging goes through the others.
    stride.takesRoom = agent.avoidsOthers && !carried && !crossing && (onMesh || Solid());
    return stride;
}

Vec3 Walker::TakeDrift(float seconds) {
    if (!body || !body->IsLive() || body->isKinematic || body->velocity == kZero) return kZero;
    if (Clock::PhysicsStep() <= 0) return kZero;
    body->velocity.y = 0;
    body->ApplyDrag(seconds);
    body->ApplyFriction(seconds);
    return body->velocity * seconds;
}

void Walker::Steer(Stride& stride, float seconds) {
    if (stopped || !corridor.Goal()) {
        currentSpeed = 0;
        return;
    }
    corridor.CutCorner();
    const float length = corridor.Length();
    if (length <= agent.stoppingDistance || length < kNoise) {
        currentSpeed = 0;
        return;
    }
    // Speed builds up but drops at once: at 40 m/s² and 0.02 s a frame it gains 0.8 m/s, so 3.5
    // m/s is reached in the fifth frame.
    currentSpeed = std::min(agent.speed, currentSpeed + agent.acceleration * seconds);
    // It ends just inside the stopping distance, so that callers comparing the two see it arrive.
    float left = std::min(currentSpeed * seconds, length - agent.stoppingDistance + kNoise);
    Vec3 at = Flat(corridor.Here().position);
    stride.legLength = Distance(at, Flat(corridor.Corners().front().position));
    // Spends the step corner by corner: with 0.5 m left and the first corner 0.3 m away, 0.2 m
    // goes towards the second. A link's start ends the step, as the way beyond it is not on the
    // mesh.
    for (const Corridor::Corner& corner : corridor.Corners()) {
        const Vec3 next = MoveTowards(at, Flat(corner.position), left);
        left -= Distance(at, Flat(corner.position));
        at = next;
        if (left <= 0 || corner.link != 0) break;
    }
    stride.walk = at - Flat(corridor.Here().position);
    // Kept apart from the stride, so that `Advance` can tell whether the step was altered.
    heading = stride.walk;
}

void Walker::EndFrame(const Stride& stride, float seconds) {
    const Vec3 offset = stride.walk + stride.drift;
    if (crossing) {
        if (agent.crossesLinks) CrossLink(seconds);
    } else if (!corridor.Here()) {
        MoveWhileDisabled(offset);
    } else {
        if (offset != kZero) Advance(offset);
        Face(heading, seconds);
        if (seconds > 0) EnterLinkIfReached();
    }
    if (seconds > 0) velocity = (agent.Position() - lastFramePosition) / seconds;
    lastFramePosition = agent.Position();
    carried = false;
}

void Walker::Advance(Vec3 offset) {
    // On a step of 0.07 m the path must get at least 0.035 m shorter, or the step counts as
    // snagged.
    const float before = corridor.Length();
    corridor.Slide(offset);
    // An unhindered step that gains nothing has caught on a corner where several polygons meet.
    if (offset == heading && before - corridor.Length() < Length(offset) / 2) corridor.Unsnag();
    WriteTransform();
}

void Walker::Face(Vec3 direction, float seconds) {
    if (!agent.updateRotation || Flat(direction) == kZero) return;
    const Quat wanted = LookAlong(Flat(direction) / Length(Flat(direction)), agent.Rotation());
    agent.Self().SetRotation(RotateTowards(agent.Rotation(), wanted, agent.angularSpeed * seconds));
}

void Walker::EnterLinkIfReached() {
    if (stopped || !corridor.Goal()) return;
    const std::vector<Corridor::Corner>& corners = corridor.Corners();
    if (corners.size() < 2 || corners[0].link == 0 || corridor.Length() <= agent.stoppingDistance) return;
    if (Length(Flat(corners[0].position - corridor.Here().position)) > kLinkEntryDistance) return;
    const Ref<NavLink> link = ground.LinkAt(corners[0].link);
    if (!link) return;
    const Vec3 farEnd = ground.FarEnd(corners[0].link, corners[0].position);
    // Filled in before `StandAt`, which resets the corridor that `corners` refers to. `Place`
    // would not do here, as it clears the crossing.
    crossing = {ground.OnFloor(corners[0].position), ground.OnFloor(farEnd), link->Self().Tag(), link};
    // The rest of the path is held from the far end, which is where it will be taken up.
    StandAt(ground.Locate(farEnd));
}

void Walker::StepBackFromLink() { Place(Feet()); }

void Walker::CrossLink(float seconds) {
    const Vec3 end = crossing->end + kUp * agent.baseOffset;
    Face(crossing->end - crossing->start, seconds);
    agent.Self().SetPosition(MoveTowards(agent.Position(), end, agent.speed * seconds));
    if (Distance(agent.Position(), end) < kNoise) CompleteLink();
}

void Walker::CompleteLink() {
    if (crossing) Place(crossing->end);
}

Physics::Proxy* Walker::Solid() const {
    if (!body || body->isKinematic) return nullptr;
    for (const Ref<Collider>& collider : colliders)
        if (collider && !collider->isTrigger && collider->GetProxy()) return collider->GetProxy();
    return nullptr;
}

void Walker::MoveWhileDisabled(Vec3 offset) {
    if (offset == kZero && !carried) return;
    if (offset != kZero) {
        if (const Spot footing = ground.Nearest(Feet(), kFootingReach)) {
            corridor.Reset(footing);
            corridor.Slide(offset);
            // Only the distance slid is applied, so an object held above the floor keeps its
            // height over it.
            offset = ground.OnFloor(corridor.Here().position) - ground.OnFloor(footing.position);
            // The corridor was only borrowed; left filled, it would read as standing on the mesh.
            corridor.Reset({});
        }
        agent.Self().Move(offset);
    }
    if (Physics::Proxy* solid = Solid()) {
        const Vec3 way = Physics::WayOutOfWalls(PerEngine<Physics::World>(), *solid);
        if (way != kZero) agent.Self().Move(way);
    }
    // Its own moves must not look like outside writes in the next frame.
    written = agent.Position();
}

}  // namespace Tavrisk::Navigation
