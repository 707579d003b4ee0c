/*
 * Holds the names of analytics events and of their parameters as compile-time strings, in one
 * struct without state. The constants without a prefix name events, and those that start with
 * PARAM_ name the values sent along with them. The table does not record which parameter belongs
 * to which event, so that pairing is up to the sender.
 */
#pragma once

namespace Tavrisk {

/// The one table of analytics event and parameter names, for `Analytics::Send`.
struct AnalyticsEvents {
    // The strings are what gets sent, so editing one starts a new name in the recorded data, while
    // renaming a constant does not.
    static constexpr const char* STORY_START = "story_start";
    static constexpr const char* STORY_LEVEL_PASS = "story_level_pass";
    static constexpr const char* STORY_LEVEL_FAIL = "story_level_fail";
    static constexpr const char* SURVIVAL_START = "survival_start";
    static constexpr const char* SURVIVAL_END = "survival_end";
    static constexpr const char* DIAMOND_GAIN = "diamond_gain";
    static constexpr const char* DIAMOND_SPEND = "diamond_spend";
    static constexpr const char* UNLOCK_STYLE = "unlock_style";
    static constexpr const char* UNLOCK_INVENTORY = "unlock_inventory";
    static constexpr const char* UNLOCK_SKILLS = "unlock_skills";
    static constexpr const char* UPGRADES = "upgrades";
    static constexpr const char* REWARDED_AD = "rewarded_ad";
    // The words are in the other order in the string, so it cannot be derived from the constant.
    static constexpr const char* CHEST_UNLOCKED = "unlocked_chest";
    static constexpr const char* DAILY_REWARD = "daily_reward";
    static constexpr const char* GAME_CLOSED = "game_closed";
    static constexpr const char* OPEN_CUSTOMIZATION = "open_customization";

    static constexpr const char* PARAM_LEVEL_INDEX = "level_index";
    static constexpr const char* PARAM_STAR_AMOUNT = "star_amount";
    static constexpr const char* PARAM_SURVIVAL_INDEX = "survival_index";
    // The string is shorter than the constant suggests: just "score", without the mode.
    static constexpr const char* PARAM_SURVIVAL_SCORE = "score";
    static constexpr const char* PARAM_DIAMOND_GAIN_VALUE = "diamond_gain_value";
    static constexpr const char* PARAM_DIAMOND_SPEND_VALUE = "diamond_spend_value";
    static constexpr const char* PARAM_COLOR = "color";
    static constexpr const char* PARAM_TIE_COLOR = "tie_color";
    static constexpr const char* PARAM_CLOTHES = "clothes";
    static constexpr const char* PARAM_SWORD = "sword";
    static constexpr const char* PARAM_GUN = "gun";
    static constexpr const char* PARAM_MASK = "mask";
    static constexpr const char* PARAM_BRACELET = "bracelet";
    static constexpr const char* PARAM_COMBOS = "combos";
    static constexpr const char* PARAM_SUPER = "super";
    // This string and the next are general words, "name" and "level"; the chest and story levels
    // have strings of their own.
    static constexpr const char* PARAM_UPGRADE_NAME = "name";
    static constexpr const char* PARAM_UPGRADE_LEVEL = "level";
    static constexpr const char* PARAM_AD_SCENE = "ad_scene";
    static constexpr const char* PARAM_COST = "cost";
    static constexpr const char* PARAM_CHEST_LEVEL = "chest_level";
    static constexpr const char* PARAM_DAILY_REWARD_DIAMOND_VALUE = "daily_reward_diamond_value";
    // The string also contains "diamond", which the constant leaves out.
    static constexpr const char* PARAM_DAILY_REWARD_WITH_AD = "daily_reward_diamond_with_ad";
    static constexpr const char* PARAM_GAME_DURATION = "game_duration";
    static constexpr const char* PARAM_ORIGIN = "origin";
};

}  // namespace Tavrisk
