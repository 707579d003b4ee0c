/*
 * Moves the level camera in the physics step, where one of two modes sets its pose: following a
 * goal, or standing pinned or swinging while `goingToTarget` is set. A shake is then laid over the
 * result. The `GoTo` family only changes what is followed and for how long, and `Follow` carries
 * out the journey, the wait and the return. The offset and rotation recorded in `OnStart` are the
 * resting pose that following, shakes and `ResetLerp` rely on.
 */
#include "game/player_gear/camera/camera_follow.h"

#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "game/core/health.h"
#include "game/core/hud_manager.h"
#include "game/core/state_machine.h"
#include "game/core/utils.h"
#include "game/player/movement/state_mc_move.h"

namespace Tavrisk {
namespace {

const Register<CameraFollow, CamShaker> types;

// Each step covers only a share of the remaining distance, so the goal is approached but not met
// exactly; this close counts as there.
constexpr float kArrivalDistance = 0.1f;
constexpr float kLerpSeconds = 0.3f;
/// How much of a shake's intensity goes into each component of the rotation.
constexpr float kShakeTurn = 0.2f;
/// The starting health of things that cannot die.
constexpr int kImmortal = -1;

void ShowBars(bool shown) {
    if (const Ref<HUDManager> hud = HUDManager::Find()) hud->SetCinematic(shown);
}

}  // namespace

// `GoToLerp` has two overloads, so the cast picks the one taking an object and the name is given
// by hand.
void CameraFollow::Describe(Type<CameraFollow>& type) {
    using T = CameraFollow;
    type.Fields<&T::player, &T::smoothing, &T::lookAtOffset, &T::positionOffset, &T::minCamOrthoSize,
                &T::maxCamOrthoSize, &T::default_shake_intensity, &T::shake_decay, &T::speedJumpFXTemplate,
                &T::speedJumpOffset, &T::zoomInSpeed, &T::targetZoomInSize, &T::waitingTime, &T::allowZoom,
                &T::followPlayer, &T::targets, &T::maxTargetDistance>()
        .SharedFields<&Shared::playingCinematic>()
        .Operations<&T::Shake, &T::ShakeStop, &T::ZoomIn, &T::ZoomOut, &T::SetOrthoSize, &T::AddTarget, &T::ResetFocus,
                    &T::SetMaxTargetDistance, &T::ResetMaxTargetDistance, &T::ResetPosition, &T::PlaySpeedFX,
                    &T::StopSpeedFX, &T::GoTo, &T::GoToLock, &T::GoToLockCam, &T::GoToNoLock, &T::GoBack,
                    &T::GoBackNoCinematic, &T::ForceTransform, &T::ResetTransform, &T::ResetLerp>()
        .Operation<static_cast<void (T::*)(Ref<Object>)>(&T::GoToLerp)>("GoToLerp");
}

Ref<CameraFollow> CameraFollow::Main() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Get<CameraFollow>() : nullptr;
}

void CameraFollow::ShakeMain(float intensity) {
    if (const Ref<CameraFollow> camera = Main()) camera->Shake(intensity);
}

void CameraFollow::OnStart() {
    if (!player) player = FindWithTag(Utils::TAG_PLAYER);
    target = FramingRoot();
    if (target) {
        targets.emplace_back(target);
        if (followPlayer) {
            Self().SetPosition(target->Position() + positionOffset);
            Self().LookAt(target->Position() + lookAtOffset);
        }
        // Taken after the snap above, so a following camera gets `positionOffset`: with the target
        // at (5, 0, 5) it stands at (5, 20, -24) and the offset is (0, 20, -29). Otherwise the
        // distance it was placed at is kept.
        offset = Position() - target->Position();
    }
    if (const Ref<Camera> lens = Get<Camera>()) currentOrthoSize = minCamOrthoSize = lens->fieldOfView;
    // Must come after `LookAt`, since shakes end in this rotation and `ResetLerp` swings back to
    // it.
    startRotation = Rotation();
    CreateSpeedFX();
}

Ref<Object> CameraFollow::FramingRoot() const {
    const Ref<State_MC_Move> walk = player ? player->Get<State_MC_Move>() : nullptr;
    return walk && walk->targetRoot ? walk->targetRoot : player;
}

// Needs the camera's final pose, as the effect is placed ahead along `Forward()`, turned to face
// the camera and attached to it. If nothing is made, the instance stays null and the play and stop
// calls do nothing.
void CameraFollow::CreateSpeedFX() {
    const Ref<Object> made = Instantiate(speedJumpFXTemplate, Position() + Forward() * speedJumpOffset);
    if (!made) return;
    made->SetForward(-Forward());
    made->SetParent(Self());
    speedJumpFXInstance = made->Get<ParticleSystem>();
}

