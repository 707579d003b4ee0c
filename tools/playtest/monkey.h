#pragma once

#include "playtest/playthrough.h"

namespace Tavrisk {

/// How a run of random touches ended.
struct MonkeyReport {
    int frames = 0;
    /// How many different scenes were open.
    int scenes = 0;
    int errors = 0;
    /// A hash of the final game state.
    std::string digest;

    std::string ToJsonLine() const;
};

/// Touches at random with up to three fingers for that many frames. The same options give the same report.
MonkeyReport RunMonkey(const PlaytestOptions& options, int frames);

}  // namespace Tavrisk
