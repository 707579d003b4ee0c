/*
 * Covers what follows a fighter's death: the offer to revive, the countdown that ends it and the
 * game-over screen with its skip button. The fixture opens a level, finds the revival panel on the
 * HUD and counts its revived events. Tests switch the panel on, let time pass or answer it, then
 * read the panel, the saved money and the shared transition choice. Time spent waiting counts
 * against the offer, so the waits in a test add up.
 */
#include "../core/level_fixture.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "game/core/data_manager.h"
#include "game/core/flow/transition_screen_manager.h"
#include "game/levels/level_manager.h"
#include "game/levels/results/game_over.h"
#include "game/player_gear/revival_manager.h"
#include "services/ad_service.h"
#include "services/analytics.h"

namespace Tavrisk {
namespace {

class RevivalTest : public BareLevelTest {
protected:
    // Data and ads are set up before the level opens, and the panel can be fetched only once the
    // level has its HUD.
    RevivalTest() {
        DataManager::Initialize();
        PerEngine<AdService>().Initialize("");
        OpenLevel();
        revival = hud->revival->Get<RevivalManager>();
        revival->onPlayerRevived.Add(nullptr, [this] { ++revivals; });
    }

    // The half second waited here is already part of the countdown.
    void Offer() {
        hud->revival->SetActive(true);
        Wait(0.5f);
    }

    Ref<RevivalManager> revival;
    int revivals = 0;
};

TEST_F(RevivalTest, TheGemsButtonNamesThePrice) {
    revival->price = 250;
    Offer();
    EXPECT_EQ(revival->gemsButton->Self().Find("Label")->Get<Text>()->text, "Pay 250");
}

TEST_F(RevivalTest, TakesThePriceOnlyFromWhoHasItAndStartsAfreshEachTime) {
    LevelManager::SetCurrentLevel(10.5f);
    // A reference to the shared value, so the reload further down is seen through it.
    int& gems = DataManager::Statics().money;
    // One gem short of the price: the tap must neither revive nor end the offer, which is still
    // open 3.5 seconds in.
    gems = 99;
    Offer();
    Tap("ReviveByGems");
    EXPECT_EQ(revivals, 0);
    Wait(3);
    gems = 100;
    Tap("ReviveByGems");
    EXPECT_EQ(revivals, 1);
    // Spoils the value in memory only. The load then brings back 0, which shows that the 100 gems
    // paid were also taken from the save.
    gems = 7;
    DataManager::LoadData();
    EXPECT_EQ(gems, 0);
    EXPECT_EQ(PerEngine<Analytics>().Sent("diamond_spend").at(0).Text("level_index"), "1-2");

    Offer();
    // The second offer starts from the full five seconds. The text rounds up: 4.5 seconds left
    // read "5" and, four seconds later, 0.5 read "1". Another 0.6 seconds pass the end.
    EXPECT_EQ(revival->timerText->text, "5");
    EXPECT_EQ(revival->moneyText->text, "0");
    Wait(4);
    EXPECT_EQ(revival->timerText->text, "1");
    Wait(0.6f);
    EXPECT_TRUE(hud->gameOver->IsActive());
    EXPECT_FALSE(hud->revival->IsActive());
    EXPECT_EQ(TransitionScreenManager::Statics().transitionScreen, TransitionScreen::UPGRADE_DEATH);
}

TEST_F(RevivalTest, OnlySurvivalKeepsTheTransitionChoiceWhenTheCountdownEnds) {
    Define("scenes", R"({"Survival_Bare": {"extends": "bare_level"}, "Prologue_Bare": {"extends": "bare_level"}})");
    const struct {
        const char* scene;
        bool advised;
    } cases[] = {{"Survival_Bare", false}, {"Prologue_Bare", true}, {"Bare", true}};
    for (const auto& [scene, advised] : cases) {
        // Cleared for each scene, or a choice made in an earlier round would pass for one made in
        // this one.
        TransitionScreenManager::Statics().transitionScreen = TransitionScreen::NONE;
        EngineTest::Open(scene);
        Step();
        HUDManager::Find()->revival->Get<RevivalManager>()->ShowGameOver();
        EXPECT_EQ(TransitionScreenManager::Statics().transitionScreen == TransitionScreen::UPGRADE_DEATH, advised)
            << scene;
    }
}

TEST_F(RevivalTest, AVideoAnsweredAtOnceLeavesItsButtonUsable) {
    revival->prod = false;
    Offer();
    // The revival is counted with no frame stepped in between, so the answer comes inside the call
    // itself. The button must not stay locked by a video that is already over.
    revival->WatchAd();
    EXPECT_EQ(revivals, 1);
    EXPECT_TRUE(revival->watchAdButton->interactable);
    Offer();
    EXPECT_GT(revival->currentTime, 0);
}

TEST_F(RevivalTest, TheGameOverScreenPlaysWhenTheLocalFighterDiesWithoutALinkToIt) {
    const Ref<Object> screen = Spawn("hud_game_over", {.parent = hud->Self()});
    Step(2);
    // Makes sure the link is really absent, so the animation below can only come from the screen
    // finding the local fighter by itself.
    ASSERT_FALSE(screen->Get<GameOverManager>()->playerHealth);
    const Ref<Animator> animator = screen->Get<Animator>();
    EXPECT_FALSE(animator->IsIn("GameOver"));
    // Written directly, without a hit or a kill, so the screen has to notice the value.
    player->currentHealth = 0;
    Step(2);
    EXPECT_TRUE(animator->IsIn("GameOver"));
}

TEST_F(RevivalTest, OnlyAnUnfinishedLevelThatKeepsBeatingThePlayerCanBeSkipped) {
    // Level 11 shows the limit, with two deaths too few and three enough. Level 12 has plenty of
    // deaths but is completed, and 19.5 is refused despite its three deaths.
    const struct {
        LevelId level;
        int deaths;
        bool completed;
        bool offered;
    } cases[] = {{11, 2, false, false}, {11, 3, false, true}, {12, 9, true, false}, {19.5f, 3, false, false}};
    for (const auto& [level, deaths, completed, offered] : cases) {
        LevelManager::SetCurrentLevel(level);
        LevelManager::Statics().currentLevel->completed = completed;
        LevelManager::Statics().playerDeathCount = deaths;
        // Spawned after the level, its completion and the deaths are set, with a new screen for
        // each case.
        const Ref<Object> screen = Spawn("hud_game_over", {.parent = hud->Self()});
        Step();
        EXPECT_EQ(screen->Get<GameOverSkipper>()->RetryGroup->IsActive(), offered) << level.Code();
        EXPECT_EQ(screen->Get<GameOverSkipper>()->currentDate, "2027/01/15");
    }
}

}  // namespace
}  // namespace Tavrisk
