/*
 * Plays scripted touches on one peer of a two-peer room and checks that only the fighter owned by
 * that peer reacts. Both fighters' copies on peer 0 get counting handlers, so a gesture heard by
 * the wrong one would show up under its id. Afterwards the owned fighter is destroyed and a pinch
 * must leave the camera's size unchanged.
 */
#include "engine/input/touch_driver.h"
#include "game/player_gear/camera/camera_follow.h"
#include "game/player_gear/input/gesture_manager.h"
#include "game/player_gear/input/slash_gesture_recognizer.h"
#include "support/room_test.h"

namespace Tavrisk {
namespace {

using RemoteGesturesTest = RoomTest;

TEST_F(RemoteGesturesTest, OnlyTheOwnedFighterHearsTheStrokesTapsAndPinchesOfThisScreen) {
    Define("templates", R"({"listener": {"NetView": {}, "GestureManager": {}, "SlashGestureRecognizer": {}}})");
    OpenRoom(2);
    const int ids[] = {On(0).Instantiate("listener", kZero)->Get<NetView>()->Id(),
                       On(1).Instantiate("listener", kZero)->Get<NetView>()->Id()};
    Step(3);
    std::map<int, int> heard;
    for (const int id : ids) {
        // Takes whatever arguments an event passes, so one lambda serves both event types.
        const auto count = [&heard, id](auto&&...) { ++heard[id]; };
        CopyOn<GestureManager>(0, id)->OnTapDetected.Add(nullptr, count);
        CopyOn<SlashGestureRecognizer>(0, id)->Updated.Add(nullptr, count);
    }
    TouchDriver touch(Engine::Current());
    touch.Swipe({0.2f, 0.5f}, {0.6f, 0.5f}, 0.1f);
    touch.Tap(Vec2(0.6f, 0.5f));
    Wait(0.5f);
    // An id enters the map only with its first event, so the comparison also proves that the other
    // fighter heard nothing.
    EXPECT_EQ(heard, (std::map<int, int>{{ids[0], 2}}));

    // With its own fighter gone, this screen's pinches zoom nothing.
    CopyOn<NetView>(0, ids[0])->Self().Destroy();
    const Ref<CameraFollow> camera =
        Spawn(R"({"extends": "level_camera", "CameraFollow": {"enabled": true}})")->Get<CameraFollow>();
    Step();
    const float before = camera->currentOrthoSize;
    touch.Press({0.1f, 0.5f});
    const int moving = touch.Press({0.9f, 0.5f});
    // The second finger goes from 0.9 to 0.2 in ten moves of 0.07, closing the gap to the first
    // from 0.8 to 0.1.
    for (int step = 0; step <= 10; ++step) {
        touch.Move(moving, {0.9f - 0.07f * static_cast<float>(step), 0.5f});
        Step();
    }
    touch.ReleaseAll();
    Step(2);
    EXPECT_EQ(camera->currentOrthoSize, before);
}

}  // namespace
}  // namespace Tavrisk
