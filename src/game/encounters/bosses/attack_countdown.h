#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// How fast the wait for an attack goes by.
enum class CountdownPace {
    Steady,
    /// Each frame counts once or twice, at random.
    Erratic,
};

inline float CountdownStep(CountdownPace pace) {
    return Clock::Delta() * static_cast<float>(pace == CountdownPace::Erratic ? Random().Range(1, 3) : 1);
}

/// One frame of the wait for an attack; true when `timer` has just passed `limit`. A timer found at or over its limit
/// starts again, so one that lands exactly on it does so without firing. That is kept on purpose.
inline bool CountTowardsAttack(float& timer, float limit, CountdownPace pace) {
    if (timer >= limit) {
        timer = 0;
        return false;
    }
    timer += CountdownStep(pace);
    return timer > limit;
}

}  // namespace Tavrisk
