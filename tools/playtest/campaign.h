#pragma once

#include "game/levels/level_id.h"
#include "playtest/playthrough.h"

namespace Tavrisk {

/// How the autopilot fared in one level, over all its attempts.
struct LevelReport {
    std::string level;
    bool completed = false;
    std::array<bool, 3> goals{};
    int deaths = 0;
    /// Of the last attempt.
    double seconds = 0;
    int errors = 0;
    /// Completed without an error line, with every goal but the one for taking no damage.
    bool passed = false;

    std::string ToJsonLine() const;
};

/// Plays a level, again if a goal was missed. An empty save is first given what the earlier levels' gems would buy.
/// With `shotsFolder`, takes a picture of every room.
LevelReport PlayLevel(LevelId id, const PlaytestOptions& options, const std::string& shotsFolder = {});
/// Plays each level in a process of its own, `jobs` at a time, and prints their lines in order. False if one failed.
bool PlayLevels(const std::vector<LevelId>& levels, const PlaytestOptions& options, int jobs,
                const std::string& shotsFolder);
std::vector<LevelId> PlayableLevels();

}  // namespace Tavrisk
