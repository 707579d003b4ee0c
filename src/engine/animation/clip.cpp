/*
 * Finds a clip's value at a given time by turning the running time into seconds within the clip,
 * then blending the two keys around it with the later key's ease.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>

namespace Tavrisk {

namespace {

/// Makes `Ease::back` overshoot by a tenth.
constexpr float kOvershoot = 1.7f;

float Eased(Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
        case Ease::smooth: return t * t * (3 - 2 * t);
        case Ease::in: return t * t;
        case Ease::out: return 1 - left * left;
        case Ease::back: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
        case Ease::step: return 0;
        case Ease::linear: break;
    }
    return t;
}

}  // namespace

Vec4 Track::Sample(float seconds) const {
    if (seconds >= keys.back().time) return keys.back().value;
    if (seconds < keys.front().time) return keys.front().value;
    // The checks above leave only times from the first key up to just before the last, so `to - 1`
    // exists and the divisor is above zero.
    const auto to = std::ranges::find_if(keys, [seconds](const Key& key) { return key.time > seconds; });
    const Key& from = *(to - 1);
    return from.value + (to->value - from.value) * Eased(to->ease, (seconds - from.time) / (to->time - from.time));
}

float Clip::SecondsAt(double normalizedTime) const {
    // At 2.25 a looping clip of 4 s stands at 1 s, a non-looping one at 4 s.
    const double share = loops ? normalizedTime - std::floor(normalizedTime) : std::min(normalizedTime, 1.0);
    return static_cast<float>(share) * length;
}

}  // namespace Tavrisk
