/*
 * Tells single from double taps in two separate ways, and builds touches from given values.
 * `InputHelper` polls the raw touches each frame and decides after a wait, while `TapEventManager`
 * reacts to presses on its element and uses a delayed call that a second press cancels.
 */
#include "game/player_gear/input/input_helper.h"

namespace Tavrisk {
namespace {

const Register<InputHelper, TapEventManager> types;

constexpr float kLongestTap = 0.2f;
constexpr float kTapSlackPixels = 0.2f;
constexpr float kSecondTapWait = 0.3f;

}  // namespace

void InputHelper::OnFrame() {
    if (Input::AllTouches().empty()) {
        touchDuration = 0;
        return;
    }
    // Runs while any finger is down and restarts only after a frame without touches.
    touchDuration += Clock::RealDelta();
    touch = Input::AllTouches().front();
    if (touch.phase == TouchPhase::Began) startPosition = touch.position;
    const bool stayed = glm::distance(touch.position, startPosition) < kTapSlackPixels;
    if (touch.phase == TouchPhase::Ended && touchDuration < kLongestTap && stayed)
        StartRoutine<&InputHelper::SingleOrDouble>();
}

Routine InputHelper::SingleOrDouble() {
    // `touch` is a member that `OnFrame` keeps overwriting, so after the wait its tap count can
    // include a second tap.
    co_await RealSeconds(kSecondTapWait);
    if (touch.tapCount == 1) OnSingleTap(touch);
    if (touch.tapCount != 2) co_return;
    StopRoutine<&InputHelper::SingleOrDouble>();
    OnDoubleTap(touch);
}

void TapEventManager::Describe(Type<TapEventManager>& type) {
    using T = TapEventManager;
    type.Fields<&T::timeBetweenTaps, &T::OnSingleTap, &T::OnDoubleTap>().Operations<&T::SingleTap, &T::DoubleTap>();
}

void TapEventManager::OnPointerDown(const Pointer& /*pointer*/) {
    // With the default 0.2 seconds, a press at 1.0 schedules a single tap for 1.2; a second press
    // at 1.1 cancels it and raises the double tap instead.
    CallAfter<&TapEventManager::SingleTap>(timeBetweenTaps);
    if (!doubleTapInitialized) {
        doubleTapInitialized = true;
        firstTapTime = Clock::Time();
    } else if (Clock::Time() - firstTapTime < timeBetweenTaps) {
        CancelCalls<&TapEventManager::SingleTap>();
        DoubleTap();
    }
}

void TapEventManager::SingleTap() {
    doubleTapInitialized = false;
    OnSingleTap();
}

void TapEventManager::DoubleTap() {
    doubleTapInitialized = false;
    OnDoubleTap();
}

Touch TouchCreator::Create() const {
    return {.fingerId = fingerId,
            .phase = phase,
            .position = position,
            .deltaPosition = deltaPosition,
            .startPosition = rawPosition,
            .age = deltaTime,
            .tapCount = tapCount};
}

}  // namespace Tavrisk