void CameraFollow::OnPhysicsStep() {
    if (!followPlayer) return;
    if (goingToTarget)
        StayPinned();
    else
        Follow(Clock::Delta());
    // After the movement, so that following does not overwrite this step's jolt. With
    // `followPlayer` off, a shake does not advance.
    if (shake_intensity > 0) StepShake();
}

void CameraFollow::StayPinned() {
    // Null during a `GoToTargetLerp` swing, which then sets the pose alone.
    if (!forcedTransform) return;
    Self().SetPosition(forcedTransform->Position());
    if (!targets.empty() && targets.front()) Self().LookAt(targets.front()->Position());
}

void CameraFollow::Follow(float step) {
    // During a cinematic the goal is the location; otherwise, or if the location is gone, it is
    // the centre of the framing targets.
    const Vec3 goal = (isTargetPlayer || !target ? GetCenterPoint() : target->Position()) + offset;
    if (allowZoom) EaseZoom(step);
    // With a smoothing of 5 and a step of 0.02 s, a tenth of the remaining distance is covered.
    Self().SetPosition(Lerp(Position(), goal, smoothing * step));
    if (isGoingTo && Distance(Position(), goal) < kArrivalDistance) WaitAtLocation(step);
}

void CameraFollow::EaseZoom(float step) {
    // With no target size, the current one is kept. It is still written to the lens below, so a
    // direct change of `currentOrthoSize` takes effect.
    if (targetFieldOfView != kNone) currentOrthoSize = Lerp(currentOrthoSize, targetFieldOfView, zoomInSpeed * step);
    if (const Ref<Camera> lens = Get<Camera>()) lens->fieldOfView = currentOrthoSize;
}

void CameraFollow::WaitAtLocation(float step) {
    // An open-ended stay: the bars go, but `isTargetPlayer` stays off, so the camera remains at
    // the location until `GoBack`. A countdown cannot be mistaken for this, because it ends as
    // soon as it reaches 0 or less.
    if (currentWaitingTime == kNone) {
        isGoingTo = false;
        ShowBars(false);
        return;
    }
    currentWaitingTime -= step;
    if (currentWaitingTime <= 0) GoBack();
}

void CameraFollow::Shake(float intensity) {
    // A second shake would otherwise record an already shaken pose as `origin`.
    if (shake_intensity > 0) return;
    shake_intensity = intensity == 0 ? default_shake_intensity : intensity;
    origin = Self().WorldPose();
}

void CameraFollow::ShakeStop() {
    if (shake_intensity <= 0) return;
    Self().SetRotation(startRotation);
    Self().SetPosition(origin.position);
    shake_intensity = 0;
}

void CameraFollow::StepShake() {
    Self().Move(Random().InSphere() * shake_intensity);
    // Starts from the recorded rotation each time, so the jitter does not build up. An intensity
    // of 0.008 shifts each component by at most 0.0016, and normalizing makes the result a valid
    // rotation again.
    Quat shaken = origin.rotation;
    for (int i = 0; i < Quat::length(); ++i)
        shaken[i] += Random().Range(-shake_intensity, shake_intensity) * kShakeTurn;
    Self().SetRotation(glm::normalize(shaken));

    // Taken off per physics step, not per second: the default 0.008 with a decay of 0.002 lasts
    // about four steps.
    shake_intensity -= shake_decay;
    if (shake_intensity > 0) return;
    shake_intensity = 0;
    Self().SetRotation(startRotation);
}

void CameraFollow::ZoomIn(bool forceFocusPlayer) {
    focusPlayer = forceFocusPlayer;
    prevFieldOfView = currentOrthoSize;
    targetFieldOfView = targetZoomInSize;
}

void CameraFollow::ZoomOut() {
    focusPlayer = false;
    // Without an earlier `ZoomIn` this is `kNone`, so the size stays as it is.
    targetFieldOfView = prevFieldOfView;
}

// Both are set, or `EaseZoom` would pull the size back to the old target.
void CameraFollow::SetOrthoSize(float orthoSize) { currentOrthoSize = targetFieldOfView = orthoSize; }

void CameraFollow::ResetFocus() {
    // Resizing an empty list would add a null target.
    if (!targets.empty()) targets.resize(1);
}

// Centres the box around the targets, not their average: at x = 0, 4 and 10 the centre is 5. The
// first target always counts, and with `focusPlayer` it is the only one.
Vec3 CameraFollow::GetCenterPoint() const {
    // With nobody to frame, the camera stays where it is.
    if (targets.empty() || !targets.front()) return Position() - offset;
    const Vec3 first = targets.front()->Position();
    if (focusPlayer) return first;
    Vec3 low = first;
    Vec3 high = first;
    for (const Ref<Object>& other : std::span(targets).subspan(1)) {
        if (!other || !Counts(*other, first)) continue;
        low = glm::min(low, other->Position());
        high = glm::max(high, other->Position());
    }
    return (low + high) / 2.0f;
}

