/*
 * Plays simulated fingers and the mouse wheel to five gesture recognisers at once and checks which
 * of them report, in which state and order. Watch hands a recogniser to the shared gesture host,
 * tied to one owner object, and adds a line such as "tap Ended" to a common list at each update. A
 * test moves fingers, lets time pass and compares the whole list, so a report from the wrong
 * recogniser fails it just as a missing one does. Settled also empties the list, so one test can
 * play several scenes in turn.
 */
#include "engine/input/gestures.h"

#include <algorithm>

#include "engine/input/touch_driver.h"
#include "support/engine_test.h"

namespace Tavrisk {
namespace {

using Reports = std::vector<std::string>;
constexpr Vec2 kMiddle{0.5f, 0.5f};

/// The recognisers set up as the fighter has them.
class GesturesTest : public EngineTest {
protected:
    GesturesTest() {
        doubleTap.tapsRequired = 2;
        doubleTap.thresholdSeconds = 0.15f;
        // A tap has to wait until both rivals have failed; without this the first half of a double
        // tap would be reported as a tap as well.
        tap.WaitForFailureOf(pinch);
        tap.WaitForFailureOf(doubleTap);
        longPress.minimumSeconds = 0.18f;
        shape.maximumPaths = 2;
        Watch(pinch, "pinch");
        Watch(doubleTap, "double");
        Watch(tap, "tap");
        Watch(longPress, "long");
        Watch(shape, "shape");
        // Each report carries only the change since the one before, so the running product is the
        // zoom of the whole gesture.
        pinch.updated.Add(nullptr, [this](auto&...) { zoom *= pinch.ScaleMultiplier(); });
    }

    void Watch(GestureRecognizer& recognizer, const std::string& name) {
        GestureHost::Shared().Add(recognizer, *owner);
        recognizer.updated.Add(nullptr, [this, name](const GestureRecognizer& gesture, const Touches& touches) {
            reports.push_back(fmt::format("{} {}", name, EnumName(gesture.State())));
            lastTouches = touches;
        });
    }

    Reports Settled() {
        // Well past the 0.15 s and 0.18 s thresholds, so a tap held back by the double tap has
        // been reported before the list is taken.
        Wait(1.2f);
        return std::exchange(reports, {});
    }

