#pragma once

#include <compare>
#include <string>

#include "engine/scene/reader.h"

namespace Tavrisk {

/// Names a story level as saves and content do: 10 × world + 0.5 × (number − 1), so 1-1 is 10 and 2-12 is 25.5.
struct LevelId {
    float value = -1;

    constexpr LevelId() = default;
    constexpr LevelId(float value) : value(value) {}
    static constexpr LevelId Of(int world, int number) { return 10.0f * float(world) + 0.5f * float(number - 1); }
    /// The id of a code such as "2-12"; none when the text is not one.
    static LevelId FromCode(std::string_view code);

    constexpr bool IsNone() const { return value == -1; }
    constexpr int World() const { return static_cast<int>(value / 10); }
    /// The level's place in its world, from 1.
    constexpr int Number() const { return static_cast<int>((value - 10.0f * float(World())) * 2) + 1; }
    /// The twentieth level of a world is followed by the first of the next.
    constexpr LevelId Next() const { return value + 0.5f; }
    /// "2-12".
    std::string Code() const;
    /// "25.5", as it stands in saved keys.
    std::string KeyText() const;

    constexpr auto operator<=>(const LevelId&) const = default;

    /// Content writes the number or the code.
    void ReadFrom(const Value& from, Reader& reader);
    Value ToValue() const { return value; }
    static constexpr Value::Kind kKind = Value::Kind::Float;
};

inline constexpr LevelId kFirstLevel{10};

}  // namespace Tavrisk
