/*
 * Opens a level that offers bonuses and checks how they are offered, taken and applied, and how
 * the pause menu shows the goals. Tests either put a known bonus on a button and tap it through
 * the dialog, or build a bonus and ask or give it directly. Results are read from the fighter's
 * health, the score, the inventory and the data of the current run.
 */
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/levels/dialogs/dialog_ai.h"
#include "game/levels/menus/goal_rows.h"
#include "game/levels/pickups/score_manager.h"
#include "game/meta/bonus/tobrek_bonus_button.h"
#include "game/meta/bonus/tobrek_support_dialog.h"
#include "game/meta/customization_manager.h"
#include "game/player_gear/inventory/player_inventory.h"
#include "menu_test.h"

namespace Tavrisk {
namespace {

using enum YorvBonusType;

class LevelBonusTest : public MenuTest {
protected:
    // The level has to be defined before the boot looks it up by name.
    LevelBonusTest() {
        Define("levels", R"({"Yard": {"world": "green", "bonus": true, "rooms": [{"room": "landing"}]}})");
        Boot("Yard");
    }
    // Sets the bonus of a button by hand, so that a test does not depend on what the dialog
    // happened to offer.
    static void Offer(const std::string& button, YorvBonusType type) {
        FindObject(button)->Get<TobrekBonusButton>()->SetBonus(
            {.type = type, .titleKey = "Health", .descKey = "Health_Desc"}, true);
    }
    static Health& Fighter() { return *GameManager::LocalPlayerHealth(); }
};

TEST_F(LevelBonusTest, OnlyOneBonusIsGrantedHoweverManyFingers) {
    for (const char* button : {"Bonus1", "Bonus2", "Bonus3"}) Offer(button, HEALTH);
    Reach("Bonus1");
    // The dialog holds this flag while it is open and must release it once a bonus is taken, or
    // the controls would stay locked.
    EXPECT_TRUE(DialogAI::Statics().playingDialog);
    Hammer({"Bonus1", "Bonus2", "Bonus3"});
    EXPECT_EQ(Fighter().startingHealth, 4);
    EXPECT_EQ(Fighter().currentHealth, 4);
    EXPECT_FALSE(DialogAI::Statics().playingDialog);
}

TEST_F(LevelBonusTest, ClosingBeforeItOpensLeavesTheControlsFree) {
    FindFirst<TobrekSupportDialog>()->Close();
    // The wait gives a delayed opening time to come through after all, which would set the flag
    // and show the blocker.
    Wait(1);
    EXPECT_FALSE(DialogAI::Statics().playingDialog);
    EXPECT_FALSE(Shows("BonusDialog/Blocker"));
}

TEST_F(LevelBonusTest, ALentSwordIsDescribedAndCarriedButNotOwned) {
    // The semicolon is there on purpose: the heading must show the whole name and not split it.
    Define("text", R"({"Items.Sword_carrot": {"en": "Carrot;Sabre", "fr": "Sabre;carotte"}})");
    Offer("Bonus2", NEW_SWORD);
    Tap("Bonus2/Info");
    // The sword on loan is the second in the character's list.
    const auto next = CustomizationManager::Statics().currentCharacter->weaponRight[1];
    EXPECT_TRUE(TextOf("BonusDetails/Heading").ends_with(": Carrot;Sabre")) << "the name as it is";
    Tap("TakeBonus");
    EXPECT_EQ(Fighter().Get<PlayerInventory>()->sword->TemplateName(), next->templateId.Name());
    // The fighter carries the sword, yet its id is not added to the save; the run holds the bonus
    // instead.
    EXPECT_FALSE(ContainsId(DataManager::CurrentCharacter().unlockedSwordIds, next->id));
    EXPECT_NE(Run().currentYorvBonus, nullptr);
}

TEST_F(LevelBonusTest, OrbsCountFiveTimesAndTheGaugeFills) {
    Reach("Bonus1");
    YorvBonus{.type = MONEY}.Give();
    YorvBonus{.type = KARMA_CHARGE}.Give();
    // With the money bonus active 10 counts as 50.
    Fighter().AddMoney(10);
    EXPECT_EQ(ScoreManager::Statics().score, 50);
    EXPECT_EQ(Fighter().currentSuper, Fighter().startingSuper);
}

TEST_F(LevelBonusTest, OnlyWhatThePlayerHasReachedIsOffered) {
    const auto offered = [](YorvBonusType type) { return YorvBonus{.type = type}.IsAvailable(); };
    EXPECT_FALSE(offered(KARMA_CHARGE));
    EXPECT_FALSE(offered(NEW_SUPER));
    // Completing the first world's levels makes the gauge charge and the super available. The
    // sword is offered until each one in the character's list is unlocked.
    for (const auto& [id, level] : Run().worlds.at(1).levels) level->completed = true;
    EXPECT_TRUE(offered(KARMA_CHARGE) && offered(NEW_SUPER) && offered(NEW_SWORD));
    for (const auto& sword : CustomizationManager::Statics().currentCharacter->weaponRight) {
        AddId(DataManager::CurrentCharacter().unlockedSwordIds, sword->id);
    }
    EXPECT_FALSE(offered(NEW_SWORD));
}

TEST_F(LevelBonusTest, ThePauseMenuShowsTheGoalsAsTheyStand) {
    LevelManager::SetCurrentLevel(11);
    // Index 1 belongs to the row "Goal2". The third star is lit without being set here, because
    // the player has not been hit.
    Run().currentLevel->goals[1].completed = true;
    Tap("NoBonus");
    Tap("PauseButton");
    const auto lit = [](const char* star) { return FindObject(star)->Get<LevelStar>()->isOn; };
    EXPECT_FALSE(lit("Goal1/Star"));
    EXPECT_TRUE(lit("Goal2/Star") && lit("Goal3/Star") && lit("Summary3"));

    Tap("Resume");
    Run().playerHit = true;
    // The menu is opened anew after the hit, and the third goal and its summary star must now be
    // dark.
    Tap("PauseButton");
    EXPECT_FALSE(lit("Goal3/Star") || lit("Summary3"));
}

}  // namespace
}  // namespace Tavrisk
