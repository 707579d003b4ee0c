/*
 * Each draw advances one 64-bit state, so results depend on the seed and on the order and number
 * of earlier draws.
 */
#include "engine/scene/random.h"

#include "engine/scene/engine.h"

namespace Tavrisk {

std::uint64_t RandomSource::Bits() {
    // SplitMix64.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

// Keeps the top 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24 and never
// rounds up to 1.
float RandomSource::Unit() { return static_cast<float>(Bits() >> 40) / (1 << 24); }

int RandomSource::Range(int low, int high) {
    if (high <= low) return low;
    // Widened before subtracting: from -2000000000 to 2000000000 the count is 4000000000, too much
    // for an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() % count));
}

float RandomSource::Range(float low, float high) { return low + (high - low) * Unit(); }

Vec2 RandomSource::InCircle() {
    // Points outside the circle are drawn again rather than scaled, which keeps the density even.
    while (true) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomSource::InSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SquaredLength(point) <= 1) return point;
    }
}

RandomSource& Random() { return Engine::Current().random; }

}  // namespace Tavrisk
