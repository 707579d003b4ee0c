#pragma once

#include <cstdint>

#include "engine/scene/maths.h"

namespace Tavrisk {

/// A seeded stream of random numbers, the same on every platform.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : state(seed) {}

    std::uint64_t Bits();
    /// In [0, 1).
    float Unit();
    /// From `low` up to but not including `high`; `low` when the range is empty.
    int Range(int low, int high);
    float Range(float low, float high);
    Vec2 InCircle();
    Vec3 InSphere();

private:
    std::uint64_t state;
};

/// The current engine's stream. What is only drawn or heard uses a stream of its own, so it cannot change the game.
RandomSource& Random();

}  // namespace Tavrisk
