#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class Camera;

enum class Zorp_ECurveType { EaseInAndOut, Linear, Custom };
enum class Zorp_EAfterLoop { Continue, Stop };

/// One waypoint of a camera path, with the easing of the leg that leaves it.
struct Zorp_Point {
    Vec3 position = kZero;
    Quat rotation = kIdentity;
    /// Bezier handles, relative to `position`, of the arriving and the leaving leg.
    Vec3 handleprev = -kForward;
    Vec3 handlenext = kForward;
    Zorp_ECurveType curveTypeRotation = Zorp_ECurveType::EaseInAndOut;
    Zorp_ECurveType curveTypePosition = Zorp_ECurveType::Linear;
    /// Used when the type is `Custom`.
    Curve rotationCurve;
    Curve positionCurve;
    /// For editing only: the two handles move as one.
    bool chained = true;

    static void Describe(Type<Zorp_Point>& type);
};

/// The colours in which an editor draws a path; the game never reads them.
struct Zorp_Visual {
    Color pathColor{0, 1, 0, 1};
    Color inactivePathColor{0.5f, 0.5f, 0.5f, 1};
    Color frustrumColor = kWhite;
    Color handleColor{1, 0.92f, 0.016f, 1};

    static void Describe(Type<Zorp_Visual>& type);
};

/// Moves a camera along Bezier legs between waypoints: the whole path, or to one chosen waypoint.
class Zorp_CameraPath : public Component {
public:
    /// The seconds that a go-to takes to a waypoint below 3, and to any other.
    float speedIntro = 1;
    float speedDefault = 1.5f;
    bool useMainCamera = true;
    Ref<Camera> selectedCamera;
    /// Aims at `target` instead of turning with the waypoints, except on a straight go-to.
    bool lookAtTarget = false;
    Ref<Object> target;
    bool playOnStart = false;
    float playOnStartTime = 10;
    std::vector<Zorp_Point> points;
    bool looped = false;
    Zorp_EAfterLoop afterLoop = Zorp_EAfterLoop::Continue;
    // For editing only.
    Zorp_Visual visual;
    bool alwaysShow = true;

    void PlayPath(float time);
    /// Follows the leg to a neighbouring waypoint, goes straight to a farther one, and redirects a running move.
    void PlayGoTo(int waypoint);
    /// Goes straight from the current waypoint.
    void PlayGoToFast(int waypoint);
    /// Goes straight from wherever the camera is.
    void PlayGoToLerp(int waypoint);
    void StopPath();
    void PausePath();
    void ResumePath();
    bool IsPaused() const { return paused; }
    bool IsPlaying() const { return playing; }

    int GetCurrentWayPoint() const { return currentWaypointIndex; }
    void SetCurrentWayPoint(int value) { currentWaypointIndex = value; }
    float GetCurrentTimeInWaypoint() const { return currentTimeInWaypoint; }
    void SetCurrentTimeInWaypoint(float value) { currentTimeInWaypoint = value; }
    /// Puts the camera at the path's pose for the current waypoint and time.
    void RefreshTransform();
    /// Shares `seconds` among the legs through `pointCount` waypoints; -1 means all of them.
    void UpdateTimeInSeconds(float seconds, int pointCount);

    static void Describe(Type<Zorp_CameraPath>& type);

private:
    void OnStart() override;

    Routine FollowPath(float time);
    Routine GoToTarget(float time, int waypoint);
    /// Straight to the waypoint: from the current one, or from wherever the camera is.
    Routine GoToTargetFast(float time, int waypoint);
    Routine GoToTargetLerp(float time, int waypoint);
    Routine GoStraight(float time, Pose from, int waypoint);
    Routine RunLeg(bool reversed);

    bool HasWaypoint(int index) const { return index >= 0 && index < std::ssize(points); }
    /// Stops what runs and marks the path as playing; false when the go-to is to be ignored.
    bool BeginGoTo(int waypoint);
    void BeginMove();
    float DurationTo(int waypoint) const;
    Ref<Object> DrivenObject() const;
    void PlaceCamera(const Pose& pose) const;

    int currentWaypointIndex = 0;
    float currentTimeInWaypoint = 0;
    float timePerSegment = 1;
    bool paused = false;
    bool playing = false;
    int previousTarget = -1;
};

}  // namespace Tavrisk
