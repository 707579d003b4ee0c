#pragma once

#include <string>
#include <vector>

#include "engine/scene/value.h"

namespace Tavrisk {

/// One thing that clips drive on one object.
struct Channel {
    enum class Kind { Position, Rotation, Scale, Active, Field };
    static constexpr int kWholeField = -1;

    /// A descendant's name or path; "" is the animator's own object.
    std::string object;
    Kind kind = Kind::Rotation;
    std::string component;
    std::string field;
    /// The one coordinate or colour part of the field that is driven.
    int part = kWholeField;

    /// Transforms are driven relative to their rest pose, the rest absolutely.
    bool IsTransform() const { return kind <= Kind::Scale; }
    /// The value that leaves a transform at rest.
    Vec4 Neutral() const { return Vec4(kind == Kind::Scale ? 1.0f : 0.0f); }
    bool operator==(const Channel& other) const = default;
};

/// How a value approaches a key.
enum class Ease { smooth, linear, in, out, back, step };

/// The keys of one channel in one clip.
struct Track {
    struct Key {
        float time = 0;
        Vec4 value{0};
        Ease ease = Ease::smooth;
    };

    int channel = 0;
    /// By rising time, never empty.
    std::vector<Key> keys;

    /// Holds the first and last value outside its keys.
    Vec4 Sample(float seconds) const;
};

/// Calls an operation on the animator's object at a moment of a clip.
struct ClipEvent {
    float normalizedTime = 0;
    std::string operation;
    std::vector<Value> arguments;
};

/// Tracks and events over a length of time.
struct Clip {
    float length = 1;
    bool loops = false;
    std::vector<Track> tracks;
    /// By rising time.
    std::vector<ClipEvent> events;

    float SecondsAt(double normalizedTime) const;
};

}  // namespace Tavrisk
