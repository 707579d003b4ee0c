/*
 * Answers questions about this frame's input and takes in what the device reports, both through
 * the current engine's `InputSystem`. The queries read what that system published for the frame,
 * while the feed functions write to its queues and `next...` fields. Nothing fed here shows in a
 * query until the system's input stage has run.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/input/input_system.h"
#include "engine/scene/codec.h"

namespace Tavrisk {
namespace {

constexpr float kAxisPerStep = 0.1f;

InputSystem& Now() { return PerEngine<InputSystem>(); }

// Either key or both give 1, so holding "d" and "right" together does not double the axis.
float EitherHeld(std::string_view key, std::string_view other) {
    return Input::KeyHeld(key) || Input::KeyHeld(other) ? 1.0f : 0.0f;
}

}  // namespace

const Touches& Input::AllTouches() { return Now().touches; }

Touches Input::FreeTouches() {
    Touches free = AllTouches();
    std::erase_if(free, [](const Touch& touch) { return touch.onInterface; });
    return free;
}

bool Input::IsPointerOverInterface() { return std::ranges::any_of(AllTouches(), &Touch::onInterface); }

bool Input::KeyHeld(std::string_view key) { return Now().keys.held.contains(key); }
bool Input::KeyPressed(std::string_view key) { return Now().keys.pressed.contains(key); }
bool Input::KeyReleased(std::string_view key) { return Now().keys.released.contains(key); }
const std::string& Input::TypedText() { return Now().typed; }

bool Input::MouseHeld(MouseButton button) { return Now().mouseButtons.held.contains(EnumName(button)); }
bool Input::MousePressed(MouseButton button) { return Now().mouseButtons.pressed.contains(EnumName(button)); }
bool Input::MouseReleased(MouseButton button) { return Now().mouseButtons.released.contains(EnumName(button)); }
Vec2 Input::MousePosition() { return Now().mousePosition; }
float Input::Wheel() { return Now().wheel; }

// Opposite directions cancel: "d" with "a" gives 1 - 1 = 0. A mouse move of 25 pixels to the right
// gives 2.5, so the mouse axes are not limited to 1.
float Input::Axis(std::string_view name) {
    if (name == "Mouse X") return Now().mouseDelta.x * kAxisPerStep;
    if (name == "Mouse Y") return Now().mouseDelta.y * kAxisPerStep;
    if (name == "Mouse ScrollWheel") return Wheel() * kAxisPerStep;
    if (name == "Horizontal") return EitherHeld("d", "right") - EitherHeld("a", "left");
    if (name == "Vertical") return EitherHeld("w", "up") - EitherHeld("s", "down");
    return 0;
}

void InputFeed::TouchDown(int fingerId, Vec2 position) { Now().QueueTouch(fingerId, TouchPhase::Began, position); }
void InputFeed::TouchMove(int fingerId, Vec2 position) { Now().QueueTouch(fingerId, TouchPhase::Moved, position); }
void InputFeed::TouchUp(int fingerId, Vec2 position) { Now().QueueTouch(fingerId, TouchPhase::Ended, position); }

void InputFeed::ReleaseAll() {
    // Fingers and switches are only queued as lifted here, so the player's code still sees a frame
    // with `Cancelled` and the released keys.
    Now().CancelTouches();
    Now().keys.ReleaseAll();
    Now().mouseButtons.ReleaseAll();
}

void InputFeed::Key(std::string_view key, bool down) {
    Now().keys.queued.emplace_back(key, down);
    // Kept in line with the letters, so that fast typing and correcting come out in order.
    if (down && key == "backspace") Text("\b");
}

void InputFeed::Text(std::string_view utf8) { Now().nextTyped += utf8; }

void InputFeed::Mouse(MouseButton button, bool down, Vec2 position) {
    Now().nextMousePosition = position;
    Now().mouseButtons.queued.emplace_back(EnumName(button), down);
    // The other buttons move no finger.
    if (button != MouseButton::Left) return;
    Now().QueueTouch(kMouseFinger, down ? TouchPhase::Began : TouchPhase::Ended, position);
}

void InputFeed::MouseMove(Vec2 position) {
    Now().nextMousePosition = position;
    // With the left button up the mouse finger is not down, and `QueueTouch` drops the move.
    TouchMove(kMouseFinger, position);
}

// Adds up, as several reports may come between two frames.
void InputFeed::Wheel(float notches) { Now().nextWheel += notches; }

}  // namespace Tavrisk
