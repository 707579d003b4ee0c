/*
 * Plays levels with the autopilot and reports how each went. PlayLevel prepares the save, makes
 * attempts until the demanded goals are met, an error turns up or the attempts run out, then
 * restarts the game and takes the verdict from what was saved. PlayLevels forks a child for each
 * level, which runs PlayLevel and sends its report as one line through a pipe; the parent collects
 * children as they end and prints their lines in the order of the levels.
 */
#include "playtest/campaign.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "game/core/flow/intro_loading_manager.h"
#include "game/levels/level_manager.h"
#include "playtest/autopilot/pilot.h"
#include "playtest/autopilot/shopping.h"
#include "playtest/picture_commands.h"

namespace Tavrisk {
namespace {

constexpr int kAttempts = 4;
constexpr float kLongestAttempt = 25 * 60;

bool IsDemanded(const Goal& goal) { return goal.id != GOAL_ID::TAKE_NO_DAMAGE; }

/// One run of the level, from its first scene to the settled result.
void Attempt(Playthrough& game, const Level& level, const std::string& shotsFolder, LevelReport& report) {
    LevelManager::SetCurrentLevel(level.id);
    LevelManager::ResetLevelInfo();
    IntroLoadingManager::BootInto(level.sceneName);
    const float start = Clock::RealTime();
    Pilot pilot(game);
    int shots = 0;
    if (!shotsFolder.empty()) {
        pilot.onView = [&] { SaveScreenshot(fmt::format("{}/{}_{:02}.png", shotsFolder, report.level, ++shots)); };
    }
    // A repeated attempt can begin while "LevelComplete" from the one before is still the current
    // scene. Until the level's own scene has been seen, that name must not count as the end.
    bool entered = false;
    const auto hasEnded = [&] {
        entered |= game.GetEngine().SceneName() == level.sceneName;
        report.seconds = Clock::RealTime() - start;
        return entered && game.GetEngine().SceneName() == "LevelComplete";
    };
    try {
        pilot.PlayUntil(hasEnded, kLongestAttempt);
    } catch (const PlaytestFailure& failure) {
        // A player who is stuck cannot always tell why, so this is a fault and not a reason to try again.
        LogError("{}: {}", report.level, failure.what());
        if (pilot.onView) pilot.onView();
    }
    report.deaths += LevelManager::Statics().playerDeathCount;
}

/// A level being played by a child process, whose line comes through a pipe.
struct Job {
    pid_t process = -1;
    int pipe = -1;
    // Empty while the process runs, then the raw value from wait(), which is 0 only for a normal
    // exit with code 0.
    std::optional<int> status;
};

Job StartJob(LevelId id, const PlaytestOptions& options, const std::string& shotsFolder) {
    int ends[2];
    const pid_t process = pipe(ends) == 0 ? fork() : -1;
    if (process < 0) throw PlaytestFailure("cannot start a process");
    if (process == 0) {
        const LevelReport report = PlayLevel(id, options, shotsFolder);
        const std::string line = report.ToJsonLine();
        // _exit skips the exit handlers and the flushing of stdio buffers that the child
        // inherited, so output pending in the parent is not printed twice.
        _exit(write(ends[1], line.data(), line.size()) > 0 && report.passed ? 0 : 1);
    }
    // With the parent's write end closed, the read in PrintJob meets the end of the pipe if the
    // child died without a word; otherwise it would block. Closing it before the next fork also
    // keeps it out of later children.
    close(ends[1]);
    return {process, ends[0]};
}

bool PrintJob(const Job& job, LevelId id) {
    std::string line(512, '\0');
    line.resize(std::max<ssize_t>(read(job.pipe, line.data(), line.size()), 0));
    close(job.pipe);
    // A child that ended without writing still gets a line, with one error, so the output has one
    // for each level.
    fmt::print("{}\n", line.empty() ? LevelReport{.level = id.Code(), .errors = 1}.ToJsonLine() : line);
    std::fflush(stdout);
    return job.status == 0;
}

}  // namespace

std::string LevelReport::ToJsonLine() const {
    return fmt::format(R"({{"level":"{}","completed":{},"goals":[{}],"deaths":{},"seconds":{:.1f},"errors":{}}})",
                       level, completed, fmt::join(goals, ","), deaths, seconds, errors);
}

LevelReport PlayLevel(LevelId id, const PlaytestOptions& options, const std::string& shotsFolder) {
    LevelReport report{.level = id.Code()};
    Playthrough game(options);
    EquipForLevel(id);
    game.Restart();
    game.Wait(1);
    const std::shared_ptr<Level> level = LevelManager::FindLevel(id);
    const auto isSettled = [](const Goal& goal) { return goal.completed || !IsDemanded(goal); };
    for (int attempt = 0; attempt < kAttempts && !report.passed && game.Errors() == 0; ++attempt) {
        Attempt(game, *level, attempt == 0 ? shotsFolder : "", report);
        report.passed = game.Errors() == 0 && std::ranges::all_of(level->goals, isSettled);
    }
    // What counts is what a player finds after starting the game again.
    game.Restart();
    const std::shared_ptr<Level> saved = LevelManager::FindLevel(id);
    report.completed = saved->completed;
    std::ranges::transform(saved->goals, report.goals.begin(), &Goal::completed);
    report.errors = game.Errors();
    // Judged anew from the reloaded level: a goal that was met in play but did not reach the save
    // fails here.
    report.passed = report.completed && report.errors == 0 && std::ranges::all_of(saved->goals, isSettled);
    return report;
}

bool PlayLevels(const std::vector<LevelId>& levels, const PlaytestOptions& options, int jobs,
                const std::string& shotsFolder) {
    if (!shotsFolder.empty()) std::filesystem::create_directories(shotsFolder);
    // Runs that share a save must take turns.
    if (!options.dataDir.empty()) jobs = 1;
    std::vector<Job> started;
    std::size_t printed = 0;
    bool passed = true;
    for (int running = 0; printed < levels.size(); --running) {
        for (; running < jobs && started.size() < levels.size(); ++running) {
            started.push_back(StartJob(levels[started.size()], options, shotsFolder));
        }
        int status = 0;
        // Takes whichever child ends first, which frees a place for the next level.
        const auto ended = std::ranges::find(started, wait(&status), &Job::process);
        if (ended == started.end()) throw PlaytestFailure("lost a process");
        ended->status = status;
        // Prints only up to the first level still running. With two jobs and levels A, B, C, if B
        // ends first nothing is printed and C starts; when A ends, A and B are printed together.
        for (; printed < started.size() && started[printed].status; ++printed) {
            passed &= PrintJob(started[printed], levels[printed]);
        }
    }
    return passed;
}

std::vector<LevelId> PlayableLevels() {
    const Engine engine(Content::Shipped());
    std::vector<LevelId> playable;
    for (const auto& [number, world] : ReadWorlds()) {
        for (const auto& [id, level] : world.levels) {
            // A level is left out if either it or its whole world is marked as coming soon.
            if (!world.comingSoon && !level->comingSoon) playable.push_back(id);
        }
    }
    return playable;
}

}  // namespace Tavrisk
