#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/content/content.h"

namespace Tavrisk {
namespace {

/// A frame of nothing but cats that walk, strike and reel out of step with each other.
void Animate(benchmark::State& state) {
    constexpr std::int64_t kFramesPerRound = 120;
    Content content(&Content::Shipped());
    content.Define("templates", R"({"dancer": {"Model": {"model": "cat"}, "Animator": {"controller": "cat"}}})");
    Engine engine(content);
    std::vector<Ref<Animator>> cats;
    cats.reserve(state.range(0));
    for (int index = 0; index < state.range(0); ++index) cats.push_back(Instantiate("dancer")->Get<Animator>());
    for ([[maybe_unused]] auto frame : state) {
        std::int64_t beat = Clock::Frame();
        for (const Ref<Animator>& cat : cats) {
            beat = (beat + 1) % kFramesPerRound;
            if (beat == 0) cat->SetTrigger("Attack1");
            if (beat == kFramesPerRound / 2) cat->CrossFade("hit", 0.2f);
        }
        engine.Step();
    }
}
BENCHMARK(Animate)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tavrisk
