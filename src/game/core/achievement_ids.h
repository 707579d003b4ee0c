/*
 * Holds the ids of achievements and leaderboards as compile-time strings in two structs without
 * state, so that callers name a constant and a misspelt one fails to compile.
 */
#pragma once

namespace Tavrisk {

/// The one table of achievement ids, for `Achievements::Unlock`.
struct AchievementIds {
    // The constant's name and its string are independent: renaming the constant leaves the id
    // alone, while editing the string changes what is passed on. These are plain pointers, so ==
    // compares addresses and not the text.
    static constexpr const char* tutorial = "Tutorial";
    static constexpr const char* chapter1AllStars = "Chapter1AllStars";
    static constexpr const char* chapter2AllStars = "Chapter2AllStars";
    static constexpr const char* chapter3AllStars = "Chapter3AllStars";
    // The numbers here are only part of the id; the table itself counts nothing.
    static constexpr const char* finished1Level = "Finished1Level";
    static constexpr const char* finished5Levels = "Finished5Levels";
    static constexpr const char* finished10Levels = "Finished10Levels";
    static constexpr const char* finished20Levels = "Finished20Levels";
    static constexpr const char* levelSkip = "LevelSkip";
    static constexpr const char* comboMaster = "ComboMaster";
    static constexpr const char* superSummon = "SuperSummon";
    static constexpr const char* plumberOutfit = "PlumberOutfit";
    static constexpr const char* ninjaOutfit = "NinjaOutfit";
    static constexpr const char* slicer = "Slicer";
    static constexpr const char* survival10Kills = "Survival10Kills";
    static constexpr const char* survival100Kills = "Survival100Kills";
    static constexpr const char* survival300Kills = "Survival300Kills";
    static constexpr const char* survival500Kills = "Survival500Kills";
    static constexpr const char* reward4thDay = "Reward4thDay";
};

/// The one table of leaderboard ids, for `Achievements::SubmitScore`.
struct LeaderboardIds {
    static constexpr const char* overallScore = "OverallScore";
    static constexpr const char* survival1 = "Survival1";
};

}  // namespace Tavrisk
