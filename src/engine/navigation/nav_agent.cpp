/*
 * Gives game code its handle on an agent, while the walker behind it holds the path, the velocity
 * and the link being crossed. Creation enters both into the engine's Crowd, which moves them once
 * a frame, and destruction takes them out again. Questions about the path or the mesh let the
 * walker catch up first, so that they also hold between frames.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/crowd.h"

namespace Tavrisk {
namespace {
const Register<NavAgent> types;
}

NavAgent::NavAgent() : walker(std::make_unique<Navigation::Walker>(*this)) {}
NavAgent::~NavAgent() = default;

void NavAgent::Describe(Type<NavAgent>& type) {
    using T = NavAgent;
    type.Fields<&T::speed, &T::acceleration, &T::angularSpeed, &T::stoppingDistance, &T::radius, &T::baseOffset,
                &T::updateRotation, &T::crossesLinks, &T::avoidsOthers, &T::weight>()
        .Property<&T::RemainingDistance>("remainingDistance")
        .Property<&T::IsOnMesh>("isOnMesh")
        .Property<&T::IsOnLink>("isOnLink")
        .Operations<&T::SetDestination, &T::ResetPath, &T::Stop, &T::Resume, &T::Warp>();
}

bool NavAgent::SetDestination(Vec3 point) { return walker->SetDestination(point); }
Vec3 NavAgent::Destination() const { return walker->destination.value_or(Position()); }
void NavAgent::ResetPath() { walker->ResetPath(); }
bool NavAgent::HasPath() const { return walker->CatchUp() && walker->corridor.Goal(); }
bool NavAgent::IsPathPartial() const { return walker->CatchUp() && walker->corridor.IsPartial(); }
float NavAgent::RemainingDistance() const { return walker->RemainingDistance(); }
// Has an effect only on a live agent; on any other the flag ends up false.
void NavAgent::Stop() { walker->stopped = IsLive(); }
void NavAgent::Resume() { walker->stopped = false; }
bool NavAgent::IsStopped() const { return walker->stopped; }
void NavAgent::Move(Vec3 offset) { walker->Move(offset); }

// The object is moved before the walker catches up, so that the walker starts from the new place.
// Being stopped is carried across the reset.
void NavAgent::Warp(Vec3 point) {
    if (!IsLive()) return;
    Self().SetPosition(point + kUp * baseOffset);
    const bool stopped = walker->stopped;
    walker->Reset();
    walker->stopped = stopped;
    walker->CatchUp();
}

Vec3 NavAgent::NextPosition() const {
    walker->CatchUp();
    return Position();
}

Vec3 NavAgent::Velocity() const { return walker->velocity; }
bool NavAgent::IsOnMesh() const { return walker->CatchUp(); }
bool NavAgent::IsOnLink() const { return walker->crossing.has_value(); }
LinkCrossing NavAgent::CurrentLink() const { return walker->crossing.value_or(LinkCrossing{}); }
void NavAgent::CompleteLink() { walker->CompleteLink(); }

void NavAgent::OnBuild(Reader& reader) {
    // Crowd divides overlaps by the sum of two weights, which must not be 0. With weights 1 and 3,
    // the lighter agent takes 0.75 of the push.
    if (weight <= 0) reader.Fail("an agent's weight must be above 0");
}

void NavAgent::OnCreate() {
    walker->FindParts();
    PerEngine<Navigation::Crowd>().Add(*this, *walker);
}

void NavAgent::OnEnable() {
    // An object that has only just appeared may have come before its floor, and may still be moved: it snaps later.
    if (walker->isSettledIn) walker->CatchUp();
}

// Switching off only the component keeps it settled in, so it catches up at once when enabled
// again.
void NavAgent::OnDisable() {
    walker->Reset();
    if (!Self().IsActive()) walker->isSettledIn = false;
}

// Crowd holds plain pointers to the agent and its walker, so it must let go before they are
// destroyed.
void NavAgent::OnDestroy() {
    PerEngine<Navigation::Crowd>().Remove(*this);
    if (walker->body) walker->body->isCharacter = false;
}

}  // namespace Tavrisk
