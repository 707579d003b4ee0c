#include <benchmark/benchmark.h>

#include "engine/input/input.h"
#include "engine/net/network.h"
#include "game/core/health.h"
#include "playtest/autopilot/pilot.h"

namespace Tavrisk {
namespace {

constexpr int kWarmUpFrames = 300;
constexpr int kFramesBetweenStrokes = 100;
constexpr int kFramesOfASpell = 180;
constexpr int kEndlessHealth = 1000000;
constexpr float kFieldWidth = 60;
constexpr Vec3 kMiddle{0, 0, 45};
/// Degrees a second by which the fighter's course turns.
constexpr float kTurnSpeed = 60;

/// A real level, HUD and all, in which the fighter runs, stands and strikes amid a crowd. Nobody dies, so the load is
/// steady.
class Brawl {
public:
    Brawl(int count, std::span<const char* const> kinds) {
        const Value field = Value::Map{{"extends", "ground"},
                                       {"with", Value::Map{{"size", Value::List{kFieldWidth, kFieldWidth}}}},
                                       {"position", ToValue(kMiddle)}};
        const Value landing = Value::Map{{"room", "landing"}, {"extras", Value::List{field}}};
        game.Restart(game.DefineLevel(Value::Map{{"world", "green"}, {"rooms", Value::List{landing}}}));
        game.Step(kWarmUpFrames);
        Pilot::Fighter()->Self().SetPosition(kMiddle);
        Pilot::Fighter()->Damaged.Add(nullptr, [this](const Hit&) { ++blowsTaken; });
        pilot.emplace(game);
        for (int index = 0; index < count; ++index) AddEnemy(kinds[index % kinds.size()], index);
    }

    void Step() {
        Health& fighter = *Pilot::Fighter();
        fighter.currentHealth = std::max(fighter.currentHealth, fighter.startingHealth);
        // A fighter that always ran would hardly ever be struck.
        if (Clock::Frame() / kFramesOfASpell % 2 == 0) {
            pilot->Steer(AroundAxis(kUp, Clock::Time() * kTurnSpeed) * kForward);
        } else {
            pilot->Halt();
        }
        if (const auto phase = Clock::Frame() % kFramesBetweenStrokes; phase < 2) InputFeed::Key("j", phase == 0);
        game.Step();
    }

    Playthrough game{{}};
    int blowsTaken = 0;
    int blowsDealt = 0;

private:
    void AddEnemy(const char* kind, int index) {
        constexpr float kGoldenAngle = 137.5f;
        const auto turn = static_cast<float>(index);
        const Vec3 place = kMiddle + AroundAxis(kUp, kGoldenAngle * turn) * kForward * std::sqrt(turn + 4);
        Health& enemy = *Network::Current().Instantiate(kind, place)->Get<Health>();
        enemy.currentHealth = enemy.startingHealth = kEndlessHealth;
        enemy.Damaged.Add(nullptr, [this](const Hit&) { ++blowsDealt; });
    }

    std::optional<Pilot> pilot;
};

void Fight(benchmark::State& state, std::span<const char* const> kinds) {
    Brawl brawl(static_cast<int>(state.range(0)), kinds);
    for (int frame = 0; frame < kWarmUpFrames; ++frame) brawl.Step();
    for ([[maybe_unused]] auto frame : state) brawl.Step();
    state.counters["taken"] = brawl.blowsTaken;
    state.counters["dealt"] = brawl.blowsDealt;
    if (brawl.game.Errors() > 0) state.SkipWithError("the game logged errors");
    if (brawl.blowsTaken == 0 || brawl.blowsDealt == 0) state.SkipWithError("there was no fight");
}

/// A whole frame without drawing.
void Frame(benchmark::State& state) {
    static constexpr const char* kKinds[] = {"ranger"};
    Fight(state, kKinds);
}
BENCHMARK(Frame)->Arg(10)->Arg(100)->Arg(400)->Iterations(1800)->Unit(benchmark::kMillisecond);

/// The same with the mixed crowd of the survival mode, and its bullets and bombs.
void MixedFrame(benchmark::State& state) {
    static constexpr const char* kKinds[] = {
        "ranger",      "ranger",         "ranger",         "gunner",         "crawler",   "ranger_2",    "charger",
        "bomber",      "ranger_armored", "swordsman",      "gunner_2",       "shield",    "ranger_2",    "heavy_gunner",
        "crawler_2",   "charger_2",      "rocketeer",      "ranger_guarded", "bomber_2",  "swordsman_2", "ranger_3",
        "shield_2",    "gunner_3",       "heavy_gunner_2", "crawler_3",      "charger_3", "bomber_3",    "shield_3",
        "swordsman_3", "ranger_3",       "heavy_gunner_3"};
    Fight(state, kKinds);
}
BENCHMARK(MixedFrame)->Arg(100)->Iterations(1800)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tavrisk
