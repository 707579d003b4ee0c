#pragma once

#include "playtest/playthrough.h"

namespace Tavrisk {

/// How a run of random touches ended.
struct MonkeyReport {
    int frames = 0;
    /// Those with a living fighter in a level that was not paused.
    int framesPlayed = 0;
    /// How many different scenes were open.
    int scenes = 0;
    int errors = 0;
    /// A hash of the final game state.
    std::string digest;

    std::string ToJsonLine() const;
};

/// Touches at random for that many frames, and in levels also steers on and fights, so that it reaches every room.
/// The same options give the same report.
MonkeyReport RunMonkey(const PlaytestOptions& options, int frames);

}  // namespace Tavrisk
