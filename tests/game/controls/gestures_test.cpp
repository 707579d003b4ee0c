/*
 * Sends strokes, taps and pinches through a touch driver and checks what the recognizers make of
 * them. Points are fractions of the screen, with y growing upwards. Draw moves a finger by one
 * point per frame, so the distance between points sets its speed. Note adds a word to one shared
 * string for each event, which lets a test compare the number and order of several gestures at
 * once.
 */
#include "engine/input/touch_driver.h"
#include "game/player_gear/camera/camera_follow.h"
#include "game/player_gear/input/gesture_manager.h"
#include "game/player_gear/input/input_helper.h"
#include "game/player_gear/input/slash_gesture_recognizer.h"
#include "support/engine_test.h"

namespace Tavrisk {
namespace {

using Stroke = SlashGestureRecognizer::SLASH_TYPE;

class GesturesTest : public EngineTest {
protected:
    GesturesTest() {
        player = Spawn(R"({"tag": "Player", "GestureManager": {}, "SlashGestureRecognizer": {}, "InputHelper": {}})");
        Step();
    }

    /// One finger visits the points, one in each frame.
    void Draw(const std::vector<Vec2>& points) {
        // The finger goes down on the first point and spends a frame there before it moves on. The
        // steps after the release let the recognizers finish before a result is read.
        const int finger = touch.Press(points.front());
        for (Vec2 point : points) {
            touch.Move(finger, point);
            Step();
        }
        touch.Release(finger);
        Step(2);
    }
    // The handler takes and drops whatever arguments the event passes, so events of different
    // types can be noted. The word is copied into it because it is called long after this returns.
    template <class Source>
    void Note(Source& event, const std::string& word) {
        event.Add(nullptr, [this, word](auto&&...) { heard += word; });
    }

