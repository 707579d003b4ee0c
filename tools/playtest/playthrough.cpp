/*
 * Runs the game's engine frame by frame and lets a caller wait, look objects up and start again on
 * the same data. Waiting and booting advance through Step, so the pacing for a server sits in one
 * place. The content, the error count and the data folder belong to the run and outlive an engine
 * that a restart replaces.
 */
#include "playtest/playthrough.h"

#include <filesystem>
#include <thread>

#include "engine/content/content.h"
#include "engine/net/net_view.h"
#include "game/core/flow/intro_loading_manager.h"

namespace Tavrisk {
namespace {

constexpr double kSecondsPerDay = 24 * 60 * 60;
constexpr float kLongestBoot = 20;
constexpr std::string_view kPlayerWord = "@player";

std::string MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "tavrisk-playtest-XXXXXX";
    if (!mkdtemp(path.data())) throw PlaytestFailure("cannot make " + path);
    return path;
}

/// The fighter of the room's player of that number; the local one for no number.
Ref<Object> FindFighter(const std::string& number) {
    for (const Ref<Object>& fighter : FindAllWithTag("Player")) {
        const Ref<NetView> view = fighter->Get<NetView>();
        // Without a number, a fighter that has no NetView counts as the local one; with a number,
        // a view is required and its owner must match, so "2" finds the fighter that player 2
        // owns.
        if (number.empty() ? !view || view->IsMine() : view && std::to_string(view->Owner()) == number) return fighter;
    }
    return nullptr;
}

}  // namespace

// The flag must be set before a folder is filled in, since dataDir is no longer empty afterwards;
// only a folder made here is deleted at the end.
Playthrough::Playthrough(PlaytestOptions given) : options(std::move(given)), ownsDataDir(options.dataDir.empty()) {
    if (ownsDataDir) options.dataDir = MakeTemporaryFolder();
    Boot(options.scene, Device().startDate);
}

Playthrough::~Playthrough() {
    if (engine) engine->Quit();
    engine.reset();
    std::error_code ignored;
    if (ownsDataDir) std::filesystem::remove_all(options.dataDir, ignored);
}

void Playthrough::Boot(const std::string& scene, double date) {
    engine = std::make_unique<Engine>(
        content, Device{.seed = options.seed, .dataDir = options.dataDir, .server = options.server, .startDate = date});
    // Each boot makes a new engine, so the listener is added again, while the count carries on. An
    // expected text anywhere in a line excuses it.
    engine->logged.Add(nullptr, [this](LogLevel level, const std::string& line) {
        const auto isInLine = [&](const std::string& text) { return line.find(text) != std::string::npos; };
        if (level == LogLevel::Error && std::ranges::none_of(expectedErrors, isInLine)) ++errors;
    });
    IntroLoadingManager::BootInto(scene);
    Step();
    if (scene.empty()) return;
    if (!engine->GetContent().HasScene(scene)) throw PlaytestFailure("there is no scene " + scene);
    if (!WaitUntil([&] { return engine->SceneName() == scene; }, kLongestBoot)) {
        throw PlaytestFailure(fmt::format("the boot scene did not lead to {}", scene));
    }
}

void Playthrough::Restart(const std::string& scene, double daysLater) {
    // The date comes from the old engine, so it must be read before that one is destroyed.
    const double date = engine->Date() + daysLater * kSecondsPerDay;
    engine->Quit();
    engine.reset();
    Boot(scene, date);
}

void Playthrough::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (!options.server.empty()) KeepToRealTime();
        engine->Step();
    }
}

void Playthrough::KeepToRealTime() {
    using namespace std::chrono;
    // The first frame does not wait, as nextFrame starts at the clock's epoch.
    std::this_thread::sleep_until(nextFrame);
    // Lost time is not made up for: a burst of frames would flood the server.
    nextFrame = steady_clock::now() + duration_cast<nanoseconds>(duration<float>(Engine::kFrameTime));
}

void Playthrough::Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / Engine::kFrameTime))); }

bool Playthrough::WaitUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before the first step and again after the last, so zero seconds
    // still gives it one look without moving the game.
    for (float waited = 0; !done(); waited += Engine::kFrameTime) {
        if (waited >= seconds) return false;
        Step();
    }
    return true;
}

std::string Playthrough::DefineLevel(const Value& level, std::string name) {
    if (name.empty()) name = fmt::format("LevelTrial{}", content.Names("levels").size());
    content.Define("levels", ToJson(Value::Map{{name, level}}));
    return name;
}

Object& Playthrough::Find(const std::string& name) {
    Ref<Object> found = name.starts_with(kPlayerWord) ? FindFighter(name.substr(kPlayerWord.size())) : FindObject(name);
    if (!found) found = FindObject(name, /*includeInactive=*/true);
    if (!found) throw PlaytestFailure(fmt::format("there is no object \"{}\" in {}", name, engine->SceneName()));
    return *found;
}

}  // namespace Tavrisk
