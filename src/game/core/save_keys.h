#pragma once

#include <span>
#include <string>
#include <variant>

#include "game/levels/level_id.h"
#include "game/meta/items/character_data.h"

namespace Tavrisk {

/// Keys that are loaded and saved together.
enum class SaveTopic {
    Main,
    Character,
    Quality,
    Version,
    LevelSplit,
    Chest,
    Sound,
    Rating,
    LevelSkip,
    ButtonBonus,
    DailyReward,
    FirstDailyReward,
};

/// Whether a key travels in the cloud copy, and whether a copy without it is still valid.
enum class CloudRule { Never, Optional, Required };

/// How the store holds a value: a flag is the integer 1 or 0, and an id list is one text.
enum class StoredAs { Int, Float, String };

/// One row of the save format.
struct SaveKey {
    using Field = std::variant<int*, bool*, LevelId*, std::string*, IdList*>;
    /// The stored default; with none, a missing key leaves the field as it is.
    using Fallback = std::variant<std::monostate, int, float, const char*>;

    std::string_view name;
    SaveTopic topic;
    CloudRule cloud;
    Fallback fallback;
    /// The field that holds the value. `character` counts only for `SaveTopic::Character`.
    Field (*field)(int character);
    StoredAs storedAs;

    /// The key in the store: a character's keys begin with its index.
    std::string Key(int character = 0) const;
    void Load(int character = 0) const;
    void Save(int character = 0) const;
};

/// Every key but those of levels and worlds. The ones that travel stand in the order of the cloud copy.
std::span<const SaveKey> SaveKeys();
/// The row of that name, which must exist.
const SaveKey& SaveKeyNamed(std::string_view name);

inline constexpr int kCharacterCount = 1;

// The progress flags of levels and worlds.
std::string LevelLockedKey(LevelId level);
std::string LevelCompletedKey(LevelId level);
std::string LevelGoalKey(LevelId level, int goal);
std::string WorldLockedKey(int world);

}  // namespace Tavrisk
