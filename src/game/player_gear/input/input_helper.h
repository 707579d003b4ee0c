#pragma once

#include "engine/input/input.h"
#include "engine/ui/pointer.h"

// Small helpers around raw touches.
namespace Tavrisk {

/// Gives the touches that are meant for the world, and tells single from double taps.
class InputHelper : public Component {
public:
    Event<const Touch&> OnSingleTap;
    Event<const Touch&> OnDoubleTap;

    /// Leaves out the fingers on the interface one by one, so that a thumb on the joystick hides no stroke.
    static Touches GetTouches() { return Input::FreeTouches(); }

private:
    void OnFrame() override;
    Routine SingleOrDouble();

    float touchDuration = 0;
    Touch touch;
    Vec2 startPosition{0, 0};
};

/// Tells single from double presses on the interface element it sits on.
class TapEventManager : public PointerListener {
public:
    float timeBetweenTaps = 0.2f;
    SceneEvent OnSingleTap;
    SceneEvent OnDoubleTap;

    void OnPointerDown(const Pointer& pointer) override;
    void SingleTap();
    void DoubleTap();

    static void Describe(Type<TapEventManager>& type);

private:
    float firstTapTime = 0;
    bool doubleTapInitialized = false;
};

/// Builds a synthetic touch.
struct TouchCreator {
    float deltaTime = 0;
    int tapCount = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 deltaPosition{0, 0};
    int fingerId = 0;
    Vec2 position{0, 0};
    /// Where the finger landed.
    Vec2 rawPosition{0, 0};

    Touch Create() const;
};

}  // namespace Tavrisk
