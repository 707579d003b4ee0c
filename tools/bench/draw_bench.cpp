#include <benchmark/benchmark.h>

#include "engine/content/content.h"
#include "engine/render/display.h"
#include "engine/render/lighting.h"

namespace Tavrisk {
namespace {

constexpr int kColumns = 5;
constexpr int kCharacters = 20;
constexpr float kSpacing = 2.2F;
constexpr int kWarmUpFrames = 5;

/// A fighter among cats of several kinds, all in view.
void FillArena(Content& content) {
    constexpr std::array kCats{"cat", "cat_blader", "cat_gunner", "cat", "cat_charger"};
    Instantiate("diorama_island");
    for (int i = 0; i < kCharacters; ++i) {
        const std::string kind = i == 0 ? "fighter" : kCats[i % kCats.size()];
        const std::string name = fmt::format("arena_actor_{}", i);
        content.Define(
            "templates",
            fmt::format(R"({{"{}": {{"extends": "diorama_actor", "with": {{"model": "{}"}}}}}})", name, kind));
        const Vec2 place = Vec2(i % kColumns - kColumns / 2, i / kColumns - 1) * kSpacing;
        Instantiate(name, {place.x, 0, place.y}, AroundAxis(kUp, 180));
    }
    Instantiate("fx_flame", Vec3(6, 0, 2));
    Instantiate("fx_aura", kZero);
}

/// One picture at 1280 x 720, finished, at the quality level given.
void DrawAtQuality(benchmark::State& state, int quality) {
    Content content(&Content::Shipped());
    Engine engine(content);
    Graphics::SetQualityLevel(quality);
    FillArena(content);
    OffscreenDisplay display;
    DrawStatistics drawn;
    for (int i = 0; i < kWarmUpFrames; ++i) {
        engine.Step();
        display.Draw();
    }
    for (auto _ : state) {
        engine.Step();
        drawn = display.Draw();
    }
    if (engine.ErrorCount() > 0) state.SkipWithError("the engine logged errors");
    state.counters["triangles"] = drawn.triangles;
    state.counters["drawCalls"] = drawn.drawCalls;
}

void Draw(benchmark::State& state) { DrawAtQuality(state, 1); }
void Quality(benchmark::State& state) { DrawAtQuality(state, static_cast<int>(state.range(0))); }

BENCHMARK(Draw)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(Quality)
    ->Arg(0)
    ->Arg(Graphics::kBestQuality)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace Tavrisk
