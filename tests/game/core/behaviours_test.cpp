/*
 * Exercises small scene helpers one at a time: timers and event counters, the activation of chunks
 * around the camera, see-through walls and a few geometry functions. Objects are built from inline
 * JSON or in code, time is stepped, and the outcome is read from the objects themselves. An
 * EventBuffer acts as the counter wherever an event has to be observed.
 */
#include "game/core/behaviours/scenery.h"
#include "game/core/behaviours/timers.h"
#include "game/core/utils.h"
#include "game/player_gear/camera/camera_follow.h"
#include "support/engine_test.h"

namespace Tavrisk {
namespace {

using BehavioursTest = EngineTest;

TEST_F(BehavioursTest, TimersRaiseTheirEventsAsOftenAsAsked) {
    // Each text stops right after the event's name; the loop adds the handler list and the closing
    // brackets. In 1.05 seconds a looping 0.3 second timer fires three times, at about 0.3, 0.6
    // and 0.9. A delay fires once per trigger, so two triggers give 2, starting on awake adds one,
    // and playOnce holds it to 1.
    const std::pair<std::string, int> cases[] = {
        {R"("Timeout": {"timer": 0.3, "onTimerEnd")", 3},
        {R"("Timeout": {"timer": 0.3, "loop": false, "onTimerEnd")", 1},
        {R"("EventDelay": {"delayInSeconds": 0.3, "onDelayEnd")", 2},
        {R"("EventDelay": {"delayInSeconds": 0.3, "triggerOnAwake": true, "onDelayEnd")", 3},
        {R"("EventDelay": {"delayInSeconds": 0.3, "playOnce": true, "onDelayEnd")", 1},
        {R"("Health": {}, "HealthChecker": {"healthTarget": 5, "onHealthReached")", 1},
    };
    for (const auto& [timer, expected] : cases) {
        const Ref<Object> object = Spawn(R"({"EventBuffer": {}, )" + timer + R"(: [[".", "EventBuffer.Notify"]]}})");
        object->Broadcast("Trigger");
        object->Broadcast("Trigger");
        Wait(1.05f);
        EXPECT_EQ(object->Get<EventBuffer>()->notificationCount, expected) << timer;
    }
}

TEST_F(BehavioursTest, WatchersOfOneCountAllFireEvenWhenTheFirstResetsIt) {
    const Ref<Object> object = Spawn(R"({"children": {"Lamp": {"active": false}}, "EventBuffer": {"watchers": [
        {"count": 2, "onCount": [[".", "EventBuffer.Reset"]]}, {"count": 2, "onCount": [["Lamp", "SetActive", true]]}]}})");
    object->Get<EventBuffer>()->Notify();
    EXPECT_FALSE(object->Find("Lamp")->IsActive());
    // The second notification brings both watchers to their count. The first sets the count back
    // to 0, yet the second must still fire and light the lamp.
    object->Get<EventBuffer>()->Notify();
    EXPECT_TRUE(object->Find("Lamp")->IsActive());
}

TEST_F(BehavioursTest, OnlyChunksNearTheCamerasFocusStayActive) {
    // The follow component is there but disabled, so it does not move the camera from this place.
    Spawn(R"({"Camera": {}})", {0, 20, -29})->Add<CameraFollow>()->SetEnabled(false);
    // Near is 19.9 units to the side and 80 up, so height does not count against it. Edge, at
    // exactly 20, is already too far.
    const Ref<Object> chunks = Spawn(
        R"({"AutoActivator": {}, "children": {"Near": {"position": [19.9, 80, 0]}, "Edge": {"position": [0, 0, 20]}}})");
    Step();
    EXPECT_TRUE(chunks->Find("Near")->IsActive());
    EXPECT_FALSE(chunks->Find("Edge")->IsActive());
}

TEST_F(BehavioursTest, AnOccluderTurnsOpaqueSoonAfterTheLastCall) {
    const Ref<Renderer> wall = Spawn(R"({"Model": {}})")->Get<Renderer>();
    wall->Self().Add<AutoTransparent>();
    // A call in every frame must hold the alpha at 0.3, neither sinking further nor flickering
    // back.
    for (int frame = 0; frame < 20; ++frame) {
        wall->Get<AutoTransparent>()->BeTransparent();
        Step();
    }
    EXPECT_FLOAT_EQ(wall->GetAlpha(), 0.3f);
    Wait(0.15f);
    EXPECT_EQ(wall->GetAlpha(), 1);
    EXPECT_FALSE(wall->material.transparent);
    // The component removes itself once the wall is opaque again.
    EXPECT_FALSE(wall->Get<AutoTransparent>());
}

TEST_F(BehavioursTest, APointIsVisibleInsideTheViewFromTheCamerasOwnPlaneOnwards) {
    Spawn(R"({"Camera": {}})", kZero);
    Step();
    EXPECT_TRUE(Utils::IsPositionVisible({0, 0, 10}));
    EXPECT_TRUE(Utils::IsPositionVisible(kZero)) << "a depth of 0 counts";
    EXPECT_FALSE(Utils::IsPositionVisible({0, 0, -10}));
    EXPECT_FALSE(Utils::IsPositionVisible({100, 0, 10}));
}

TEST_F(BehavioursTest, AnglesArePositiveToTheRightAndPathsStartWithASlash) {
    EXPECT_NEAR(Utils::GetAngle(kForward, kRight), 90, 0.01f);
    EXPECT_NEAR(Utils::GetAngle(kForward, -kRight), -90, 0.01f);
    // Straight behind gives plus 180, not minus 180.
    EXPECT_NEAR(Utils::GetAngle(kForward, -kForward), 180, 0.01f);
    EXPECT_EQ(Utils::GetObjectPath(*CreateObject("B", CreateObject("A"))), "/A/B");
}

}  // namespace
}  // namespace Tavrisk
