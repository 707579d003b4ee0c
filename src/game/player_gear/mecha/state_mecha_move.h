#pragma once

#include "engine/input/gestures.h"
#include "game/player/fighter_state.h"
#include "game/player_gear/mecha/mecha_states.h"

namespace Tavrisk {

/// The mecha walks: by joystick, to a tapped point, or to where a script sends it.
class State_Mecha_Move : public MechaState {
public:
    /// Other players within this distance feel its steps.
    float minShakeDistance = 8;
    /// How far behind and above the mecha the dust sits.
    float dustDeltaX = 1;
    float dustDeltaY = 0.4f;
    TemplateId targetLocationFX;
    TemplateId dustFX;
    SoundId stepClip;
    SoundId idleClip;
    Vec3 targetPos = kZero;

    bool IsValid() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    /// A scripted walk, which the joystick neither steers nor ends.
    void GoTo(Vec3 targetLocation);
    void GoTo(Ref<Object> target);
    void RegisterToPlayerGestures(const Object& player);
    void UnregisterFromPlayerGestures(const Object& player);
    void ProcessTapGesture(const GestureRecognizer& gesture, const Touches& touches);
    /// A clip event, at each step.
    void ShakeCam();
    void PlayIdleClip() { PlayOneShot(idleClip); }

    void RpcPlayRun(bool on);
    void SetTargetLocationFX(bool on, Vec3 targetLocation);
    void SetStateAndTarget(Vec3 targetLocation);
    void MechaShakeCam();

    static void Describe(Type<State_Mecha_Move>& type);

private:
    void OnInit() override;
    void OnDestroy() override { marker.Destroy(); }

    void HeadFor(Vec3 point);
    void ShowMarker(Vec3 point) const;
    void SteerByJoystick();

    LastingEffect marker;
    LastingEffect dust;
    bool scripted = false;
};

}  // namespace Tavrisk
