/*
 * Decides when an enemy may start aiming, how long it keeps aiming and when it may attack. While
 * the state is inactive, `IsValid` runs the aim timer; once entered, `HoldAim` runs that same
 * timer for repeated sight tests, beside the delay before the first attack. `OnEnter` has to
 * restart both. The posed variant adds remote calls for pose and turning, and calls `Attack`.
 */
#include "game/enemies/shared/aim_state.h"

#include "engine/physics/physics.h"
#include "game/core/hexa_shield.h"

namespace Tavrisk {
namespace {

constexpr float kShoulderOffset = 0.3f;
constexpr float kShoulderHeight = 0.5f;
constexpr float kAimFade = 0.5f;
constexpr float kWalkFade = 0.2f;

}  // namespace

void AimState::Describe(Type<AimState>& type) {
    using T = AimState;
    type.Base<State>().Fields<&T::maxDistance, &T::minDistance, &T::enterTimer, &T::rayCastTimer>();
}

void AimState::OnInit() {
    serverOnly = true;
    target.TakeClosest();
    AllowEach({EnemyStateId::HIT, EnemyStateId::DEATH});
}

bool AimState::IsValid() {
    target.TakeClosest();
    // The order matters: the timer advances only inside the window, and the ray is cast last, as
    // it resets the timer. With `rayCastTimer` at 1, a failed test means more than another second
    // of waiting.
    return IsInWindow() && RunAimTimer() && (!NeedsSightToStart() || Raycast());
}

bool AimState::IsInWindow() const {
    const float distance = target.Distance();
    return distance >= minDistance && distance <= maxDistance;
}

bool AimState::RunAimTimer() {
    currentAimTimer += Clock::Delta();
    return currentAimTimer > rayCastTimer;
}

bool AimState::Raycast() {
    currentAimTimer = 0;
    if (!target) return false;
    const Vec3 shoulder = Position() + kShoulderOffset * Self().Right();
    const Vec3 way = target->Position() - shoulder;
    const std::optional<RayHit> seen = Physics::CastRay(shoulder + kShoulderHeight * Self().Up(), way, Length(way));
    // The ray is as long as the way to the target, so the first thing hit must be the target
    // itself; a wall between them is hit sooner.
    return seen && seen->object == target.GetObject();
}

void AimState::RestartTimers() {
    currentAimTimer = 0;
    currentEnterTimer = enterTimer;
}

bool AimState::HoldAim() {
    // Between two sight tests the last result stands, so a target that hides is noticed only at
    // the next one. The window is checked in each call.
    if ((RunAimTimer() && !Raycast()) || !IsInWindow()) {
        Exit();
        return false;
    }
    currentEnterTimer -= Clock::Delta();
    // Stays true in the frames after the delay, so the attack itself must limit its rate.
    return currentEnterTimer <= 0;
}

void PosedAimState::Describe(Type<PosedAimState>& type) {
    using T = PosedAimState;
    type.Base<AimState>().Fields<&T::hexaShield>().OwnerRemotes<&T::RpcPlayAim, &T::RpcLookAt, &T::RpcPlayWalkAim>();
}

void PosedAimState::OnInit() {
    AimState::OnInit();
    id = EnemyStateId::AIM;
    Allow(EnemyStateId::ATTACK);
}

void PosedAimState::OnEnter() {
    if (hexaShield) hexaShield->OpenGuard(false);
    SendToAll<&PosedAimState::RpcPlayAim>();
    RestartTimers();
}

void PosedAimState::OnUpdate() {
    target.TakeClosest();
    if (!target) return;
    SendToAll<&PosedAimState::RpcLookAt>(target->Position());
    if (HoldAim()) Attack();
}

void PosedAimState::OnExit() { SendToAll<&PosedAimState::RpcPlayWalkAim>(); }

void PosedAimState::RpcPlayAim() { CrossFade("idle_w_aim", kAimFade); }

void PosedAimState::RpcPlayWalkAim() { CrossFade("walk_w", kWalkFade); }

}  // namespace Tavrisk
