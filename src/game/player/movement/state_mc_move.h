#pragma once

#include "engine/input/gestures.h"
#include "game/player/fighter_state.h"

namespace Tavrisk {

class ClickableElement;
class State_MC_Climb;

/// What the two walks share: a destination with its marker, and the dust behind the fighter.
class WalkState : public FighterState {
public:
    TemplateId targetLocationFX;
    TemplateId dustFX;
    /// How far behind and above the fighter the dust sits.
    float dustDeltaX = 1;
    float dustDeltaY = 0.4f;
    Vec3 targetPos = kZero;
    LastingEffect dust;

    static void Describe(Type<WalkState>& type);

protected:
    void OnInit() override;
    void OnDestroy() override;

    void HeadFor(Vec3 point);
    void ShowMarker(Vec3 point) const;
    bool HasArrived() const;
    /// Stops the agent, the marker and the dust.
    void Halt();

private:
    LastingEffect marker;
};

/// The ordinary walk: by joystick, to a tapped point or element, or to where a script sends the fighter.
class State_MC_Move : public WalkState {
public:
    Ref<ParticleSystem> stepRightFX;
    Ref<ParticleSystem> stepLeftFX;
    SoundId footStepAudio;
    /// The part of the fighter that leaps in combos, for the camera to watch.
    Ref<Object> targetRoot;

    /// Raised once when a walk arrives. Every new walk drops the listeners, so subscribe after `GoTo`, or from inside
    /// `ClickableElement::OnClicked`.
    Event<> MoveToEnded;
    /// A joystick step was made or a tap walk started.
    Event<> OnMove;
    float defaultSpeed = 6;
    /// A scripted walk is running.
    bool forcedMove = false;
    /// The element being walked to.
    Ref<ClickableElement> clickableElement;

    bool IsValid() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    void ProcessTapGesture(const GestureRecognizer& gesture, const Touches& touches);
    void ProcessTouchedLocation(Vec2 screenPoint);
    /// Walks to a tappable object as if it had been tapped.
    void ForceClick(Ref<Object> target);
    /// A scripted walk; ignored while the walk is not allowed or another scripted walk runs.
    void GoTo(Vec3 point);
    void GoTo(Ref<Object> target);

    /// The walk is current and leads to `targetPos`, not wherever the joystick points.
    bool HasDestination() const;
    bool IsClimbing() const;
    void NotifyMove() { OnMove(); }

    // Clip events.
    void PlayStep();
    void ShowStepRight();
    void ShowStepLeft();

    void RpcPlayRun(bool on);

    static void Describe(Type<State_MC_Move>& type);

private:
    void OnInit() override;

    void OnClimbEnded();
    bool FollowsJoystick() const;
    void StepByJoystick();
    void StepToDestination();
    /// Starts a new walk's listeners afresh.
    void ResetArrival();
    /// Where a click on `target` leads; nothing when its element refuses.
    std::optional<Vec3> Click(const Object& target, Vec3 point, bool evenIfDisabled);

    Ref<State_MC_Climb> stateClimb;
    /// `MoveToEnded` is still to be raised for this walk.
    bool arrivalPending = false;
};

/// A bare scripted walk, during which the fighter reacts to nothing; only an explicit switch ends it.
class State_MC_GoTo : public WalkState {
public:
    /// Raised every frame after the arrival. Leaving the state drops the listeners; entering it does not.
    Event<> GoToEnded;

    void GoTo(Ref<Object> target);

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    static void Describe(Type<State_MC_GoTo>& type);
};

}  // namespace Tavrisk
