/*
 * Blends a repeatable random value at each corner of a unit grid into smooth noise, without
 * storing a table.
 */
#include "engine/render/mesh/noise.h"

#include <cmath>

namespace Tavrisk {

float TiledNoise(float x, float y, int period, uint32_t seed) {
    const auto corner = [&](float column, float row) {
        // The second remainder brings negatives into range: with a period of 8, -1 becomes 7, so
        // the edges meet.
        const auto wrap = [&](float value) { return (static_cast<int>(value) % period + period) % period; };
        return Dice(HashPair(seed, wrap(column) + wrap(row) * period)).Unit();
    };
    const auto ease = [](float t) { return t * t * (3 - 2 * t); };
    const float left = std::floor(x);
    const float bottom = std::floor(y);
    const float across = ease(x - left);
    const float lower = std::lerp(corner(left, bottom), corner(left + 1, bottom), across);
    const float upper = std::lerp(corner(left, bottom + 1), corner(left + 1, bottom + 1), across);
    return std::lerp(lower, upper, ease(y - bottom));
}

}  // namespace Tavrisk