// The dead drop out of the framing unless they are of the undying kind. Objects without `Health`
// are judged by distance alone.
bool CameraFollow::Counts(const Object& candidate, Vec3 playerPosition) const {
    const Ref<Health> health = candidate.Get<Health>();
    if (health && !health->IsAlive() && health->startingHealth != kImmortal) return false;
    return maxTargetDistance <= 0 || Distance(candidate.Position(), playerPosition) <= maxTargetDistance;
}

void CameraFollow::ResetPosition() { Self().SetPosition(GetCenterPoint() + offset); }

void CameraFollow::PlaySpeedFX() {
    if (speedJumpFXInstance) speedJumpFXInstance->Play();
}

void CameraFollow::StopSpeedFX() {
    if (speedJumpFXInstance) speedJumpFXInstance->Stop();
}

void CameraFollow::LeaveFor(Ref<Object> location) {
    Statics().playingCinematic = true;
    ShowBars(true);
    isGoingTo = true;
    isTargetPlayer = false;
    target = location;
    currentWaitingTime = waitingTime;
}

// Does nothing without a player or a state machine.
void CameraFollow::SetPlayerState(std::string_view id) const {
    if (const Ref<StateMachine> machine = player ? player->Get<StateMachine>() : nullptr) machine->Set(id);
}

void CameraFollow::GoTo(Ref<Object> location) {
    LeaveFor(location);
    SetPlayerState("State_MC_Blocked");
    unlockPlayer = true;
}

void CameraFollow::GoToLock(Ref<Object> location) {
    GoTo(location);
    // After `GoTo`, which sets this flag to true; the same order matters for the wait in
    // `GoToLockCam`.
    unlockPlayer = false;
}

void CameraFollow::GoToLockCam(Ref<Object> location) {
    GoTo(location);
    currentWaitingTime = kNone;
}

void CameraFollow::GoToNoLock(Ref<Object> location) {
    LeaveFor(location);
    // The player was not blocked, so the return must not force the idle state on it.
    unlockPlayer = false;
}

void CameraFollow::GoBack() {
    ShowBars(false);
    GoBackNoCinematic();
}

void CameraFollow::GoBackNoCinematic() {
    Statics().playingCinematic = false;
    target = player;
    isGoingTo = false;
    isTargetPlayer = true;
    if (unlockPlayer) SetPlayerState("State_MC_Idle");
}

void CameraFollow::ForceTransform(Ref<Object> targetLocation) {
    if (!targetLocation) return;
    // A swing still running would go on writing the pose and, at its end, clear `goingToTarget`
    // and so release the pin.
    StopRoutine<&CameraFollow::GoToTargetLerp>();
    goingToTarget = true;
    forcedTransform = targetLocation;
    Self().SetPosition(targetLocation->Position());
}

// `forcedTransform` may stay set, since it is read only while `goingToTarget` is on.
void CameraFollow::ResetTransform() { goingToTarget = false; }

void CameraFollow::GoToLerp(Ref<Object> targetLocation) {
    if (targetLocation) GoToLerp(targetLocation->Position(), targetLocation->Rotation());
}

void CameraFollow::GoToLerp(Vec3 targetPosition, Quat targetRotation) {
    StopRoutine<&CameraFollow::GoToTargetLerp>();
    StartRoutine<&CameraFollow::GoToTargetLerp>(targetPosition, targetRotation, kLerpSeconds);
}

// The goal is fixed at the call. If the targets move during the swing, following makes up the
// difference afterwards.
void CameraFollow::ResetLerp() { GoToLerp(GetCenterPoint() + offset, startRotation); }

Routine CameraFollow::GoToTargetLerp(Vec3 targetPosition, Quat targetRotation, float duration) {
    goingToTarget = true;
    // Cleared so that `StayPinned` does not pull the camera back to an earlier pin during the
    // swing.
    forcedTransform = nullptr;
    const Pose start = Self().WorldPose();
    for (float t = 0; t < 1;) {
        // Progress as a share of the duration: frames of 0.02 s over 0.3 s add about 0.067 each,
        // so the swing takes about 15 frames.
        t += Clock::Delta() / duration;
        Self().SetPosition(Lerp(start.position, targetPosition, t));
        Self().SetRotation(Slerp(start.rotation, targetRotation, t));
        co_await NextFrame();
    }
    goingToTarget = false;
}

void CamShaker::Describe(Type<CamShaker>& type) { type.Fields<&CamShaker::shakeStrength, &CamShaker::oneShot>(); }

void CamShaker::OnFrame() {
    // Asked every frame, but `Shake` ignores it until the running shake has faded, so shakes
    // follow one another.
    if (!oneShot) CameraFollow::ShakeMain(shakeStrength);
}

}  // namespace Tavrisk
