/*
 * Follows objects and components from creation to destruction, along with events, handles, scenes,
 * the clock and parenting. Probes write each life cycle hook into a diary shared by the engine,
 * and a test compares the words since the last reading. Reading empties the diary, so some tests
 * read it once just to discard the words of their setup. Hooks that are deferred appear after the
 * next Step.
 */
#include "engine/scene/probe.h"

namespace Tavrisk {
namespace {

using Life = ProbeTest;
// The partner is given by name and refers to the child, so it can be resolved only once the whole
// family exists.
constexpr const char* kFamily = R"({"tag": "Kin", "Probe": {"partner": "b"}, "children": {"b": {"Probe": {}}}})";

TEST_F(Life, CreationHooksPrecedeEnableHooksAndStartIsDeferred) {
    const Ref<Object> a = Spawn(kFamily, {.name = "a"});
    EXPECT_EQ(ReadDiary(), "a:create b:create a:enable b:enable ");
    EXPECT_EQ(a->Get<Probe>()->partner, a->Find("b")->Get<Probe>());
    Step();
    EXPECT_EQ(ReadDiary(), "a:start b:start ");
}

TEST_F(Life, ADisabledComponentStartsWhenFirstEnabledAndAnInactiveObjectWaitsToBeCreated) {
    const Ref<Object> a = Spawn(R"({"active": false, "Probe": {"enabled": false}})", {.name = "a"});
    Step();
    a->SetActive(true);
    Step();
    EXPECT_EQ(ReadDiary(), "a:create ");
    // The component starts in the first round. Enabling it again in the third calls the enable
    // hook but not the start hook.
    for (const bool enabled : {true, false, true}) {
        a->Get<Probe>()->SetEnabled(enabled);
        Step();
    }
    EXPECT_EQ(ReadDiary(), "a:enable a:start a:disable a:enable ");
}

TEST_F(Life, AListenerThatFailsIsNamedAndStopsNeitherTheOthersNorTheRaiser) {
    const Ref<Probe> a = SpawnProbe("a");
    const Ref<Probe> b = SpawnProbe("b");
    Event<> event;
    // This probe has no partner, so the call goes through an absent handle and throws.
    event.Add(a.Pointer(), [a] { a->partner->Add(1); });
    event.Add(b.Pointer(), [b] { b->Add(1); });
    ExpectError("a Probe");
    EXPECT_NO_THROW(event());
    EXPECT_EQ(b->count, 1);
}

TEST_F(Life, DestructionIsDeferredCascadesAndLeavesHandlesAbsent) {
    const Ref<Object> a = Spawn(kFamily, {.name = "a"});
    const Ref<Probe> b = a->Get<Probe>()->partner;
    Step();
    ReadDiary();
    a->Destroy();
    // A second request in the same frame must not run the hooks twice.
    a->Destroy();
    EXPECT_TRUE(b);
    // Searches skip the doomed object at once, although handles to it hold until the next step.
    EXPECT_FALSE(FindWithTag("Kin"));
    Step();
    EXPECT_EQ(ReadDiary(), "a:disable a:destroy b:disable b:destroy ");
    Spawn(kFamily);  // Takes the freed slots.
    // A handle that knew no more than its slot would now lead to the new family.
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(Life, GoingThroughAnAbsentHandleIsLoggedAndTheFrameGoesOn) {
    const Ref<Probe> a = SpawnProbe("a");
    const Ref<Probe> b = SpawnProbe("b");
    a->eachFrame = [&] { a->partner->Add(1); };
    b->eachFrame = [&] { b->Add(1); };
    ExpectError("a Probe: went through an absent Probe");
    Step();
    EXPECT_EQ(b->count, 1);
}

TEST_F(Life, TheLastSceneRequestWinsAndKeptObjectsOutliveIt) {
    Define("scenes", R"({"one": {"children": {"x": {"Probe": {}}}},
                         "two": {"children": {"y": {"Probe": {"partner": "z"}}, "z": {"Probe": {}}}}})");
    const Ref<Probe> kept = SpawnProbe("kept");
    kept->Self().KeepAcrossScenes();
    SpawnProbe("lost");
    Step();
    ReadDiary();
    engine->LoadScene("one");
    // The first request is replaced before it is carried out, so "x" never appears in the diary.
    Open("two");
    EXPECT_EQ(ReadDiary(), "lost:disable lost:destroy y:create z:create y:enable z:enable y:start z:start ");
    EXPECT_TRUE(kept);
    ExpectError("no scene");
    // A scene is asked for by name, so a path to an existing one is refused and the current scene
    // stays.
    Open("../scenes/one");
    EXPECT_EQ(engine->SceneName(), "two");
}

TEST_F(Life, PauseStopsPhysicsButNotFrames) {
    const Ref<Probe> a = SpawnProbe();
    a->eachFrame = [&] { a->Add(1); };
    Step(61);
    EXPECT_EQ(a->physicsSteps, 50);
    Clock::SetScale(0);
    // A step length of 0 must not hang the frame, as no amount of such steps would catch up with
    // the clock.
    Clock::SetPhysicsStep(0);
    Step(60);
    EXPECT_EQ(a->physicsSteps, 50);
    EXPECT_EQ(a->count, 121);
}

TEST_F(Life, ReparentingKeepsTheWorldPoseAndScaleZeroIsLegal) {
    const Ref<Object> parent = Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    const Ref<Object> child = Spawn(R"({"position": [3, 0, 0]})");
    child->SetParent(parent);
    // The child is two metres to the parent's right. Undoing the quarter turn makes that forward,
    // and the scale of 2 halves it to 1.
    EXPECT_TRUE(Near(child->LocalPosition(), kForward));
    EXPECT_TRUE(Near(child->Forward(), kForward));
    child->SetForward(kZero);
    EXPECT_TRUE(Near(child->Forward(), kForward));
    parent->SetLocalScale(kZero);
    child->SetPosition(kOne);
    // Under a scale of 0 every local position falls onto the parent, so the child lands at (1, 0,
    // 0) whatever was asked for.
    EXPECT_TRUE(Near(child->Position(), kRight));
}

TEST_F(Life, EventsDispatchOverASnapshotAndDropDeadListeners) {
    const Ref<Probe> a = SpawnProbe("a");
    const Ref<Probe> b = SpawnProbe("b");
    Event<int> event;
    event.Add(a.Pointer(), [&](int) { event.Remove(b.Pointer(), &Probe::Add); });
    event.Add(b.Pointer(), &Probe::Add);
    event.Add(b.Pointer(), &Probe::Add);
    event(1);
    // The removal happens during the call, which still reaches both entries of b. It takes away
    // one of the two, so one is left.
    EXPECT_EQ(b->count, 2);
    a->Self().Destroy();
    Step();
    event(10);
    event(100);
    // With a gone nothing more is removed: 2 + 10 + 100. Had its listener lived on, the event of
    // 10 would have removed the last entry and left 12.
    EXPECT_EQ(b->count, 112);
}

}  // namespace
}  // namespace Tavrisk
