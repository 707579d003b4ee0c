/*
 * Feeds raw touch, mouse and key reports into InputFeed and checks what Input shows frame by
 * frame. Reports are queued between frames and a Step makes the next state visible, so several
 * reports fed together may need several steps to come out.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace Tavrisk {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, AFlickBetweenTwoFramesStillShowsEveryPhase) {
    InputFeed::TouchDown(7, {10, 10});
    InputFeed::TouchMove(7, {50, 10});
    InputFeed::TouchUp(7, {90, 10});

    // The point at 50 is skipped: the moves before the lift merge into one Moved frame at the last
    // position, while Began keeps the place of the press.
    const std::pair<TouchPhase, float> frames[] = {
        {TouchPhase::Began, 10}, {TouchPhase::Moved, 90}, {TouchPhase::Ended, 90}};
    for (const auto& [phase, x] : frames) {
        Step();
        ASSERT_EQ(Input::AllTouches().size(), 1U);
        EXPECT_EQ(Input::AllTouches()[0].phase, phase);
        EXPECT_EQ(Input::AllTouches()[0].position.x, x);
    }
    Step();
    EXPECT_TRUE(Input::AllTouches().empty());
}

TEST_F(InputTest, QuickTapsAtOnePlaceAreCounted) {
    const auto tap = [&](Vec2 position) {
        InputFeed::Mouse(MouseButton::Left, true, position);
        InputFeed::Mouse(MouseButton::Left, false, position);
        // Press and release take a frame each, so after two steps the touch is in its last frame
        // and can still be read.
        Step(2);
        return Input::AllTouches().at(0).tapCount;
    };
    EXPECT_EQ(tap({100, 100}), 1);
    EXPECT_EQ(tap({105, 100}), 2);
    EXPECT_EQ(tap({600, 100}), 1);
    // The place stays the same as for the tap before, so only the pause can set the count back to
    // 1.
    Wait(0.5f);
    EXPECT_EQ(tap({600, 100}), 1);
}

TEST_F(InputTest, StrayReportsAreIgnoredAndALostLiftCancels) {
    InputFeed::TouchMove(1, {5, 5});
    InputFeed::TouchUp(1, {5, 5});
    Step();
    EXPECT_TRUE(Input::AllTouches().empty());

    InputFeed::TouchDown(1, {5, 5});
    InputFeed::TouchDown(1, {9, 9});
    // A second press of a finger that is still down means its lift was lost. The first frame
    // begins the touch at 5, the second cancels it, and the third starts a new one at 9.
    Step(2);
    EXPECT_EQ(Input::AllTouches().at(0).phase, TouchPhase::Cancelled);
    Step();
    ASSERT_EQ(Input::AllTouches().size(), 1U);
    EXPECT_EQ(Input::AllTouches()[0].startPosition, Vec2(9, 9));
}

TEST_F(InputTest, KeysArePressedOnceAndLetGoWithTheFocus) {
    InputFeed::Key("d", true);
    InputFeed::Mouse(MouseButton::Right, true, {10, 10});
    Step();
    EXPECT_TRUE(Input::KeyPressed("d"));
    EXPECT_TRUE(Input::AllTouches().empty());

    // A repeated report for a key already held is not a new press, though the axis stays at 1.
    InputFeed::Key("d", true);
    InputFeed::MouseMove({40, 10});
    Step();
    EXPECT_FALSE(Input::KeyPressed("d"));
    EXPECT_EQ(Input::Axis("Horizontal"), 1);
    // The pointer went from 10 to 40, and 30 pixels give 3 on the axis.
    EXPECT_FLOAT_EQ(Input::Axis("Mouse X"), 3);

    InputFeed::ReleaseAll();
    Step();
    EXPECT_TRUE(Input::KeyReleased("d"));
    EXPECT_FALSE(Input::MouseHeld(MouseButton::Right));
    EXPECT_EQ(Input::Axis("Mouse X"), 0);
}

}  // namespace
}  // namespace Tavrisk
