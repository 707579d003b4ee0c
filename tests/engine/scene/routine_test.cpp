/*
 * Checks coroutines and delayed calls run by a component, and then curves and paths. Each routine
 * adds to its probe's count between waits, so the final count tells how far it came. Amounts of
 * 100 mark places that must not be reached.
 */
#include "engine/scene/bezier_path.h"
#include "engine/scene/probe.h"

namespace Tavrisk {
namespace {

using Routines = ProbeTest;

// Never ends by itself, so its owner has to stop it. The parameters are values because a coroutine
// outlives the call that made it, and a reference could dangle.
Routine CountEvery(Ref<Probe> probe, Pause pause) {
    while (true) {
        probe->Add(1);
        co_await pause;
    }
}

Routine StopSelf(Ref<Probe> probe) {
    co_await NextFrame();
    probe->StopRoutine("self");
    probe->Add(1);
    co_await NextFrame();
    probe->Add(100);
}

Routine FailLater(Ref<Probe> probe) {
    co_await Frames(2);
    probe->Add(1);
    probe->partner->Add(1);
}

Routine Outer(Ref<Probe> probe) {
    co_await FailLater(probe);
    probe->Add(100);
}

TEST_F(Routines, RunToTheirFirstWaitAndFollowTheirClock) {
    const Ref<Probe> game = SpawnProbe();
    const Ref<Probe> real = SpawnProbe();
    game->StartRoutine(CountEvery(game, Seconds(0.5f)));
    real->StartRoutine(CountEvery(real, RealSeconds(0.5f)));
    EXPECT_EQ(game->count, 1);
    Wait(1);
    Clock::SetScale(0);
    Wait(1);
    // One at the start and one at each half second make 3. The pause then holds the game's routine
    // while the real one gets two more.
    EXPECT_EQ(game->count, 3);
    EXPECT_EQ(real->count, 5);
}

TEST_F(Routines, GoOnWhileDisabledAndEndWithDeactivation) {
    const Ref<Probe> a = SpawnProbe();
    a->StartRoutine(CountEvery(a, NextFrame()));
    a->SetEnabled(false);
    Step(2);
    a->Self().SetActive(false);
    a->Self().SetActive(true);
    Step(2);
    // One at the start and two while disabled. Activating the object again does not revive the
    // routine.
    EXPECT_EQ(a->count, 3);
}

TEST_F(Routines, OneThatStopsItselfRunsToItsNextWaitAndStopsItsNamesakes) {
    const Ref<Probe> a = SpawnProbe();
    a->StartRoutine(StopSelf(a), "self");
    a->StartRoutine(StopSelf(a), "self");
    Step(5);
    // The first to wake stops both, so the second never reaches its own Add, which would have made
    // 2.
    EXPECT_EQ(a->count, 1);
}

TEST_F(Routines, AFailureInAnInnerRoutineEndsTheOuterOne) {
    const Ref<Probe> a = SpawnProbe();
    a->StartRoutine(Outer(a));
    ExpectError("absent Probe");
    Step(5);
    // The inner routine counts once before it fails, and the 100 after the outer one's wait is
    // never added.
    EXPECT_EQ(a->count, 1);
}

TEST_F(Routines, DelayedCallsStackCancelByNameAndDieWithTheObject) {
    const Ref<Probe> a = SpawnProbe();
    int calls = 0;
    for (const char* name : {"kept", "kept", "dropped"}) a->CallAfter(0.1f, [&] { ++calls; }, name);
    a->CallAfter(1, [&] { calls += 100; });
    a->CancelCalls("dropped");
    a->Self().DestroyAfter(0.5f);
    Step(5);
    EXPECT_EQ(calls, 0);
    Wait(2);
    // Both calls named "kept" run, since a name does not replace an earlier call. The one due
    // after a second is lost with the object at 0.5.
    EXPECT_EQ(calls, 2);
}

using Paths = EngineTest;

TEST_F(Paths, CurvesEaseAndHoldTheirEnds) {
    const Curve ease = Curve::EaseInOut(0, 0, 2, 10);
    // A quarter of the way the ease is 3 * 0.25^2 - 2 * 0.25^3 = 0.15625, times 10.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 1.5625f);
    EXPECT_FLOAT_EQ(ease.Evaluate(3), 10);
    EXPECT_FLOAT_EQ(Curve::Linear(0, 0, 2, 10).Evaluate(0.5f), 2.5f);
}

TEST_F(Paths, ABezierPathIsTravelledByDistanceAndLoops) {
    const auto path = Spawn(R"({"BezierPath": {"points": [[0, 0, 0], [1, 0, 0], [4, 0, 0]]}})")->Get<BezierPath>();
    // The path runs straight along x for 4 metres, so a distance of 6 wraps to 2, or stops at 4
    // without looping.
    EXPECT_NEAR(path->PointAt(6).x, 2, 1e-3);
    EXPECT_NEAR(path->PointAt(6, false).x, 4, 1e-3);
    EXPECT_LT(Angle(path->RotationAt(2) * kForward, kRight), 0.1f);
}

}  // namespace
}  // namespace Tavrisk
