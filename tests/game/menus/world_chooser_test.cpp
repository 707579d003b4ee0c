/*
 * Works the level chooser by touch: paging and selecting levels, starting one, and opening the
 * chest. The tests set progress or chest values in the shared state, then boot or page the scene
 * so that it shows them. What the screen displays is compared with the state it leaves behind for
 * the next scene.
 */
#include "game/core/achievement_ids.h"
#include "game/levels/menus/world_manager.h"
#include "game/meta/rewards/reward_manager.h"
#include "menu_test.h"
#include "services/achievements.h"

namespace Tavrisk {
namespace {

using WorldChooserTest = MenuTest;

TEST_F(WorldChooserTest, OpensOnTheCurrentLevelPagesThroughWorldsAndStartsTheSelectedOne) {
    Define("scenes", R"({"Yard": {}})");
    // Id 13 is level 1-7, since ids start at 10 for 1-1 and go up by 0.5: 10 + 6 × 0.5.
    LevelManager::SetCurrentLevel(13);
    Boot("WorldChooser");
    EXPECT_EQ(TextOf("LevelTitle"), "Level 1-7");
    EXPECT_TRUE(Shows("Level7/Highlight"));

    // A page holds ten levels. Turning to a page selects its first level, except on the page of
    // the current level, where 1-7 is selected again. Before the first page there is nothing, so
    // the third PreviousPage changes nothing.
    const std::pair<const char*, const char*> steps[] = {{"NextPage", "Level 1-11"},     {"NextPage", "Level 2-1"},
                                                         {"PreviousPage", "Level 1-11"}, {"PreviousPage", "Level 1-7"},
                                                         {"PreviousPage", "Level 1-7"},  {"Level3", "Level 1-3"}};
    for (const auto& [button, title] : steps) {
        Tap(button);
        EXPECT_EQ(TextOf("LevelTitle"), title) << button;
    }
    EXPECT_FALSE(Shows("Level7/Highlight"));

    // The level is pointed at the empty scene defined above, so starting it loads no real level.
    LevelManager::FindLevel(11)->sceneName = "Yard";
    // Set beforehand so that the check below proves the start clears it.
    Run().playerHit = true;
    Hammer({"StartButton"});
    ASSERT_TRUE(Reaches("Yard"));
    EXPECT_EQ(Run().currentLevelId, LevelId(11));
    EXPECT_FALSE(Run().playerHit);
    EXPECT_EQ(Sent("level_start").size(), 1u);
}

TEST_F(WorldChooserTest, WhatIsComingSoonCannotBeStarted) {
    // Id 45 is level 4-11, which is still to come. The tap on its neighbour 4-12 leaves the title
    // as it was.
    LevelManager::SetCurrentLevel(45);
    Boot("WorldChooser");
    Tap("Level2");
    EXPECT_EQ(TextOf("LevelTitle"), "Level 4-11");
    EXPECT_EQ(TextOf("Level2/Number"), "12");
    EXPECT_FALSE(Shows("StartButton"));

    Tap("NextPage");
    Tap("NextPage");
    Tap("WorldSoon");
    EXPECT_TRUE(Shows("World5"));
    EXPECT_FALSE(Shows("LevelList"));
}

TEST_F(WorldChooserTest, AchievementsComeFromProgressNotFromLookingAtAWorld) {
    Boot("WorldChooser");
    Tap("NextPage");
    const Achievements& achievements = PerEngine<Achievements>();
    EXPECT_FALSE(achievements.IsUnlocked(AchievementIds::finished20Levels));

    // Progress is made behind the screen's back. Turning the page makes the chooser look at it
    // again, and then both achievements unlock.
    for (const auto& [id, level] : Run().worlds.at(1).levels) {
        level->completed = true;
        for (Goal& goal : level->goals) goal.completed = true;
    }
    Tap("PreviousPage");
    EXPECT_TRUE(achievements.IsUnlocked(AchievementIds::finished20Levels));
    EXPECT_TRUE(achievements.IsUnlocked(AchievementIds::chapter1AllStars));
}

TEST_F(WorldChooserTest, TheChestOpensOnlyWhenFullAndEachNeedsMore) {
    Data().chestGoalLevel = 1;
    // The second chest is full at 235, where the first took 200. 212 / 235 is about 0.902 and is
    // shown as 90%, so a tap does nothing yet.
    Data().chestGoalScore = 212;
    Boot("WorldChooser");
    EXPECT_EQ(TextOf("Chest/Percent"), "90%");
    EXPECT_EQ(FindObject("Chest/Filled")->Get<Rect>()->size.x, 108);
    Tap("ChestButton");
    EXPECT_EQ(Data().chestGoalLevel, 1);

    Data().chestGoalScore = 235;
    Open("WorldChooser");
    // Many taps on a full chest still raise the level by one only, from 1 to 2.
    Hammer({"ChestButton"});
    ASSERT_TRUE(Reaches("RewardBox"));
    EXPECT_EQ(Data().chestGoalLevel, 2);
    EXPECT_EQ(RewardManager::Statics().nextSceneName, "WorldChooser");
}

}  // namespace
}  // namespace Tavrisk
