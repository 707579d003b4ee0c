#pragma once

#include <vector>

#include "engine/scene/reader.h"

namespace Tavrisk {

/// A float that varies over time. Content writes "linear", "ease", or keys `[time, value]` (joined by straight
/// lines) and `[time, value, slope]` (joined smoothly).
class Curve {
public:
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// Holds the first and last value outside its keys; 0 without keys.
    float Evaluate(float time) const;
    bool IsEmpty() const { return keys.empty(); }
    void ReadFrom(const Value& value, Reader& reader);

private:
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
        bool smooth = false;
    };
    std::vector<Key> keys;
};

}  // namespace Tavrisk