    Ref<Object> player;
    TouchDriver touch{*engine};
    std::string heard;
};

TEST_F(GesturesTest, StrokesAreToldByLengthAndDirectionAndSplitAtSlowTurns) {
    using enum Stroke;
    // A straight 0.25 is a stroke, while 0.1 left followed by a short slanted leg is none. In the
    // fourth case the finger covers only 0.02 in the frame at the corner, which splits the path
    // into two strokes; in the fifth it turns at 0.15 per frame and the path stays one.
    const struct {
        std::vector<Vec2> points;
        std::vector<Stroke> strokes;
    } cases[] = {
        {{{0.3f, 0.5f}, {0.4f, 0.5f}, {0.55f, 0.5f}}, {RIGHT}},
        {{{0.5f, 0.3f}, {0.5f, 0.4f}, {0.5f, 0.55f}}, {UP}},
        {{{0.5f, 0.5f}, {0.4f, 0.5f}, {0.32f, 0.35f}}, {}},
        {{{0.3f, 0.8f}, {0.4f, 0.8f}, {0.6f, 0.8f}, {0.6f, 0.78f}, {0.6f, 0.5f}}, {RIGHT, DOWN}},
        {{{0.6f, 0.8f}, {0.5f, 0.8f}, {0.3f, 0.8f}, {0.3f, 0.65f}, {0.3f, 0.5f}}, {LEFT}},
    };
    std::vector<Stroke> seen;
    player->Get<SlashGestureRecognizer>()->Updated.Add(nullptr, [&](Stroke stroke) { seen.push_back(stroke); });
    for (const auto& [points, strokes] : cases) {
        seen.clear();
        Draw(points);
        EXPECT_EQ(seen, strokes);
    }
    // An exact diagonal lies equally near two directions, and the vertical one wins.
    EXPECT_EQ(SlashGestureRecognizer::ClosestDirection({1, 1}), UP);
    EXPECT_EQ(SlashGestureRecognizer::ClosestDirection({-1, -1}), DOWN);
}

TEST_F(GesturesTest, ADoubleTapOrALongPressIsNoTap) {
    Note(player->Get<GestureManager>()->OnTapDetected, "tap ");
    Note(player->Get<InputHelper>()->OnSingleTap, "single ");
    Note(player->Get<InputHelper>()->OnDoubleTap, "double ");
    // This event is raised in more than one state of the gesture; counting only the end gives one
    // word per press.
    player->Get<GestureManager>()->LongPressed.Add(nullptr, [&](const GestureRecognizer& gesture, const Touches&) {
        if (gesture.State() == GestureState::Ended) heard += "long ";
    });
    touch.Tap(Vec2(0.5f));
    // The pauses keep a tap from being joined to the gesture after it.
    Wait(1);
    touch.DoubleTap(Vec2(0.5f));
    Wait(1);
    touch.Hold(Vec2(0.5f), 0.3f);
    Wait(1);
    EXPECT_EQ(heard, "tap single double long ");
}

TEST_F(GesturesTest, DrawnShapesAreNamed) {
    player->Get<GestureManager>()->OnShapeDetected.Add(nullptr, [&](const std::string& name) { heard = name; });
    // Goes round (0.5, 0.5) with radius 0.2, from the top at (0.5, 0.7). Twenty steps of a tenth
    // of pi make a full turn, so the last point meets the first.
    std::vector<Vec2> loop;
    for (int step = 0; step <= 20; ++step)
        loop.push_back(0.5f + 0.2f * Vec2(std::sin(step * kPi / 10), std::cos(step * kPi / 10)));
    Draw(loop);
    EXPECT_EQ(heard, "Circle");
    Wait(1);
    // No long pause between these two strokes: they have to be taken together as one shape.
    Draw({{0.3f, 0.7f}, {0.5f, 0.5f}, {0.7f, 0.3f}});
    Draw({{0.7f, 0.7f}, {0.5f, 0.5f}, {0.3f, 0.3f}});
    Wait(1);
    EXPECT_EQ(heard, "X");
}

TEST_F(GesturesTest, PinchingZoomsBetweenTheCamerasBounds) {
    const Ref<CameraFollow> camera =
        Spawn(R"({"extends": "level_camera", "CameraFollow": {"enabled": true}})")->Get<CameraFollow>();
    // One finger rests at 0.1 while the other moves, so going from 0.9 to 0.2 shrinks the gap from
    // 0.8 to 0.1. The camera keeps its size between calls, and each pinch starts from where the
    // last one ended.
    const auto pinch = [&](float from, float to) {
        const int still = touch.Press({0.1f, 0.5f});
        std::vector<Vec2> points;
        for (int step = 0; step <= 10; ++step) points.emplace_back(Lerp(from, to, float(step) / 10), 0.5f);
        Draw(points);
        touch.Release(still);
        Step(2);
        return camera->currentOrthoSize;
    };
    EXPECT_EQ(pinch(0.9f, 0.2f), 42);
    EXPECT_EQ(pinch(0.2f, 0.9f), 30);
    // Bounds the wrong way round: below the least size it is the least, anything else is the greatest.
    camera->minCamOrthoSize = 50;
    camera->maxCamOrthoSize = 20;
    // Spreading the fingers takes the size down from 30, below the least of 50, so it becomes 50.
    // Closing them then takes it above 50, and it becomes the greatest, 20.
    EXPECT_EQ(pinch(0.2f, 0.9f), 50);
    EXPECT_EQ(pinch(0.9f, 0.2f), 20);
    camera->allowZoom = false;
    EXPECT_EQ(pinch(0.2f, 0.9f), 20);
}

TEST_F(GesturesTest, AnElementTellsSingleFromDoublePresses) {
    const Ref<TapEventManager> pad =
        Spawn(R"({"extends": "ui_canvas", "children": {"Pad": {"extends": "ui_fill", "TapEventManager": {}}}})")
            ->GetBelow<TapEventManager>();
    Note(pad->OnSingleTap, "single ");
    Note(pad->OnDoubleTap, "double ");
    // Each pause follows its tap. Only 0.02 s lies between the first two, which makes them a
    // double; the third and fourth stand alone.
    for (const float pause : {0.02f, 0.3f, 0.3f, 0.3f}) {
        touch.Tap(Vec2(0.5f));
        Wait(pause);
    }
    EXPECT_EQ(heard, "double single single ");
}

}  // namespace
}  // namespace Tavrisk
