/*
 * Times two engine workloads: frames with a crowd of agents after a moving point, and a path
 * search through freshly built rooms. Both start an Engine and then fill its scene with AddBox.
 * Chase keeps one Engine for all its iterations, while NavigationMesh makes one in each, so there
 * the setup counts towards the time.
 */
#include <benchmark/benchmark.h>

#include "engine/content/content.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace Tavrisk {
namespace {

Ref<Object> AddBox(Vec3 center, Vec3 size, int layer) {
    const Ref<Object> box = CreateObject("Box");
    box->SetPosition(center);
    box->SetLayer(layer);
    box->Add<BoxCollider>()->size = size;
    return box;
}

// Successive indices turn by 137.5 degrees and move out with the square root, which spreads the
// crowd evenly without overlaps at the centre. Index 0 stands 1 from the middle, index 3 stands 2
// away at 412.5 degrees, and index 399 stands 20 away, still on the floor that reaches 30 each
// way.
Ref<NavAgent> AddChaser(int index) {
    constexpr float kGoldenAngle = 137.5f;
    const auto turn = static_cast<float>(index);
    const Ref<Object> chaser = CreateObject("Chaser");
    chaser->SetPosition(AroundAxis(kUp, kGoldenAngle * turn) * kForward * std::sqrt(turn + 1));
    chaser->Add<Body>();
    chaser->Add<CapsuleCollider>()->center = kUp;
    const Ref<Collider> reach = chaser->Add<SphereCollider>();
    reach->center = kUp;
    reach->radius = 0.8f;
    reach->isTrigger = true;
    return chaser->Add<NavAgent>();
}

/// A frame of the engine alone, with characters (agent, body, capsule, trigger) that chase a point and plan every
/// frame.
void Chase(benchmark::State& state) {
    constexpr int kWarmUpFrames = 300;
    Engine engine(Content::Shipped());
    AddBox({0, -0.5f, 0}, {60, 1, 60}, kFloorLayer);
    std::vector<Ref<NavAgent>> chasers;
    chasers.reserve(state.range(0));
    for (int index = 0; index < state.range(0); ++index) chasers.push_back(AddChaser(index));
    const auto step = [&] {
        // The point circles at radius 4, 30 degrees per unit of clock time, so the destination
        // keeps changing and old paths do not stay valid.
        const Vec3 target = AroundAxis(kUp, Clock::Time() * 30) * Vec3(0, 0, 4);
        for (const Ref<NavAgent>& chaser : chasers) chaser->SetDestination(target);
        engine.Step();
    };
    // These frames run before the state loop and are not timed.
    for (int frame = 0; frame < kWarmUpFrames; ++frame) step();
    for ([[maybe_unused]] auto frame : state) step();
}
BENCHMARK(Chase)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

/// Building the mesh of ten walled rooms with props and ramps, 250 m in all, and finding the way through them.
void NavigationMesh(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        Engine engine(Content::Shipped());
        for (int room = 0; room < 10; ++room) {
            const Vec3 at = Vec3(0, 1, 25) * static_cast<float>(room);
            AddBox(at - kUp, {22, 2, 20}, kFloorLayer);
            // Floors are 20 long and 25 apart, each 1 higher than the last. The ramp fills the gap
            // of 5, rising 1 in 5; its length of 5.3 exceeds the slope's 5.1, so the ends overlap
            // the floors.
            AddBox(at + Vec3(0, 0, 12.6f), {5, 1, 5.3f}, kFloorLayer)->SetForward({0, 1, 5});
            for (const float side : {-11.0f, 11.0f}) AddBox(at + Vec3(side, 1, 0), {1, 2, 20}, kWallLayer);
            for (int prop = 0; prop < 12; ++prop)
                AddBox(at + AroundAxis(kUp, static_cast<float>(prop) * 30) * Vec3(0, 0.5f, 7), kOne, 0);
        }
        // The goal is the middle of the last room, 9 * (0, 1, 25), so a complete path has to cross
        // all nine ramps between rooms.
        if (!Navigation::FindPath(kZero, {0, 9, 225}).complete) state.SkipWithError("the rooms are not joined");
    }
}
BENCHMARK(NavigationMesh)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tavrisk
