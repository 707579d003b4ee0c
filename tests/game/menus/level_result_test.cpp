/*
 * Drives the screen shown after a level, and the transition screen that can follow it, by touch on
 * the real menu scenes. Each test puts a finished run into the shared run state, opens the scene
 * and then checks gems, goals, chest progress and the scene reached. The save carries over from
 * one finished run to the next within a test, so later totals build on earlier ones. The run state
 * has to be in place before the scene opens, because the screen pays out from it.
 */
#include "game/levels/menus/level_result.h"

#include "game/core/achievement_ids.h"
#include "game/core/flow/transition_screen_manager.h"
#include "game/levels/menus/world_manager.h"
#include "game/levels/pickups/score_manager.h"
#include "game/meta/bonus/yorv_bonus.h"
#include "game/meta/customization_manager.h"
#include "menu_test.h"
#include "services/achievements.h"
#include "services/preferences.h"

namespace Tavrisk {
namespace {

class LevelResultTest : public MenuTest {
protected:
    LevelResultTest() { Boot("WorldChooser"); }

    /// Ends a run that met only the first goal, unless it was `unhurt`.
    void Finish(LevelId level, int orbs, bool unhurt = false) {
        LevelManager::SetCurrentLevel(level);
        // The reset comes before the score and the hit flag are written, so it cannot wipe the
        // values this run is meant to end with.
        LevelManager::ResetLevelInfo();
        ScoreManager::Statics().score = orbs;
        Run().playerHit = !unhurt;
        Open("LevelComplete");
    }
    void WatchVideo(const std::string& button) {
        // Hammer presses the button in six rounds of two frames each, so a reward that could be
        // claimed twice would show up in the caller's totals.
        Hammer({button});
        ASSERT_TRUE(WaitUntil([] { return !Shows("CloseVideo"); }, 40));
        Step(2);
    }
    void OpenTransition(TransitionScreen requested) {
        // The whole shared state is replaced, so a field not named here goes back to its default
        // and nothing leaks in from an earlier transition.
        TransitionScreenManager::Statics() = {.nextScene = "Home", .transitionScreen = requested};
        Open("TransitionScreen");
    }
};

TEST_F(LevelResultTest, PaysOrbsAndNewGoalsOnceAndKeepsThemThroughARestart) {
    Finish(12, 137);
    EXPECT_EQ(Data().money, 26 + 50);
    EXPECT_EQ(Run().justCompletedLevelId, LevelId(12));

    // The same level again, now unhurt. The 137 orbs pay 26 gems once more and the newly met goal
    // 3 pays 50, while goal 1 pays nothing further: 76 + 26 + 50 = 152. Its prize is gone and its
    // star is drawn at 0.8 alpha.
    Finish(12, 137, /*unhurt=*/true);
    EXPECT_EQ(Data().money, 76 + 26 + 50);
    EXPECT_TRUE(Run().justCompletedLevelId.IsNone());
    EXPECT_FALSE(Shows("Goal1/Prize"));
    EXPECT_TRUE(Shows("Goal3/Prize"));
    EXPECT_FLOAT_EQ(FindObject("Goal1/Star")->Get<Image>()->Alpha(), 0.8f);
    EXPECT_EQ(Sent("story_level_pass").back().Text("star_amount"), "2");
    // The label takes time to arrive at the total, so it is waited for, whereas the balance itself
    // is right at once.
    EXPECT_TRUE(WaitUntil([] { return TextOf("Gems/Label") == "152"; }));
    EXPECT_EQ(TextOf("Orbs/Label"), "137");

    // The restart reads everything back from the save folder, which outlives the engine.
    StartOnDay(0);
    EXPECT_EQ(Data().money, 152);
    EXPECT_EQ(Data().chestGoalScore, 152);
    EXPECT_EQ(LevelManager::FindLevel(12)->StarCount(), 2);
    EXPECT_EQ(Run().currentLevelId, LevelId(12.5));
}

TEST_F(LevelResultTest, MovesOnAcrossWorldsAndStopsAtTheLastPlayableLevel) {
    // Ids rise by 0.5 a level from 10 for level 1-1, so 19.5 is 1-20 and the next level opens
    // world 2.
    Finish(19.5, 0);
    EXPECT_EQ(Run().currentWorldlId, 2);
    EXPECT_FALSE(WorldManager::Statics().showLevels);
    Tap("NextButton");
    ASSERT_TRUE(Reaches("TransitionScreen"));
    EXPECT_EQ(TransitionScreenManager::Statics().nextScene, "Level2_1_Intro_cutScene");

    // 44.5 is level 4-10. The level after it is not playable yet, so Next leads back to the
    // chooser.
    Finish(44.5, 0);
    Tap("NextButton");
    ASSERT_TRUE(Reaches("TransitionScreen"));
    EXPECT_EQ(TransitionScreenManager::Statics().nextScene, "WorldChooser");

    Finish(12, 0);
    EXPECT_EQ(Data().previousLevelId, LevelId(44.5));
}

TEST_F(LevelResultTest, EachVideoPaysOnceHoweverFastTheTapsAndNothingWhenClosedEarly) {
    Finish(12, 100);
    // Closing early leaves the balance at 20 + 50 = 70 and the offer open. Each video watched to
    // its end then adds the run's 70 again, giving 140 and 210.
    Tap("DoubleButton");
    Tap("CloseVideo");
    Step(2);
    EXPECT_EQ(Data().money, 70);
    WatchVideo("DoubleButton");
    EXPECT_EQ(Data().money, 140);
    WatchVideo("TripleButton");
    EXPECT_EQ(Data().money, 210);
    EXPECT_EQ(Sent("rewarded_ad").back().Text("ad_scene"), "triple_rewarded");
    EXPECT_TRUE(Shows("AfterVideos/NextButton"));

    Finish(12, 9);
    WatchVideo("DoubleButton");
    EXPECT_EQ(Data().money, 211) << "a run worth nothing still pays one gem";
}

TEST_F(LevelResultTest, AFullChestIsSpentOnceAndAlwaysOnTheRewardBox) {
    // Both fingers land in the same frame and the first one listed decides. With the chest first,
    // the chest is spent and the reward box opens. With Next first, the chest stays full at 200
    // for later.
    for (const auto& fingers : {std::vector<std::string>{"ChestButton", "NextButton"}, {"NextButton", "ChestButton"}}) {
        Data().chestGoalLevel = 0;
        // The run earns more than the 20 still needed, yet the score stops at 200, the price of
        // the first chest.
        Data().chestGoalScore = 180;
        Finish(12, 380);
        EXPECT_EQ(Data().chestGoalScore, 200);
        EXPECT_EQ(Sent("unlocked_chest").back().Text("cost"), "200");
        Reach("NextButton");
        Hammer(fingers);
        const bool chestFirst = fingers.front() == "ChestButton";
        EXPECT_TRUE(Reaches(chestFirst ? "RewardBox" : "TransitionScreen"));
        EXPECT_EQ(Data().chestGoalLevel, chestFirst ? 1 : 0);
        EXPECT_EQ(Data().chestGoalScore, chestFirst ? 0 : 200);
    }
}

TEST_F(LevelResultTest, TheFirstLevelsIntroduceATipTheDailyRewardAndUpgrades) {
    Finish(10, 0);
    EXPECT_TRUE(PerEngine<Achievements>().IsUnlocked(AchievementIds::tutorial));
    Tap("ChooserButton");
    Tap("GunTip/Continue");
    ASSERT_TRUE(Reaches("WorldChooser"));

    Finish(10.5, 0);
    Tap("ChooserButton");
    Tap("DailyRewards/Close");
    ASSERT_TRUE(Reaches("WorldChooser"));
    EXPECT_FALSE(Data().firstTimeDailyRewards);

    Finish(11, 0);
    // Next normally goes to the transition screen, but after this level the upgrade lesson sends
    // the player to the chooser, where a hint waits.
    Tap("NextButton");
    Tap("UpgradeTutorial/Continue");
    ASSERT_TRUE(Reaches("WorldChooser"));
    Step();
    EXPECT_TRUE(Shows("UpgradeHint"));
}

TEST_F(LevelResultTest, TheChainShowsAdviceTheLentItemAndEachNewItemButNoTip) {
    Run().justCompletedLevelId = LevelId::Of(1, 4);
    Run().currentYorvBonus = std::make_shared<YorvBonus>(
        YorvBonus{.type = YorvBonusType::NEW_GUN, .titleKey = "Lent_Gun", .descKey = "Lent_Desc"});
    // One sword is already owned before the chain runs, and a new sword is announced all the same.
    Data().characterConfigs[0].unlockedSwordIds = {
        CustomizationManager::Statics().currentCharacter->weaponRight[1]->id};
    OpenTransition(TransitionScreen::UPGRADE_DEATH);
    Tap("UpgradeAdvice/Continue");
    Tap("LentItem/Continue");
    EXPECT_TRUE(TextOf("NewItem/Heading").starts_with("New sword: "));
    EXPECT_NE(TextOf("NewItem/Stats").find("      Speed: "), std::string::npos);
    Tap("NewItem/Continue");
    EXPECT_TRUE(TextOf("NewItem/Heading").starts_with("New super: "));
    Tap("NewItem/Continue");
    // Home is reached without another tap, which shows that no tip was put at the end of the
    // chain.
    EXPECT_TRUE(Reaches("Home"));
}

TEST_F(LevelResultTest, EachTipIsShownOnce) {
    PerEngine<Preferences>().SetInt("Tips_gun_screen", 2);  // Only 1 marks a tip as shown.
    for (const std::string tip : {"GunTip", "SwordTip", "FocusTip"}) {
        OpenTransition(TransitionScreen::NONE);
        Tap(tip + "/Continue");
        ASSERT_TRUE(Reaches("Home"));
    }
    // With the three tips used up, the same request logs this error and still moves on to the next
    // scene.
    ExpectError("Tips are all over");
    OpenTransition(TransitionScreen::NONE);
    EXPECT_TRUE(Reaches("Home"));
}

}  // namespace
}  // namespace Tavrisk