    Ref<Object> owner = CreateObject("Hub");
    TouchDriver fingers{*engine};
    PinchRecognizer pinch;
    TapRecognizer doubleTap;
    TapRecognizer tap;
    LongPressRecognizer longPress;
    ShapeRecognizer shape;
    Reports reports;
    Touches lastTouches;
    float zoom = 1;
};

TEST_F(GesturesTest, ATapComesOnlyAfterTheDoubleTapWindow) {
    fingers.Tap({0.25f, 0.5f});
    Wait(0.1f);
    EXPECT_EQ(reports, Reports{});
    // The first look, after 0.1 s, falls inside the 0.15 s window; the second, after 0.2 s, falls
    // behind it.
    Wait(0.1f);
    EXPECT_EQ(reports, Reports{"tap Ended"});
    EXPECT_EQ(lastTouches.at(0).position, Vec2(320, 360));
}

TEST_F(GesturesTest, TwoTapsAreADoubleTapOnlyWhenQuickAndNear) {
    fingers.DoubleTap(kMiddle);
    EXPECT_EQ(Settled(), Reports{"double Ended"});

    fingers.Tap(kMiddle);
    fingers.Tap({0.9f, 0.5f});
    EXPECT_EQ(Settled(), (Reports{"tap Ended", "tap Ended"}));

    fingers.Tap(kMiddle);
    Wait(0.25f);
    fingers.Tap(kMiddle);
    EXPECT_EQ(Settled(), (Reports{"tap Ended", "tap Ended"}));
}

TEST_F(GesturesTest, ALongPressReportsEveryFrameSurvivesDraggingAndIsNoTap) {
    const int finger = fingers.Press(kMiddle);
    ASSERT_TRUE(WaitUntil([&] { return !reports.empty(); }, 0.25f));
    Step();
    fingers.Move(finger, {0.9f, 0.9f});
    Step();
    // Move and lift arrive before the same frame, yet the press still reports one more Executing
    // for the move and then Ended.
    fingers.Move(finger, kMiddle);
    fingers.Release(finger);
    EXPECT_EQ(Settled(), (Reports{"long Began", "long Executing", "long Executing", "long Executing", "long Ended"}));
}

TEST_F(GesturesTest, AStrokeIsNeitherTapNorLongPress) {
    fingers.Swipe({0.3f, 0.5f}, {0.7f, 0.5f}, 0.3f);
    EXPECT_EQ(Settled(), Reports{});
}

TEST_F(GesturesTest, TwoFingersOrTheWheelPinch) {
    fingers.Press({0.4f, 0.5f});
    const int finger = fingers.Press({0.5f, 0.5f});
    Step();
    // The fingers start 0.1 apart and spread to 0.2, 0.3 and 0.4. The pinch begins at 0.2 and
    // scales from there: 0.3 / 0.2 * 0.4 / 0.3 = 2, not 4.
    for (const float x : {0.6f, 0.7f, 0.8f}) {
        fingers.Move(finger, {x, 0.5f});
        Step();
    }
    fingers.ReleaseAll();
    EXPECT_EQ(Settled(), (Reports{"pinch Began", "pinch Executing", "pinch Executing", "pinch Ended"}));
    EXPECT_NEAR(zoom, 2, 0.001f);

    // One notch of the wheel multiplies the zoom by 1.1, which takes 2 to 2.2.
    InputFeed::Wheel(1);
    Step();
    EXPECT_NEAR(zoom, 2.2f, 0.001f);
}

TEST_F(GesturesTest, ACrossOfTwoStrokesMatchesItsImage) {
    const ShapeImage ring{{0x3FFC, 0x7FFE, 0x781F, 0xF00F, 0xF007, 0xE003, 0xC003, 0xC003, 0xC003, 0xE003, 0xF007,
                           0xF00F, 0x781F, 0x7F3E, 0x3FFE, 0x3FFC},
                          0.05f};
    const ShapeImage cross{{0xF01F, 0xF81F, 0x7C3C, 0x3E7C, 0x1FF8, 0x0FF0, 0x07E0, 0x07E0, 0x0FF0, 0x1FF8, 0x3E7C,
                            0x7C3E, 0xF81F, 0xF00F, 0xE007, 0xE003},
                           0.03f};
    // The ring comes first, so taking the first image in the list would fail the last check.
    shape.images = {ring, cross};
    fingers.Swipe({0.3f, 0.3f}, {0.6f, 0.7f}, 0.2f);
    EXPECT_EQ(reports, Reports{});
    fingers.Swipe({0.6f, 0.3f}, {0.3f, 0.7f}, 0.2f);
    ASSERT_EQ(Settled(), Reports{"shape Ended"});
    EXPECT_EQ(*shape.MatchedImage(), cross);
}

TEST_F(GesturesTest, AThumbOnTheJoystickIsNoGestureAndHidesNoOtherFinger) {
    Spawn(R"({"extends": "ui_canvas", "children": {"Stick": {"extends": "ui_joystick"}}})");
    ASSERT_TRUE(fingers.Steer({1, 0}));
    EXPECT_EQ(Settled(), Reports{});

    fingers.Tap({0.7f, 0.7f});
    // The thumb is still on the stick here: it counts as over the interface but is left out of the
    // free touches, where only the tapping finger remains.
    EXPECT_TRUE(Input::IsPointerOverInterface());
    EXPECT_EQ(Input::FreeTouches().size(), 1U);
    EXPECT_EQ(Settled(), Reports{"tap Ended"});
}

TEST_F(GesturesTest, RecognisersLeaveWithTheirOwner) {
    owner->Destroy();
    Step();
    fingers.Tap(kMiddle);
    EXPECT_EQ(Settled(), Reports{});
}

}  // namespace
}  // namespace Tavrisk
