#pragma once

#include <algorithm>
#include <functional>

#include "engine/scene/routine.h"

namespace Tavrisk {

/// Raises `*shown` to `*target`, which may move meanwhile, by `step` after each `pause`. Both must outlive the routine.
inline Routine CountUp(int* shown, const int* target, int step, float pause, std::function<void()> show) {
    while (*shown < *target) {
        co_await Seconds(pause);
        *shown = std::min(*shown + step, *target);
        show();
    }
}

}  // namespace Tavrisk
