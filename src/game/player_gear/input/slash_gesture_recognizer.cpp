/*
 * Follows one finger and cuts its path into straight strokes, each reported with one of four
 * directions. `Begin` picks the finger, `Move` fixes the stroke's direction and watches for turns,
 * and `End` reports the last stroke and clears the state. A stroke too short on both axes is
 * dropped silently.
 */
#include "game/player_gear/input/slash_gesture_recognizer.h"

#include "engine/ui/controls.h"
#include "game/player_gear/controls/controls_manager.h"
#include "game/player_gear/input/input_helper.h"

namespace Tavrisk {
namespace {

const Register<SlashGestureRecognizer> types;

/// Below that share of both the screen's width and its height.
bool IsShorterThan(Vec2 span, float share) {
    const Vec2 screen = Engine::Current().device.screenSize;
    // Each axis is measured against its own side. On a 1000 by 500 screen with share 0.2, a span
    // of (150, 90) is shorter, but (150, 110) is not, since 110 / 500 = 0.22.
    return std::abs(span.x) / screen.x < share && std::abs(span.y) / screen.y < share;
}

bool IsOnJoystick(Vec2 position) {
    const ControlsManager::Shared& mode = ControlsManager::Statics();
    // The joystick's area is kept free of strokes only when secondary controls use gestures and
    // movement does not.
    if (mode.gestureMove || !mode.gestureSecondaryControls) return false;
    const Ref<Joystick> joystick = Joystick::Named("Movement");
    return joystick && joystick->Covers(position);
}

}  // namespace

void SlashGestureRecognizer::Describe(Type<SlashGestureRecognizer>& type) {
    using T = SlashGestureRecognizer;
    type.Fields<&T::minRecognizingDistance, &T::minDistanceToBeMoving>();
}

SlashGestureRecognizer::SLASH_TYPE SlashGestureRecognizer::ClosestDirection(Vec2 vector) {
    if (std::abs(vector.y) >= std::abs(vector.x)) return vector.y > 0 ? SLASH_TYPE::UP : SLASH_TYPE::DOWN;
    return vector.x > 0 ? SLASH_TYPE::RIGHT : SLASH_TYPE::LEFT;
}

void SlashGestureRecognizer::OnFrame() {
    if (!IsMine()) return;
    for (const Touch& touch : InputHelper::GetTouches()) {
        if (touch.phase == TouchPhase::Began) Begin(touch);
        // A finger that `Begin` turned away never matches here, so its later moves are ignored.
        if (touch.fingerId != fingerId) continue;
        if (touch.phase == TouchPhase::Moved) Move(touch.position);
        if (touch.phase == TouchPhase::Ended) End();
    }
}

void SlashGestureRecognizer::Begin(const Touch& touch) {
    if (IsOnJoystick(touch.position)) return;
    startPosition = touch.position;
    fingerId = touch.fingerId;
}

void SlashGestureRecognizer::Move(Vec2 position) {
    constexpr Vec2 kStill{0, 0};
    const Vec2 step = position - previousPosition;
    if (startDirection == kStill) {
        startDirection = position - startPosition;
        startSlashType = ClosestDirection(startDirection);
    } else if (step != kStill && ClosestDirection(step) != startSlashType &&
               IsShorterThan(step, minDistanceToBeMoving)) {
        // Report before the start moves: `Notify` measures from `startPosition` to
        // `previousPosition`, which still end the old stroke at the turn. The new stroke then
        // takes the turning step as its direction.
        Notify();
        startPosition = position;
        startDirection = step;
        startSlashType = ClosestDirection(step);
    }
    // Updated last, since the step and the report above both need the former position.
    previousPosition = position;
}

void SlashGestureRecognizer::End() {
    Notify();
    Forget();
}

void SlashGestureRecognizer::Forget() {
    fingerId = kNoFinger;
    startSlashType = SLASH_TYPE::NONE;
    startDirection = {0, 0};
}

void SlashGestureRecognizer::Notify() const {
    if (!IsShorterThan(previousPosition - startPosition, minRecognizingDistance)) Updated(startSlashType);
}

}  // namespace Tavrisk
