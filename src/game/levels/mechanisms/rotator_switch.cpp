/*
 * Turns a capstan towards an angle that grows with calls of Rotate, and completes once at
 * maxAngle. Rotate only raises the target; OnFrame eases the wheel after it and calls Complete
 * when the full turn is reached. The marker is hidden when the fighter takes hold and comes back
 * in OnExit unless the work is done.
 */
#include "game/levels/mechanisms/rotator_switch.h"

#include "game/core/game_manager.h"
#include "game/core/own_sound.h"
#include "game/core/utils.h"
#include "game/player/puzzles/state_mc_rotator_move.h"

namespace Tavrisk {
namespace {

const Register<RotatorSwitch> types;

/// In degrees.
constexpr float kTurnReached = 1;

}  // namespace

void RotatorSwitch::Describe(Type<RotatorSwitch>& type) {
    using T = RotatorSwitch;
    type.Base<HandledMechanism>()
        .Fields<&T::rotatingObject, &T::speed, &T::maxAngle, &T::audioComplete, &T::onReached, &T::onComplete,
                &T::onExit, &T::rotating, &T::completed, &T::targetAngleY>()
        .Operations<&T::Rotate>();
}

void RotatorSwitch::OnStart() {
    if (rotatingObject) currentAngle = ToEuler(rotatingObject->Rotation());
}

void RotatorSwitch::Rotate() {
    // With 30 a swipe and 270 in all, the ninth call reaches the limit and further ones add
    // nothing.
    targetAngleY = std::min(maxAngle, targetAngleY + speed);
    rotating = true;
}

void RotatorSwitch::OnFrame() {
    if (!rotating) return;
    const Vec3 targetAngle{0, -targetAngleY, 0};
    // Each frame covers a share of what is left: 30 degrees at 0.02 s gives 0.6, then less. The
    // clamp keeps a frame longer than a second from overshooting.
    for (int axis = 0; axis < Vec3::length(); ++axis)
        currentAngle[axis] += AngleDifference(currentAngle[axis], targetAngle[axis]) * Clamp01(Clock::Delta());
    if (rotatingObject) rotatingObject->SetRotation(FromEuler(currentAngle));
    if (std::abs(AngleDifference(currentAngle.y, targetAngle.y)) >= kTurnReached) return;
    rotating = false;
    if (targetAngleY >= maxAngle && !completed) Complete();
}

void RotatorSwitch::Complete() {
    // Set first, so that an OnExit during the state's Exit leaves the marker hidden.
    completed = true;
    const Ref<State_MC_RotatorMove> state = GameManager::LocalPlayer<State_MC_RotatorMove>();
    if (state && state->rotatorSwitch == this) state->Exit();
    onComplete();
    PlayBeside(*this, audioComplete);
    ShowMarker(false);
}

void RotatorSwitch::OnIndicatorClicked() {
    if (!completed) HandledMechanism::OnIndicatorClicked();
}

Ref<PuzzleState> RotatorSwitch::WorkingState() const { return GameManager::LocalPlayer<State_MC_RotatorMove>(); }

void RotatorSwitch::Link(PuzzleState& state) { static_cast<State_MC_RotatorMove&>(state).rotatorSwitch = this; }

// The fighter stays a child of the wheel after letting go, so keep the wheel's scale at 1.
void RotatorSwitch::OnGrabbed(Object& fighter) {
    if (rotatingObject) fighter.SetParent(rotatingObject);
    ShowMarker(false);
    onReached();
}

void RotatorSwitch::OnExit() {
    onExit();
    if (!completed) ShowMarker(true);
}

}  // namespace Tavrisk
