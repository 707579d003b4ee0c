#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class ParticleSystem;

/// The level camera: it follows the fighter and its framing targets, zooms, shakes, and leaves to show a place.
class CameraFollow : public Component {
public:
    static constexpr float kDefaultMaxTargetDistance = 13;
    /// For fields of view, and for a wait that lasts until `GoBack`.
    static constexpr float kNone = -1;

    struct Shared {
        /// From a `GoTo` until the matching go-back.
        bool playingCinematic = false;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }
    /// The one on the main camera, or absent.
    static Ref<CameraFollow> Main();
    /// Shakes the main camera, when there is one.
    static void ShakeMain(float intensity = 0);

    Ref<Object> player;
    /// The share of the remaining distance covered in a second.
    float smoothing = 5;
    Vec3 lookAtOffset = kZero;
    /// The camera's position relative to what it looks at.
    Vec3 positionOffset{0, 20, -29};
    /// The bounds of the pinch zoom, in degrees; the lower one becomes the starting field of view.
    float minCamOrthoSize = 2;
    float maxCamOrthoSize = 4.5f;
    float default_shake_intensity = 0.008f;
    float shake_decay = 0.002f;
    TemplateId speedJumpFXTemplate;
    float speedJumpOffset = 3;
    float zoomInSpeed = 5;
    float targetZoomInSize = 7;
    /// Seconds that a timed cinematic stays at its location.
    float waitingTime = 2;
    bool allowZoom = true;
    bool followPlayer = true;
    /// What the camera keeps in view; the first entry is the player.
    std::vector<Ref<Object>> targets;
    /// Further from the player than this, a target does not count; 0 counts all.
    float maxTargetDistance = kDefaultMaxTargetDistance;

    /// The camera's position minus what it frames, fixed at the start.
    Vec3 offset = kZero;
    /// The field of view being applied.
    float currentOrthoSize = 0;
    float shake_intensity = 0;

    /// Ignored while a shake runs; 0 means `default_shake_intensity`.
    void Shake(float intensity = 0);
    void ShakeStop();

    void ZoomIn(bool forceFocusPlayer);
    void ZoomOut();
    void SetOrthoSize(float orthoSize);
    float GetCurrentOrthoSize() const { return currentOrthoSize; }

    void AddTarget(Ref<Object> added) { targets.push_back(added); }
    /// Keeps only the first target.
    void ResetFocus();
    void SetMaxTargetDistance(int value) { maxTargetDistance = static_cast<float>(value); }
    void ResetMaxTargetDistance() { maxTargetDistance = kDefaultMaxTargetDistance; }
    /// The centre of the box around the targets that count.
    Vec3 GetCenterPoint() const;
    /// Snaps to where following would lead.
    void ResetPosition();

    void PlaySpeedFX();
    void StopSpeedFX();

    /// Shows `location` for `waitingTime` with the player blocked, then goes back.
    void GoTo(Ref<Object> location);
    /// As `GoTo`, but the player stays blocked afterwards.
    void GoToLock(Ref<Object> location);
    /// As `GoTo`, but stays until `GoBack`.
    void GoToLockCam(Ref<Object> location);
    /// As `GoTo`, leaving the player's state alone.
    void GoToNoLock(Ref<Object> location);
    void GoBack();
    /// As `GoBack`, leaving the cinematic bars as they are.
    void GoBackNoCinematic();

    /// Pins the camera to that place, looking at the player, until `ResetTransform`.
    void ForceTransform(Ref<Object> targetLocation);
    void ResetTransform();
    /// Swings to a pose in 0.3 s; following then takes over again.
    void GoToLerp(Ref<Object> targetLocation);
    void GoToLerp(Vec3 targetPosition, Quat targetRotation);
    /// Swings back to the following pose.
    void ResetLerp();

    static void Describe(Type<CameraFollow>& type);

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    Ref<Object> FramingRoot() const;
    bool Counts(const Object& candidate, Vec3 playerPosition) const;
    void CreateSpeedFX();
    void Follow(float step);
    void StayPinned();
    void EaseZoom(float step);
    void WaitAtLocation(float step);
    void StepShake();
    void LeaveFor(Ref<Object> location);
    void SetPlayerState(std::string_view id) const;
    Routine GoToTargetLerp(Vec3 targetPosition, Quat targetRotation, float duration);

    Pose origin;
    Quat startRotation = kIdentity;
    /// What is framed while `isTargetPlayer` is off.
    Ref<Object> target;
    Ref<Object> forcedTransform;
    Ref<ParticleSystem> speedJumpFXInstance;
    float targetFieldOfView = kNone;
    float prevFieldOfView = kNone;
    float currentWaitingTime = 0;
    bool isGoingTo = false;
    bool unlockPlayer = true;
    bool isTargetPlayer = true;
    bool goingToTarget = false;
    bool focusPlayer = false;
};

/// Shakes the main camera once, or for as long as it is enabled.
class CamShaker : public Component {
public:
    float shakeStrength = 0.003f;
    bool oneShot = false;

    static void Describe(Type<CamShaker>& type);

private:
    void OnStart() override { CameraFollow::ShakeMain(shakeStrength); }
    void OnFrame() override;
};

}  // namespace Tavrisk
