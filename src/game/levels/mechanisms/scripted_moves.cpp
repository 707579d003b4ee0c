/*
 * Moves objects along a line or a list of points, and helps the fighter over navigation links.
 * SimpleGoTo works by the clock through a Glide, PathFollower by a step from its present place
 * each frame, and OffMeshLinkState moves nothing itself but sends the fighter's walk state to the
 * far end.
 */
#include "game/levels/mechanisms/scripted_moves.h"

#include "engine/navigation/nav_link.h"
#include "engine/physics/body.h"
#include "game/core/game_manager.h"
#include "game/levels/battles/battle_manager.h"
#include "game/player/movement/state_mc_move.h"
#include "game/player_gear/camera/camera_follow.h"
#include "game/player_gear/controls/controls_manager.h"

namespace Tavrisk {
namespace {

const Register<SimpleGoTo, PathFollower, OffMeshLinkState> types;

constexpr float kPathEndReach = 0.2f;
constexpr float kLinkCatchRadius = 1;
constexpr float kLinkCatchAngle = 90;

bool IsHeadingInto(const Object& walker, Vec3 linkEnd, Vec3 across) {
    return Distance(walker.Position(), linkEnd) < kLinkCatchRadius && Angle(walker.Forward(), across) < kLinkCatchAngle;
}

}  // namespace

void SimpleGoTo::Describe(Type<SimpleGoTo>& type) {
    using T = SimpleGoTo;
    type.Fields<&T::targetTransform, &T::moveSpeed, &T::shakeStrength, &T::moveOnCreate, &T::OnCompleted>()
        .Operations<&T::Move>();
}

void SimpleGoTo::OnStart() {
    startPosition = Position();
    // A Move called before this had no starting place yet, so it is begun again from the right
    // one.
    if (moveOnCreate || glide.moving) Move();
}

void SimpleGoTo::Move() {
    if (targetTransform) glide.Start(startPosition, targetTransform->Position());
}

void SimpleGoTo::OnFrame() {
    if (!glide.moving || !targetTransform) return;
    const bool arrived = glide.Step(Self(), startPosition, targetTransform->Position(), moveSpeed);
    if (shakeStrength > 0) CameraFollow::ShakeMain(shakeStrength);
    if (arrived) OnCompleted();
}

void PathFollower::Describe(Type<PathFollower>& type) {
    using T = PathFollower;
    type.Fields<&T::targets, &T::speed, &T::loop, &T::onCompleted, &T::current, &T::ended>();
}

void PathFollower::OnFrame() {
    if (current < 0 || current >= std::ssize(targets)) return;
    // An absent target counts as already reached, so the path goes on to the next.
    const Vec3 goal = targets[current] ? targets[current]->Position() : Position();
    // Measured before the step, so the event can come within 0.2 of the last point while the
    // object still travels on to it.
    const bool completes = !loop && IsOnLastLeg() && Distance(Position(), goal) < kPathEndReach;
    if (!Near(Position(), goal)) {
        MoveTo(MoveTowards(Position(), goal, speed * Clock::Delta()));
    } else if (!IsOnLastLeg()) {
        ++current;
    } else if (loop) {
        current = 0;
    }
    if (completes && !std::exchange(ended, true)) onCompleted();
}

void PathFollower::MoveTo(Vec3 point) {
    if (const Ref<Body> body = Get<Body>()) return body->MovePosition(point);
    Self().SetPosition(point);
}

void OffMeshLinkState::Describe(Type<OffMeshLinkState>& type) {
    using T = OffMeshLinkState;
    type.Fields<&T::startTransform, &T::endTransform>();
}

void OffMeshLinkState::OnFrame() {
    const bool open = !BattleManager::Statics().battleInProgress;
    if (const Ref<NavLink> link = Get<NavLink>()) link->SetEnabled(open);
    if (!open || ControlsManager::Statics().gestureMove || !startTransform || !endTransform) return;
    const Ref<State_MC_Move> walk = GameManager::LocalPlayer<State_MC_Move>();
    if (!walk) return;
    // The start is tested against its own forward, the end against its forward reversed. A fighter
    // arriving at the end still faces onward, about 180 degrees from that, and so is not sent
    // back.
    if (IsHeadingInto(walk->Self(), startTransform->Position(), startTransform->Forward())) {
        walk->GoTo(endTransform->Position());
    } else if (IsHeadingInto(walk->Self(), endTransform->Position(), -endTransform->Forward())) {
        walk->GoTo(startTransform->Position());
    }
}

}  // namespace Tavrisk
