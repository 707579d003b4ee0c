/*
 * Turns mouse and key input into movement of scene objects. The components share no state and work
 * from their own frame callbacks, except DemoController, which acts when toggleChange is called.
 * Held input is applied once a frame, while a key press starts a routine that spreads a spin or a
 * slide over many frames. The key-driven amounts are per frame, not per second, so their speed
 * follows the frame rate.
 */
#include "game/meta/showcase/desktop_controls.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/input/input.h"

namespace Tavrisk {
namespace {

const Register<CharacterRotate, girar, mover, DemoController, CameraMovement, MouseLookImproved> types;

constexpr int kSpinFrames = 361;
constexpr int kSlideFrames = 20;

}  // namespace

void CharacterRotate::Describe(Type<CharacterRotate>& type) {
    type.Fields<&CharacterRotate::objectToRotate, &CharacterRotate::rotationSpeed>();
}

bool CharacterRotate::CheckMouseInput() { return Input::MouseHeld(MouseButton::Left); }

void CharacterRotate::OnFrame() {
    if (objectToRotate && CheckMouseInput()) objectToRotate->Turn({0, -Input::Axis("Mouse X") * rotationSpeed, 0});
}

void girar::Describe(Type<girar>& type) { type.Fields<&girar::velocidad>(); }

void girar::OnFrame() {
    if (Input::KeyHeld("q")) Self().Turn({0, 0, velocidad});
    if (Input::KeyHeld("e")) Self().Turn({0, 0, -velocidad});
    if (Input::KeyPressed("z")) StartRoutine<&girar::vuelta>();
}

Routine girar::vuelta() {
    for (int frame = 0; frame < kSpinFrames; ++frame) {
        Self().Turn({0, 1, 0});
        co_await NextFrame();
    }
}

void mover::OnFrame() {
    if (Input::KeyPressed("a")) StartRoutine(Slide(-1), "izquierda");
    if (Input::KeyPressed("d")) StartRoutine(Slide(1), "derecha");
}

// Adds kRight * step in each of 20 frames, so a step of -1 ends 20 times kRight to the left.
Routine mover::Slide(float step) {
    for (int frame = 0; frame < kSlideFrames; ++frame) {
        Self().Move(kRight * step);
        co_await NextFrame();
    }
}

void DemoController::Describe(Type<DemoController>& type) {
    type.Fields<&DemoController::characters>().Operations<&DemoController::toggleChange>();
}

// The flag is inverted: true clears isIdle and false sets it. Children without an Animator are
// passed over.
void DemoController::toggleChange(bool toggle) {
    for (const Ref<Object>& character : characters->Children()) {
        if (const Ref<Animator> animator = character->Get<Animator>()) animator->SetBool("isIdle", !toggle);
    }
}

void CameraMovement::Describe(Type<CameraMovement>& type) { type.Fields<&CameraMovement::mainCamera>(); }

void CameraMovement::OnFrame() {
    mainCamera->Move(kForward * -Input::Axis("Mouse ScrollWheel"));
    if (Input::MouseHeld(MouseButton::Middle)) mainCamera->Turn({-Input::Axis("Mouse Y"), 0, 0});
}

void MouseLookImproved::Describe(Type<MouseLookImproved>& type) {
    using T = MouseLookImproved;
    type.Fields<&T::axes, &T::sensitivityX, &T::sensitivityY, &T::minimumY, &T::maximumY, &T::rotationY>()
        .Operations<&T::UpdateYRotationWithCurrentValue>();
}

void MouseLookImproved::OnStart() { UpdateYRotationWithCurrentValue(); }

void MouseLookImproved::UpdateYRotationWithCurrentValue() {
    // A pitch of 350 degrees looks 10 up; taken as it is, it would be clamped to looking down.
    rotationY = -std::remainder(ToEuler(Self().LocalRotation()).x, 360.0f);
}

void MouseLookImproved::OnFrame() {
    const float turn = axes == RotationAxes::MouseY ? 0 : Input::Axis("Mouse X") * sensitivityX;
    // Leaves before the pitch is touched, so this mode keeps the object's own tilt.
    if (axes == RotationAxes::MouseX) return Self().Turn({0, turn, 0});
    rotationY = Clamp(rotationY + Input::Axis("Mouse Y") * sensitivityY, minimumY, maximumY);
    // The pitch is negated back because a positive x angle looks down. Yaw is read from the
    // object, so turns made elsewhere survive, while roll is forced to 0.
    Self().SetLocalRotation(FromEuler({-rotationY, ToEuler(Self().LocalRotation()).y + turn, 0}));
}

}  // namespace Tavrisk
