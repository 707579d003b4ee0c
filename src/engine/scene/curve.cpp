/*
 * Evaluates a curve as one cubic between each pair of neighbouring keys. The binary search in
 * `Evaluate` needs keys in order of time, which `ReadFrom` enforces and the two factories leave to
 * their caller.
 */
#include "engine/scene/curve.h"

#include "engine/scene/codec.h"

namespace Tavrisk {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    Curve curve;
    curve.keys = {{startTime, startValue}, {endTime, endValue}};
    return curve;
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    Curve curve;
    curve.keys = {{startTime, startValue, 0, true}, {endTime, endValue, 0, true}};
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key later than `time`, so `span` is above 0 even when keys share a time;
    // such a pair makes a jump.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) return keys.front().value;
    if (to == keys.end()) return keys.back().value;
    const Key& from = *(to - 1);
    const float span = to->time - from.time;
    const float rise = to->value - from.value;
    // Slopes become rises over the whole span. With `rise` on both sides the higher terms cancel,
    // leaving a straight line; "ease" at 0.25 gives 0.0625 * 2.5 = 0.15625.
    const float leaving = from.smooth ? from.slope * span : rise;
    const float arriving = to->smooth ? to->slope * span : rise;
    const float t = (time - from.time) / span;
    return from.value + t * (leaving + t * (3 * rise - 2 * leaving - arriving + t * (leaving + arriving - 2 * rise)));
}

void Curve::ReadFrom(const Value& value, Reader& reader) {
    if (value.Text() == "linear" || value.Text() == "ease") {
        *this = value.Text() == "ease" ? EaseInOut(0, 0, 1, 1) : Linear(0, 0, 1, 1);
        return;
    }
    std::vector<std::vector<float>> rows;
    Read(value, rows, reader);
    keys.clear();
    for (const std::vector<float>& row : rows) {
        if (row.size() != 2 && row.size() != 3) reader.Fail("a key is [time, value] or [time, value, slope]");
        if (!keys.empty() && row[0] < keys.back().time) reader.Fail("keys must be in order of time");
        keys.push_back({row[0], row[1], row.size() == 3 ? row[2] : 0, row.size() == 3});
    }
}

}  // namespace Tavrisk
