/*
 * Visits the home menu on chosen dates and checks what it gives, asks and shows: daily rewards,
 * gem gifts, the rating prompt, links and news. A test prepares the saved data, opens the scene,
 * taps its buttons, then compares the balance and counters. Changes meant for the next visit are
 * written to the save before it starts, while some tests alter the running data directly after it
 * has opened.
 */
#include "game/core/achievement_ids.h"
#include "game/core/calendar.h"
#include "game/meta/rewards/daily_rewards.h"
#include "menu_test.h"
#include "services/achievements.h"
#include "services/browser.h"
#include "services/notifications.h"
#include "services/settings.h"

namespace Tavrisk {
namespace {

class HomeGiftsTest : public MenuTest {
protected:
    void VisitHome(int day) {
        StartOnDay(day);
        Boot("Home");
        Wait(1);
    }
    void OpenDailyRewards(int day) {
        // Answered, so that the rating prompt of every fourth visit stays away.
        Data().ratingPopupShowed = true;
        DataManager::SaveRatingState();
        Data().allowDailyRewards = true;
        // The flag has to be in the save before the visit boots the scene; without it the daily
        // button is not shown, as the gem gift test checks.
        DataManager::SaveFirstDailyReward(true);
        VisitHome(day);
        Tap("DailyButton");
    }
};

TEST_F(HomeGiftsTest, TheDateIsTheLocalOne) {
    // The start is midnight UTC at a new year, so an offset of one hour back is enough to change
    // day, month and year at once.
    Restart({.startDate = 1'798'761'600});
    EXPECT_EQ(Today(), "2027/01/01");
    engine->device.utcOffset = -3600;
    EXPECT_EQ(Today(), "2026/12/31");
}

TEST_F(HomeGiftsTest, FourDatesMakeACycleThatPaysOnceEachAndKeepsOneReminder) {
    struct Visit {
        int day;
        std::vector<std::string> fingers;
        int balance;
    };
    // A missed date does not reset the cycle, and a clock set back is a new date.
    const Visit visits[] = {
        {0, {"Claim", "ClaimDouble", "Day1"}, 50}, {5, {"ClaimDouble", "Claim"}, 250}, {4, {"Day3"}, 550}};
    for (const Visit& visit : visits) {
        OpenDailyRewards(visit.day);
        Hammer(visit.fingers);
        EXPECT_EQ(Data().money, visit.balance);
        const auto& reminders = PerEngine<Notifications>().Pending();
        // Each visit leaves one reminder a day ahead, so a later claim must replace the earlier
        // reminder instead of adding to it.
        ASSERT_EQ(reminders.size(), 1u);
        EXPECT_NEAR(reminders.begin()->second.deliveryTime, engine->Date() + 24 * 60 * 60, 2);
    }

    // The fourth date ends the cycle, and its claim leads on to the reward box. A return on the
    // same date finds the tile claimed and nothing to take.
    OpenDailyRewards(6);
    Hammer({"ClaimDouble"});
    ASSERT_TRUE(Reaches("RewardBox"));
    EXPECT_TRUE(PerEngine<Achievements>().IsUnlocked(AchievementIds::reward4thDay));

    OpenDailyRewards(6);
    EXPECT_TRUE(Shows("ComeBack") && Shows("Day4/Claimed"));
    EXPECT_FALSE(Shows("Claims"));

    // The next date begins a new cycle: the first tile pays 50 again and the step goes to 1.
    OpenDailyRewards(7);
    const int before = Data().money;
    Tap("Claim");
    EXPECT_EQ(Data().money, before + 50);
    EXPECT_EQ(Data().curDailyRewardId, 1);
}

TEST_F(HomeGiftsTest, TheGemGiftIsGrantedFiveTimesADate) {
    VisitHome(0);
    EXPECT_FALSE(Shows("DailyButton"));
    // There are more taps than gifts: five gifts of 20 make 100. The counter runs downwards,
    // reading 5 after the first gift of a date and 1 after the fifth.
    Hammer({"GemGift"}, 9);
    EXPECT_EQ(Data().money, 100);
    EXPECT_EQ(Data().bonusButtonCount, 1);
    EXPECT_TRUE(Shows("NoMoreGifts"));

    VisitHome(0);
    EXPECT_FALSE(Shows("GemGift/Dot"));
    Tap("GemGift");
    EXPECT_EQ(Data().money, 100);

    VisitHome(1);
    Tap("GemGift");
    EXPECT_EQ(Data().money, 120);
    EXPECT_EQ(Data().bonusButtonCount, 5);
}

TEST_F(HomeGiftsTest, ATileWithANegativeAmountTakesNothingAway) {
    OpenDailyRewards(0);
    Data().money = 30;
    // With 30 in hand a plain sum would give -70. The balance has to stay at 30, while the step
    // still moves on.
    FindObject("Day1")->Get<DailyReward>()->rewardAmount = -100;
    Tap("Claim");
    EXPECT_EQ(Data().curDailyRewardId, 1);
    EXPECT_EQ(Data().money, 30);
}

TEST_F(HomeGiftsTest, AStepBelowZeroInTheSaveStartsAtTheFirstTile) {
    // A negative step would point before the first tile, so it has to be treated as 0: the claim
    // pays 50 and leads to step 1.
    Data().curDailyRewardId = -3;
    DataManager::SaveDailyReward(true);
    OpenDailyRewards(0);
    const int before = Data().money;
    Tap("Claim");
    EXPECT_EQ(Data().money, before + 50);
    EXPECT_EQ(Data().curDailyRewardId, 1);
}

TEST_F(HomeGiftsTest, ARatingIsAskedOnEveryFourthVisitUntilAnswered) {
    Boot("WorldChooser");
    PerEngine<Settings>().Set("storePage", "https://shop.example/tavrisk");
    // Each answer stands for a round of four visits. After "Later" the prompt returns in the next
    // round, after "Rate" it does not, so the empty answer means that no prompt is expected.
    for (const std::string answer : {"Later", "Rate", ""}) {
        for (int visit = 1; visit <= 4; ++visit) {
            Open("Home");
            EXPECT_EQ(Shows("Rating"), visit == 4 && !answer.empty()) << answer << visit;
        }
        if (!answer.empty()) Tap(answer);
    }
    EXPECT_EQ(PerEngine<Browser>().Opened(), std::vector<std::string>{"https://shop.example/tavrisk"});
}

TEST_F(HomeGiftsTest, PagesWithoutAnAddressStillAskButShowNoLink) {
    Boot("WorldChooser");
    for (int visit = 1; visit <= 4; ++visit) {
        Open("Home");
        EXPECT_EQ(Shows("Rating"), visit == 4) << visit;
    }
    Tap("Rate");
    EXPECT_FALSE(Shows("Rating"));
    EXPECT_TRUE(Data().ratingPopupShowed);
    EXPECT_TRUE(PerEngine<Browser>().Opened().empty());
    for (const char* link : {"Community", "Pictures", "Friends", "Posts"}) EXPECT_FALSE(Shows(link)) << link;

    // The links are judged when the scene opens, so the settings are made first and Home is opened
    // again.
    PerEngine<Settings>().Set("communityPage", "https://chat.example/tavrisk");
    PerEngine<Settings>().Set("twitterPage", "not a page");
    Open("Home");
    EXPECT_TRUE(Shows("Community"));
    EXPECT_FALSE(Shows("Posts")) << "only an address that the browser takes";
    Wait(1);
    Tap("Community");
    EXPECT_EQ(PerEngine<Browser>().Opened(), std::vector<std::string>{"https://chat.example/tavrisk"});
}

TEST_F(HomeGiftsTest, NewsIsForOlderSavesAndGoesOnceRead) {
    Data().isTutorialCompleted = true;
    DataManager::SaveData();
    VisitHome(0);
    EXPECT_FALSE(Shows("News") || Shows("SplitNews"));

    // These two values make the save look like one from an older game whose news has not been read
    // yet.
    PerEngine<Preferences>().SetInt("cur_game_version", 1);
    PerEngine<Preferences>().SetInt("level_converted_aknowledged", 0);
    const std::shared_ptr<Level> level = LevelManager::FindLevel(11);
    // The level needs a star, or the reset would have nothing to take away.
    level->completed = level->goals[0].completed = true;
    DataManager::SaveLevelData(*level);
    VisitHome(0);
    EXPECT_TRUE(Shows("News"));
    Tap("ResetStars");
    ASSERT_TRUE(Reaches("RewardBox"));
    // The level is looked up again because the pointer above was fetched before the boot.
    EXPECT_EQ(LevelManager::FindLevel(11)->StarCount(), 0);

    Open("Home");
    Tap("CloseNews");
    VisitHome(0);
    EXPECT_FALSE(Shows("News") || Shows("SplitNews"));
}

}  // namespace
}  // namespace Tavrisk
