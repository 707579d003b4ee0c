/*
 * Lays out which preference keys travel in the cloud copy and how they are grouped. Groups built
 * from the save key table come first, then one per level and one per lockable world, whose own
 * keys come from helper functions. The order matters because an absent world ends both writing and
 * reading. Keys must not repeat across groups, since a copy with an id twice is refused.
 */
#include "game/core/cloud/cloud_format.h"

#include <charconv>

#include "game/core/save_keys.h"

namespace Tavrisk {
namespace {

constexpr LevelId kFirstLevelBeyondCloud = LevelId::Of(4, 1);
constexpr int kGoalsInLevel = 3;
constexpr int kFirstLockableWorld = 2;
constexpr int kLastWorld = 99;

Preferences::Value UploadFallback(const SaveKey& key) {
    // As 0 it would offer every restored save a reset of its stars.
    if (key.name == "level_converted_aknowledged") return std::get<int>(key.fallback);
    // The type must match what the store holds, because a stored value of another type is replaced
    // by this fallback on upload.
    if (key.storedAs == StoredAs::Int) return 0;
    if (key.storedAs == StoredAs::Float) return 0.0f;
    return std::string();
}

CloudGroup GroupOf(std::initializer_list<SaveTopic> topics, int character = 0) {
    CloudGroup group;
    for (const SaveKey& key : SaveKeys()) {
        if (key.cloud == CloudRule::Never || std::ranges::count(topics, key.topic) == 0) continue;
        group.fields.push_back({key.Key(character), UploadFallback(key), key.cloud == CloudRule::Required});
    }
    return group;
}

CloudGroup GroupOf(LevelId level) {
    // Both leading keys must have been written before the level is uploaded; its goals then
    // default to 0.
    CloudGroup group{.fields = {{LevelCompletedKey(level), CloudGroup::kNeverWritten},
                                {LevelLockedKey(level), CloudGroup::kNeverWritten}},
                     .leading = 2};
    for (int goal = 0; goal < kGoalsInLevel; ++goal) group.fields.push_back({LevelGoalKey(level, goal), 0});
    return group;
}

}  // namespace

CloudFormat ProgressFormat() {
    using enum SaveTopic;
    CloudFormat format{GroupOf({Main, LevelSplit, Version})};
    for (int index = 0; index < kCharacterCount; ++index) {
        format.push_back(GroupOf({Character}, index));
        // The first character key decides on reading whether the copy holds this character.
        format.back().leading = 1;
    }
    format.push_back(GroupOf({DailyReward, FirstDailyReward}));
    for (LevelId level = kFirstLevel; level < kFirstLevelBeyondCloud; level = level.Next())
        format.push_back(GroupOf(level));
    // Worlds stay last: if world 5 is absent, worlds 6 to 99 are skipped, as would be anything
    // added after them.
    for (int world = kFirstLockableWorld; world <= kLastWorld; ++world) {
        format.push_back(
            {.fields = {{WorldLockedKey(world), CloudGroup::kNeverWritten}}, .leading = 1, .endsWhenAbsent = true});
    }
    return format;
}

bool IsLevelKeyBeyondCloud(std::string_view key) {
    constexpr std::string_view kPrefix = "level_";
    if (!key.starts_with(kPrefix)) return false;
    LevelId level;
    // Parsing stops at the first character that is not a digit. Without digits after the prefix,
    // level keeps its default value and the comparison uses that.
    std::from_chars(key.data() + kPrefix.size(), key.data() + key.size(), level.value);
    return level >= kFirstLevelBeyondCloud;
}

}  // namespace Tavrisk
