#pragma once

#include <cstdint>

namespace Tavrisk {

/// Mixes two numbers into a well-spread third.
constexpr uint32_t HashPair(uint32_t first, uint32_t second) {
    uint32_t hash = first * 0x9E3779B1U + second * 0x85EBCA77U + 0x165667B1U;
    hash = (hash ^ (hash >> 16U)) * 0x7FEB352DU;
    hash = (hash ^ (hash >> 15U)) * 0x846CA68BU;
    return hash ^ (hash >> 16U);
}

/// Repeatable random numbers for looks only: drawing must never touch the game's random source.
class Dice {
public:
    explicit Dice(uint32_t seed) : seed(seed) {}

    /// From 0 up to 1.
    float Unit() { return static_cast<float>(HashPair(seed, ++throws) >> 8U) / (1U << 24U); }
    /// From -1 up to 1.
    float Signed() { return Unit() * 2 - 1; }
    float Between(float low, float high) { return low + (high - low) * Unit(); }

private:
    uint32_t seed;
    uint32_t throws = 0;
};

/// Smooth noise from 0 to 1 with one bump per unit, which repeats every `period` units.
float TiledNoise(float x, float y, int period, uint32_t seed);

}  // namespace Tavrisk
