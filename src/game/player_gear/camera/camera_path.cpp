/*
 * Drives a camera along Bezier legs or straight to a chosen waypoint. An accepted play call stops
 * the running move, then starts a routine that advances a time from 0 to 1 and places the camera
 * every frame. Moves along legs derive the pose from the waypoint index and leg time, whereas
 * straight moves blend two poses copied at their start. The routines share that index, time and
 * segment length, so only one may run at once.
 */
#include "game/player_gear/camera/camera_path.h"

#include "engine/render/camera.h"

namespace Tavrisk {
namespace {

const Register<Zorp_CameraPath> types;

constexpr int kIntroWaypoints = 3;
constexpr float kShortestTime = 0.001f;

// A custom curve gets the raw time and may return values outside 0 to 1; the caller clamps the
// result for position but not for rotation.
float Ease(Zorp_ECurveType type, const Curve& custom, float time) {
    if (type == Zorp_ECurveType::Custom) return custom.Evaluate(time);
    return type == Zorp_ECurveType::Linear ? Clamp01(time) : SmoothStep(0, 1, time);
}

/// Not clamped, so that a curve which overshoots swings the camera past its mark.
Quat BlendRotations(Quat from, Quat to, float factor) {
    // A quaternion and its negative are the same rotation, so flipping one on a negative dot
    // product makes the blend turn the shorter way.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - factor) + to * factor);
}

// Evaluates a cubic Bezier by repeated lerps. On one axis, with positions 0 and 10 and handles of
// 2 and -2, the control points are 0, 2, 8 and 10; a t of 0.25 gives halves of 1.25 and 4.75 and a
// result of 2.125, where a straight lerp gives 2.5. The easing comes from `from` alone, even when
// the leg is run backwards.
Pose PoseOnLeg(const Zorp_Point& from, const Zorp_Point& to, float time) {
    const float t = Clamp01(Ease(from.curveTypePosition, from.positionCurve, time));
    const Vec3 leaving = from.position + from.handlenext;
    const Vec3 arriving = to.position + to.handleprev;
    const Vec3 middle = Lerp(leaving, arriving, t);
    const Vec3 firstHalf = Lerp(Lerp(from.position, leaving, t), middle, t);
    const Vec3 secondHalf = Lerp(middle, Lerp(arriving, to.position, t), t);
    const float turned = Ease(from.curveTypeRotation, from.rotationCurve, time);
    return {Lerp(firstHalf, secondHalf, t), BlendRotations(from.rotation, to.rotation, turned)};
}

}  // namespace

void Zorp_Point::Describe(Type<Zorp_Point>& type) {
    using T = Zorp_Point;
    type.Fields<&T::position, &T::rotation, &T::handleprev, &T::handlenext, &T::curveTypeRotation,
                &T::curveTypePosition, &T::rotationCurve, &T::positionCurve, &T::chained>();
}

void Zorp_Visual::Describe(Type<Zorp_Visual>& type) {
    using T = Zorp_Visual;
    type.Fields<&T::pathColor, &T::inactivePathColor, &T::frustrumColor, &T::handleColor>();
}

void Zorp_CameraPath::Describe(Type<Zorp_CameraPath>& type) {
    using T = Zorp_CameraPath;
    type.Fields<&T::speedIntro, &T::speedDefault, &T::useMainCamera, &T::selectedCamera, &T::lookAtTarget, &T::target,
                &T::playOnStart, &T::playOnStartTime, &T::points, &T::looped, &T::afterLoop, &T::visual, &T::alwaysShow,
                &T::currentWaypointIndex>()
        .Operations<&T::PlayPath, &T::PlayGoTo, &T::PlayGoToFast, &T::PlayGoToLerp, &T::StopPath, &T::PausePath,
                    &T::ResumePath, &T::RefreshTransform>();
}

void Zorp_CameraPath::OnStart() {
    if (!Camera::Main()) LogError("There is no main camera in the scene!");
    if (!useMainCamera && !selectedCamera) {
        useMainCamera = true;
        LogError("No camera selected for following path, defaulting to main camera");
    }
    if (lookAtTarget && !target) {
        lookAtTarget = false;
        LogError("No target selected to look at, defaulting to normal rotation");
    }
    if (playOnStart) PlayPath(playOnStartTime);
}

void Zorp_CameraPath::PlayPath(float time) {
    BeginMove();
    StartRoutine<&Zorp_CameraPath::FollowPath>(time > 0 ? time : kShortestTime);
}

void Zorp_CameraPath::PlayGoTo(int waypoint) {
    if (playing) return PlayGoToLerp(waypoint);
    if (std::abs(waypoint - currentWaypointIndex) >= 2) return PlayGoToFast(waypoint);
    if (BeginGoTo(waypoint)) StartRoutine<&Zorp_CameraPath::GoToTarget>(DurationTo(waypoint), waypoint);
}

void Zorp_CameraPath::PlayGoToFast(int waypoint) {
    // The routine reads its start pose from the current waypoint, so that index must be valid.
    // Testing it first keeps a refused call from stopping the running move.
    if (!HasWaypoint(currentWaypointIndex) || !BeginGoTo(waypoint)) return;
    StartRoutine<&Zorp_CameraPath::GoToTargetFast>(DurationTo(waypoint), waypoint);
}

void Zorp_CameraPath::PlayGoToLerp(int waypoint) {
    if (!DrivenObject() || !BeginGoTo(waypoint)) return;
    StartRoutine<&Zorp_CameraPath::GoToTargetLerp>(DurationTo(waypoint), waypoint);
}

void Zorp_CameraPath::StopPath() {
    paused = false;
    playing = false;
    StopAllRoutines();
}

void Zorp_CameraPath::PausePath() {
    paused = true;
    playing = false;
}

void Zorp_CameraPath::ResumePath() {
    if (paused) playing = true;
    paused = false;
}

void Zorp_CameraPath::RefreshTransform() {
    if (!HasWaypoint(currentWaypointIndex)) return;
    const Zorp_Point& next = points[(currentWaypointIndex + 1) % points.size()];
    Pose pose = PoseOnLeg(points[currentWaypointIndex], next, currentTimeInWaypoint);
    if (lookAtTarget && target) pose.rotation = LookAlong(target->Position() - pose.position, pose.rotation);
    PlaceCamera(pose);
}

void Zorp_CameraPath::UpdateTimeInSeconds(float seconds, int pointCount) {
    const int count = pointCount == -1 ? static_cast<int>(points.size()) : pointCount;
    // Ten seconds over 5 points make 4 legs of 2.5 seconds on an open path, or 5 legs of 2 seconds
    // on a looped one. The minimum of 1 avoids a division by zero for a single point.
    const int legs = std::max(1, looped ? count : count - 1);
    timePerSegment = std::max(seconds, kShortestTime) / static_cast<float>(legs);
}

Routine Zorp_CameraPath::FollowPath(float time) {
    UpdateTimeInSeconds(time, -1);
    const int count = static_cast<int>(points.size());
    const int legs = looped ? count : count - 1;
    currentWaypointIndex = 0;
    // An open path of 4 points has 3 legs and ends at index 3. A looped one has a fourth leg back
    // to the first point and reaches index 4, where Continue restarts it at 0 without end. With no
    // points the loop is not entered.
    while (currentWaypointIndex < legs) {
        co_await RunLeg(false);
        ++currentWaypointIndex;
        if (currentWaypointIndex == count && afterLoop == Zorp_EAfterLoop::Continue) currentWaypointIndex = 0;
    }
    StopPath();
}

Routine Zorp_CameraPath::GoToTarget(float time, int waypoint) {
    UpdateTimeInSeconds(time, std::abs(waypoint - currentWaypointIndex) + 1);
    while (currentWaypointIndex != waypoint) {
        const bool reversed = waypoint < currentWaypointIndex;
        // A leg is named by its lower waypoint, so going back from 3 to 2 must first set the index
        // to 2 and then run that leg from 1 to 0. Going forward, the index moves on only after the
        // leg is done.
        if (reversed) --currentWaypointIndex;
        co_await RunLeg(reversed);
        if (!reversed) ++currentWaypointIndex;
    }
    StopPath();
}

Routine Zorp_CameraPath::RunLeg(bool reversed) {
    currentTimeInWaypoint = reversed ? 1 : 0;
    while (reversed ? currentTimeInWaypoint > 0 : currentTimeInWaypoint < 1) {
        // A pause freezes the time, but the routine keeps waking each frame and so carries on from
        // the same spot.
        if (!paused) {
            currentTimeInWaypoint += (reversed ? -Clock::Delta() : Clock::Delta()) / timePerSegment;
            RefreshTransform();
        }
        co_await NextFrame();
    }
}

Routine Zorp_CameraPath::GoToTargetFast(float time, int waypoint) {
    const Pose from{points[currentWaypointIndex].position, points[currentWaypointIndex].rotation};
    co_await GoStraight(time, from, waypoint);
}

Routine Zorp_CameraPath::GoToTargetLerp(float time, int waypoint) {
    co_await GoStraight(time, DrivenObject()->WorldPose(), waypoint);
}

// The start pose is taken by value because the routine outlives the call that supplied it.
Routine Zorp_CameraPath::GoStraight(float time, Pose from, int waypoint) {
    UpdateTimeInSeconds(time, 2);
    const Pose to{points[waypoint].position, points[waypoint].rotation};
    currentTimeInWaypoint = 0;
    while (currentTimeInWaypoint < 1) {
        if (!paused) {
            currentTimeInWaypoint += Clock::Delta() / timePerSegment;
            const float done = Clamp01(currentTimeInWaypoint);
            PlaceCamera({Lerp(from.position, to.position, done), BlendRotations(from.rotation, to.rotation, done)});
        }
        co_await NextFrame();
    }
    // Set only on arrival, so an interrupted straight move leaves the index at the waypoint it
    // started with.
    currentWaypointIndex = waypoint;
    StopPath();
}

bool Zorp_CameraPath::BeginGoTo(int waypoint) {
    // Repeating the last accepted target is ignored, so a caller may ask every frame without
    // restarting the move. The initial -1 matches no valid waypoint.
    if (waypoint == previousTarget || !HasWaypoint(waypoint)) return false;
    previousTarget = waypoint;
    BeginMove();
    return true;
}

void Zorp_CameraPath::BeginMove() {
    StopPath();
    playing = true;
}

float Zorp_CameraPath::DurationTo(int waypoint) const { return waypoint < kIntroWaypoints ? speedIntro : speedDefault; }

Ref<Object> Zorp_CameraPath::DrivenObject() const {
    const Ref<Camera> camera = useMainCamera ? Camera::Main() : selectedCamera;
    return camera ? &camera->Self() : nullptr;
}

void Zorp_CameraPath::PlaceCamera(const Pose& pose) const {
    const Ref<Object> driven = DrivenObject();
    if (!driven) return;
    driven->SetPosition(pose.position);
    driven->SetRotation(pose.rotation);
}

}  // namespace Tavrisk
