/*
 * Builds small scenes from JSON and checks the scripted parts of a level over time: zones, doors,
 * path followers, terrain, lights and bounces. Where events matter, a test hooks a letter to each
 * of them and compares the collected log, which shows both how often they fired and in what order.
 * Times and distances are chosen so that the expected place or moment can be worked out from the
 * speeds in the JSON.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/lighting.h"
#include "game/core/health.h"
#include "game/levels/mechanisms/door.h"
#include "game/levels/mechanisms/event_zone.h"
#include "game/levels/mechanisms/scripted_moves.h"
#include "game/levels/pickups/collectible_dropper.h"
#include "game/levels/scenery/ambient_effects.h"
#include "game/levels/scenery/infinite_terrain.h"
#include "support/engine_test.h"

namespace Tavrisk {
namespace {

class ScriptingTest : public EngineTest {
protected:
    // The handler writes to the fixture's log, so letters from several events, or several objects,
    // end up in one string in the order in which they fired.
    void Note(SceneEvent& event, char letter) {
        event.Add(nullptr, [this, letter] { log += letter; });
    }
    /// Takes an object into the zone at the origin, and out again.
    void PassThrough(Object& visitor) {
        // The zone is at the origin and x = 9 lies outside it. The steps at each place give the
        // physics time to report the entry and the exit.
        for (const float x : {0.0f, 9.0f}) {
            visitor.SetPosition({x, 0, 0});
            Step(3);
        }
    }

    std::string log;
};

TEST_F(ScriptingTest, AZoneFiltersByTagAndCountsEachDirectionOnce) {
    const Ref<EventZone> zone = Spawn(R"({"BoxCollider": {"isTrigger": true}, "EventZone": {}})")->Get<EventZone>();
    Note(zone->onZoneEnter, 'i');
    Note(zone->onZoneExit, 'o');
    const Ref<Object> player = Spawn(R"({"tag": "Player", "SphereCollider": {}})", Vec3(9, 0, 0));
    const Ref<Object> foe = Spawn(R"({"tag": "Foe", "SphereCollider": {}})", Vec3(9, 0, 0));
    // The foe has the wrong tag and the player's second pass comes after the zone has been used
    // up, so three passes leave a single "io".
    for (const Ref<Object>& visitor : {foe, player, player}) PassThrough(*visitor);
    EXPECT_EQ(log, "io");

    zone->triggerOnce = false;
    // With no tag set the zone lets the foe count as well. That adds the second "io", and the pass
    // after Disable adds nothing.
    zone->targetTag.clear();
    PassThrough(*foe);
    zone->Disable();
    PassThrough(*foe);
    EXPECT_EQ(log, "ioio");
}

TEST_F(ScriptingTest, AVehicleFallsAndDiesWithoutDrops) {
    Spawn(R"({"BoxCollider": {"isTrigger": true}, "EventZoneCarDeath": {}})");
    const Ref<Object> car =
        Spawn(R"({"tag": "CarCat", "SphereCollider": {}, "Health": {"startingHealth": 3}, "CollectibleDropper": {},
                                      "Animator": {"controller": "bridge_stone"}})",
              Vec3(9, 0, 0));
    // The car spends a step outside first, so that moving it to the origin is a real entry.
    Step();
    car->SetPosition(kZero);
    // Death comes between 1.4 and 1.7 seconds after the entry. The drop count is already 0 while
    // the car is still alive, so its death finds nothing to drop.
    Wait(1.4f);
    EXPECT_TRUE(car->Get<Animator>()->IsIn("Fall"));
    EXPECT_EQ(car->Get<CollectibleDropper>()->maxDropCount, 0);
    EXPECT_FALSE(car->Get<Health>()->isDead);
    Wait(0.3f);
    EXPECT_TRUE(car->Get<Health>()->isDead);
}

TEST_F(ScriptingTest, ADoorSignalsClosedAfterEveryMoveEvenOneOfNoLength) {
    const Ref<Door> door = Spawn(R"({"Door": {"door": "Leaf", "closedTransform": ".", "openedTransform": "Up",
                                              "openSpeed": 2, "toRotate": "Cog"},
        "children": {"Leaf": {}, "Up": {"position": [0, 4, 0]}, "Cog": {"BoxCollider": {}}}})")
                               ->Get<Door>();
    Note(door->onDoorOpened, 'o');
    Note(door->onDoorClosed, 'c');
    door->Open();
    // The leaf has 4 to go at speed 2: it is at 2 after one second and has arrived by 2.1.
    Wait(1);
    EXPECT_NEAR(door->door->Position().y, 2, 0.05f);
    Wait(1.1f);
    EXPECT_EQ(log, "oc");
    EXPECT_FALSE(door->toRotate->Get<BoxCollider>()->IsEnabled());

    // Both ends now lie at the origin, so the move has no length. It must still signal and put the
    // leaf, which stood at 4, in its place within one step.
    door->openedTransform->SetPosition(kZero);
    door->Close();
    Step();
    EXPECT_EQ(log, "occ");
    EXPECT_EQ(door->door->Position(), kZero);
    EXPECT_TRUE(door->toRotate->Get<BoxCollider>()->IsEnabled());
}

TEST_F(ScriptingTest, APathCompletesOnceAtItsLastTargetAndALoopNever) {
    const Ref<Object> path = Spawn(R"({"children": {"A": {"position": [2, 0, 0]}, "B": {"position": [2, 0, 2]},
        "Once": {"Body": {"isKinematic": true}, "PathFollower": {"targets": ["A", "B"], "speed": 2}},
        "Loop": {"Body": {"isKinematic": true}, "PathFollower": {"targets": ["A", "B"], "speed": 2, "loop": true}}}})");
    Note(path->Find("Once")->Get<PathFollower>()->onCompleted, 'o');
    Note(path->Find("Loop")->Get<PathFollower>()->onCompleted, 'l');
    // The way is 2 to A and 2 more to B, 2 seconds at speed 2. After 1.5 seconds 3 is covered and
    // nothing has fired. After 3 seconds the loop has gone 6, which is 2 back from B towards A, so
    // its z is near 0.
    Wait(1.5f);
    EXPECT_EQ(log, "");
    Wait(1.5f);
    EXPECT_EQ(log, "o");
    EXPECT_NEAR(path->Find("Once")->Position().z, 2, 0.01f);
    EXPECT_LT(path->Find("Loop")->Position().z, 0.5f);
}

TEST_F(ScriptingTest, TerrainBringsItsTilesRoundInOrderWithoutGaps) {
    Define("templates", R"({"a": {}, "b": {}, "c": {}})");
    const Ref<InfiniteTerrain> terrain =
        Spawn(R"({"InfiniteTerrain": {"templates": ["a", "b", "c"], "direction": "Z", "scaleZ": 10, "speed": -10}})")
            ->Get<InfiniteTerrain>();
    // Two seconds at -10 shift the row by 20, two tiles of 10: a b c a b becomes c a b c a.
    Wait(2);
    for (const Ref<Object>& tile : terrain->queue) {
        // Names are one letter long, so the length of the log is the index of the tile, as long as
        // the name is added after the check.
        EXPECT_NEAR(tile->Position().z, 10.0f * static_cast<float>(log.size()), 0.2f);
        log += tile->Name();
    }
    EXPECT_EQ(log, "cabca");
    // The terrain and its five tiles make six, so no tile that has passed is left behind.
    EXPECT_EQ(RootObjects().size(), 6U);
}

TEST_F(ScriptingTest, AFlickeringLightDimsFromItsFirstBrightnessAndNoFurther) {
    const Ref<Light> light =
        Spawn(R"({"Light": {"intensity": 2}, "LightningFlash": {"light": ".", "threshold": 1}})")->Get<Light>();
    Wait(3);
    // Many flashes fit into the wait. If each dimmed the light from its current value instead of
    // from the first 2, it would sink below 1.4.
    EXPECT_FLOAT_EQ(light->intensity, 1.4f);
}

TEST_F(ScriptingTest, RepeatedBouncesComeBackToTheRestingScale) {
    const Ref<Bouncer> bouncer = Spawn(R"({"scale": 1.5, "Bouncer": {}})")->Get<Bouncer>();
    bouncer->Play();
    Step(5);
    // The second bounce starts while the first still has the object enlarged. The scale of 3 is
    // twice the resting 1.5, so the resting scale was not taken again from the enlarged object.
    bouncer->Play();
    EXPECT_EQ(bouncer->Self().LocalScale(), Vec3(3));
    Wait(3);
    EXPECT_EQ(bouncer->Self().LocalScale(), Vec3(1.5f));
}

}  // namespace
}  // namespace Tavrisk
