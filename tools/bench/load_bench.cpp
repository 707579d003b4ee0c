#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "engine/navigation/navigation.h"
#include "playtest/playthrough.h"

namespace Tavrisk {
namespace {

int CountObjects(const Value& object) {
    int count = 1;
    for (const auto& [name, child] : object["children"].Entries()) count += CountObjects(child);
    return count;
}

/// The level scenes, the one with the most objects first.
std::vector<std::string> LevelsBySize() {
    const Content& content = Content::Shipped();
    std::multimap<int, std::string, std::greater<>> sizes;
    for (const std::string& name : content.Names("levels"))
        sizes.emplace(CountObjects(content.SceneDefinition(name)), name);
    std::vector<std::string> names;
    for (const auto& [size, name] : sizes) names.push_back(name);
    return names;
}

/// The scene's first frame, and a query that makes it build its navigation mesh.
void Open(Playthrough& game, const std::string& scene) {
    game.GetEngine().LoadScene(scene);
    game.Step();
    benchmark::DoNotOptimize(Navigation::FindPath(kZero, RootObjects().back()->Position()));
}

double ResidentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(getpagesize()) / (1024 * 1024);
}

/// The largest level, from laying out its rooms to its navigation mesh.
void Load(benchmark::State& state) {
    const std::vector<std::string> levels = LevelsBySize();
    Playthrough game({.scene = levels.back()});
    for ([[maybe_unused]] auto load : state) {
        Open(game, levels.front());
        // Another level in between, or the layout would be remembered.
        state.PauseTiming();
        Open(game, levels.back());
        state.ResumeTiming();
    }
    state.SetLabel(levels.front());
    if (game.Errors() > 0) state.SkipWithError("the game logged errors");
}
BENCHMARK(Load)->Iterations(10)->Unit(benchmark::kMillisecond);

/// How much the process grows over 200 loads of the largest levels, after it has seen each once.
void Reload(benchmark::State& state) {
    constexpr std::size_t kVariety = 10;
    std::vector<std::string> levels = LevelsBySize();
    levels.resize(std::min(levels.size(), kVariety));
    Playthrough game({.scene = levels.front()});
    std::size_t next = 0;
    const auto visit = [&] {
        Open(game, levels[next++ % levels.size()]);
        game.Wait(2);
    };
    while (next < levels.size()) visit();
    const double before = ResidentMegabytes();
    for ([[maybe_unused]] auto load : state) visit();
    state.counters["grownMB"] = ResidentMegabytes() - before;
    if (game.Errors() > 0) state.SkipWithError("the game logged errors");
}
BENCHMARK(Reload)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tavrisk
