/*
 * Checks what passes from one scene to the next and what must not: fighters, checkpoints, perks,
 * titles, time scale and item bonuses. The first tests run alone in a bare level, reopening it or
 * another scene and comparing the new fighter and HUD with the static state left behind. The later
 * ones use two or more peers in the online battle, where the current peer has to be chosen before
 * static state is read, because each peer has its own. Several tests depend on this order: save or
 * set state, open the scene, step, then compare.
 */
#include "engine/physics/collider.h"
#include "game/core/data_manager.h"
#include "game/core/hud/status_bar.h"
#include "game/core/time_manager.h"
#include "game/levels/checkpoints/checkpoint.h"
#include "game/levels/level_manager.h"
#include "game/levels/level_title.h"
#include "game/levels/menus/goal_rows.h"
#include "game/levels/pickups/score_manager.h"
#include "game/meta/customization_manager.h"
#include "game/meta/items/item_carriers.h"
#include "game/player_gear/weapons/gun.h"
#include "game/player_gear/weapons/sword.h"
#include "level_fixture.h"
#include "services/analytics.h"

namespace Tavrisk {
namespace {

using GameManagerTest = BareLevelTest;

TEST_F(GameManagerTest, ALevelSpawnsOneFighterAndClearsWhatTheLastOneLeft) {
    LevelManager::SetCurrentLevel(LevelId::Of(1, 3));
    OpenLevel();
    EXPECT_TRUE(Near(player->Position(), {1, 0, 2}));
    EXPECT_TRUE(Near(player->Forward(), kRight));
    EXPECT_EQ(player->teamId, 1);
    EXPECT_EQ(PerEngine<Analytics>().Sent("story_start").at(0).Text("level_index"), "1-3");

    // The event and the pause are both left on when the level opens again, so the checks below
    // prove that opening clears them.
    GameManager::SetSpecialEvent(true);
    hud->Pause();
    OpenLevel();
    // The fighter of the first level must have left the registry, otherwise there would be two.
    EXPECT_EQ(GameManager::Statics().playerHealths.size(), 1U);
    EXPECT_FALSE(GameManager::Statics().playingSpecialEvent) << "a quit level's event would silence the jet-pack";
    EXPECT_FALSE(HUDManager::Statics().gamePaused);
    EXPECT_EQ(Clock::Scale(), 1);
}

TEST_F(GameManagerTest, ACheckpointCarriesMaximaScoreAndUnstartedPerksIntoTheNextScene) {
    OpenLevel();
    player->startingHealth = 7;
    player->AddMoney(12);
    player->AddPerk(CollectibleType::PERK_SPEED);
    player->AddPerk(CollectibleType::PERK_SHIELD);
    // Starts the first perk, the speed one. A started perk is spent and is not saved, while the
    // shield stays in the checkpoint.
    player->TriggerPerk(0);
    Checkpoint::SaveHealthState(*player);
    // Earned after the save, so it is lost: the next scene starts with 12 and not 17.
    player->AddMoney(5);

    OpenLevel();
    EXPECT_EQ(player->startingHealth, 7);
    EXPECT_EQ(ScoreManager::Statics().score, 12);
    EXPECT_TRUE(player->HasPerk(CollectibleType::PERK_SHIELD));
    EXPECT_FALSE(player->HasPerk(CollectibleType::PERK_SPEED));
}

TEST_F(GameManagerTest, TheOnlineBattleStartsFromTheLastCheckpointUnlessTheRunWasReset) {
    OpenLevel();
    LevelManager::SetCurrentLevel(kFirstLevel);
    const int ownMaximum = player->startingHealth;
    // Three above the character's own maximum, so a value from the checkpoint can be told from a
    // fresh one.
    player->startingHealth = ownMaximum + 3;
    Checkpoint::SaveHealthState(*player);

    // The order matters: the reset wipes the checkpoint, so the round that reads it has to come
    // first.
    for (const bool reset : {false, true}) {
        if (reset) LevelManager::ResetLevelInfo();
        EngineTest::Open("BareOnline");
        Step(2);
        EXPECT_EQ(GameManager::LocalPlayerHealth()->startingHealth, reset ? ownMaximum : ownMaximum + 3) << reset;
        // Online, as in story play, the level last chosen names the pause panel.
        EXPECT_EQ(HUDManager::Find()->pauseLevelTitle->text, LevelManager::GetCurrentLevelFullName());
        // The fighter and the static link to it both go before the next scene opens, so each round
        // reads a newly spawned one.
        GameManager::LocalPlayerHealth()->Self().Destroy();
        GameManager::Statics().localPlayer = nullptr;
        Step();
    }
    EngineTest::Open("Bare");
    Step(2);
    EXPECT_EQ(GameManager::Statics().playerHealths.size(), 1U);
}

TEST_F(GameManagerTest, SurvivalAndOnlineTitlesAndGoalsComeFromTheStoryLevelLastChosen) {
    Define("scenes", R"({"Survival_Bare": {"extends": "bare_level"}})");
    OpenLevel();
    LevelManager::SetCurrentLevel(kFirstLevel);
    const std::string storyTitle = LevelManager::GetCurrentLevelFullName();
    // An empty title would make the comparisons below meaningless, since survival leaves the pause
    // title empty.
    ASSERT_NE(storyTitle, "");
    for (const char* scene : {"Survival_Bare", "BareOnline"}) {
        SCOPED_TRACE(scene);
        EngineTest::Open(scene);
        Step(2);
        // The name passed in must give way to the title of the story level.
        LevelManager::Statics().instance->ShowLevelName("Survival");
        EXPECT_EQ(HUDManager::Find()->levelTitle->text->text, storyTitle);
        GoalsPauseMenu& goals = *FindAll<GoalsPauseMenu>(/*includeInactive=*/true).at(0);
        goals.LoadGoals();
        EXPECT_EQ(goals.textGoals[0]->text, LevelManager::Statics().currentLevel->goals[0].GetName());
        // Only the pause panel leaves survival unnamed.
        EXPECT_EQ(HUDManager::Find()->pauseLevelTitle->text, std::string(scene) == "BareOnline" ? storyTitle : "");
        GameManager::LocalPlayerHealth()->Self().Destroy();
        GameManager::Statics().localPlayer = nullptr;
        Step();
    }
}

TEST_F(GameManagerTest, ASlowMotionBegunDuringTheFadeDoesNotReachTheNextScene) {
    OpenLevel();
    Wait(1);
    LevelManager::Statics().instance->OpenScene("Outside");
    // Falls between the request for the scene and its opening, while the old scene is still
    // running.
    TimeManager::Find()->DoSlowMotion();
    ASSERT_TRUE(WaitUntil([&] { return engine->SceneName() == "Outside"; }));
    EXPECT_EQ(Clock::Scale(), 1);
}

TEST_F(GameManagerTest, ItemPerksAreClampedAndNeverPileUp) {
    OpenLevel();
    // Gun damage of 2 minus 2 stops at 1, and sword damage of 3 plus 1 gives 4. The three
    // LIFE_MINUS_2 perks would take a fresh character's 3 life to minus 3, and it stops at 1 as
    // well.
    const Ref<Object> items = Spawn(R"({
        "Gun": {"enabled": false, "damage": 2, "perkTypes": ["GUN_DAMAGE_MINUS_2", "DASH_FASTER", "LIFE_MINUS_2"]},
        "Sword": {"enabled": false, "damage": 3, "perkTypes": ["SWORD_DAMAGE_PLUS_1", "LIFE_MINUS_2"]},
        "Bracelet": {"perkTypes": ["DASH_FASTER", "LIFE_MINUS_2", "COMBO_DURATION_PLUS_2"]}})");
    // Loads the same items twice. The second pass must give the same numbers; a bonus added to an
    // already changed value would make the sword 5.
    for (int run = 0; run < 2; ++run) {
        player->LoadFromInventory(items->Get<Gun>(), items->Get<Sword>(), nullptr, items->Get<Bracelet>(), false);
        EXPECT_EQ(items->Get<Gun>()->damage, 1);
        EXPECT_EQ(items->Get<Sword>()->damage, 4);
        EXPECT_FLOAT_EQ(player->dashRecoverSpeed, 16.2f);
        EXPECT_EQ(player->comboBonusDuration, 2);
        EXPECT_EQ(player->currentHealth, 1);
        EXPECT_EQ(player->healthBar->GetCurMaxValue(), 1);
    }
}

TEST_F(GameManagerTest, TheFighterTakesItsMaximaFromTheCharactersLevelsEvenAtZero) {
    OpenLevel();
    EXPECT_EQ(player->startingHealth, 3) << "a fresh save's character";
    CustomizationManager::Shared& levels = CustomizationManager::Statics();
    levels.curHealthLevel = 5;
    // Zero is a real level here and must not be taken for a missing one that falls back to a
    // default.
    levels.curDashLevel = 0;
    levels.curShieldLevel = 1;
    // Reads the levels again on the living fighter, without opening another scene.
    player->InitProperties();
    EXPECT_EQ(player->startingHealth, 5);
    EXPECT_EQ(player->currentHealth, 5);
    EXPECT_EQ(player->startingDashCount, 0);
    EXPECT_EQ(player->currentDashCount, 0);
    EXPECT_EQ(player->currentArmorLife, 1);
}

TEST_F(GameManagerTest, TheArmourBarShowsUntilTheArmourBreaks) {
    // Set before the level opens, because the fighter takes its levels when it is made.
    DataManager::CurrentCharacter().shieldUpgradeCount = 2;
    OpenLevel();
    player->RefreshStatusBars();
    EXPECT_TRUE(player->hasArmor);
    // The bar counts life and armour together: a fresh character's 3 life and 2 armour fill it to
    // 5.
    EXPECT_EQ(player->armorBar->GetCurValue(), player->startingHealth + 2);
    EXPECT_FALSE(player->healthBar->backgroundImage->IsEnabled());

    // Armour is emptied by hand, so the indicators have to be refreshed by hand too.
    player->currentArmorLife = 0;
    player->SetLifeIndicators();
    EXPECT_FALSE(player->armorBar->Self().IsActive());
    EXPECT_TRUE(player->healthBar->backgroundImage->IsEnabled());
}

TEST_F(GameManagerTest, ADashPointComesBackInJustUnderFourSeconds) {
    OpenLevel();
    // Takes far more points than there are. The count stops at 0 and keeps no debt, since a single
    // recovery brings it to 1.
    player->AddDashPoints(-9);
    Wait(3.8f);
    EXPECT_EQ(player->currentDashCount, 0);
    EXPECT_TRUE(hud->staminaTxtObj->IsActive());
    // Four seconds in all: the point was still missing at 3.8.
    Wait(0.2f);
    EXPECT_EQ(player->currentDashCount, 1);
    EXPECT_FALSE(hud->staminaTxtObj->IsActive());
}

/// Two peers in the online battle, each with its own fighter.
class OnlineLevelTest : public BareLevelTest {
protected:
    OnlineLevelTest() {
        OpenRoom(2);
        // The guest goes first so that peer 0 is the current one when the battle is opened below.
        for (const int peer : {1, 0}) {
            On(peer);
            TakeCharacterLevels();
        }
        Open("BareOnline");
        Step(6);
        // Leaves the guest as the current peer, which is where each test body starts.
        On(1);
        guest = GameManager::LocalPlayerHealth();
    }

    Ref<Health> guest;
};

TEST_F(OnlineLevelTest, OnlyTheMasterHandsOutSpawnPoints) {
    EXPECT_TRUE(Near(guest->Position(), {1, 0, 2})) << "a player without a point of its own takes the single one";
    On(0);
    // Even a master that has lost track of its fighter takes no orders from a guest.
    GameManager::Statics().localPlayer = nullptr;
    On(1);
    GameManager::Statics().instance->SendToOthers<&GameManager::InstantiatePlayer>(0);
    Step(4);
    On(0);
    // Still empty after four frames, so the guest's call spawned nothing. The master's fighter is
    // nevertheless found at its own point, which shows that LocalPlayerHealth does not rely on
    // this link alone.
    EXPECT_FALSE(GameManager::Statics().localPlayer);
    EXPECT_TRUE(Near(GameManager::LocalPlayerHealth()->Position(), {5, 0, 0}));
    EXPECT_EQ(GameManager::Statics().playerHealths.size(), 2U);
    EXPECT_EQ(GameManager::GetEnemyHealths(*GameManager::LocalPlayerHealth()).size(), 1U);
}

TEST_F(OnlineLevelTest, ANewcomerToTheRunningBattleGetsOneFighterAndNobodyASecond) {
    const int newcomer = AddPeer();
    Join(newcomer);
    Step(8);
    for (const int peer : {0, 1, newcomer}) {
        On(peer);
        EXPECT_EQ(engine->SceneName(), "BareOnline");
        // Counts the entries whose fighter still exists, not the size of the map, as an entry may
        // outlive its fighter.
        EXPECT_EQ(std::ranges::count_if(GameManager::Statics().playerHealths,
                                        [](const auto& entry) { return bool(entry.second); }),
                  3)
            << peer;
        EXPECT_TRUE(GameManager::Statics().localPlayer) << peer;
    }
}

TEST_F(OnlineLevelTest, ARespawnedFighterCanBeHitAgainOnEveryPeer) {
    // The id outlives the respawn and finds the fighter's copy on both peers afterwards.
    const int viewId = guest->netId;
    // Death and the disabled collider are applied on each peer by hand, so the respawn has to undo
    // them on both. The guest comes last because the respawn below is for its fighter.
    for (const int peer : {0, 1}) {
        const Ref<Health> copy = CopyOn<Health>(peer, viewId);
        copy->Kill();
        copy->Get<Collider>()->SetEnabled(false);
    }
    GameManager::Statics().instance->RespawnLocalPlayer();
    Step(2);
    for (const int peer : {0, 1}) {
        const Ref<Health> copy = CopyOn<Health>(peer, viewId);
        EXPECT_FALSE(copy->isDead);
        EXPECT_TRUE(copy->IsAlive());
        EXPECT_TRUE(copy->Get<Collider>()->IsEnabled());
        EXPECT_EQ(GameManager::FindHealth(viewId), copy);
    }
}

TEST_F(OnlineLevelTest, ALeaverGoesOnToItsNextSceneAndIsForgotten) {
    GameManager::SetNextLevel("Outside");
    // The leaver's fighter goes only at the end of the frame: until then nobody may take it for a player still here.
    const int leaversId = guest->netId;
    // The handler stays attached after the test body ends, so it shares ownership of the result
    // instead of pointing at a local variable. The optional keeps "never called" apart from "not
    // listed".
    const auto listedOnLeaving = std::make_shared<std::optional<bool>>();
    On(0).playerLeft.Add(nullptr, [leaversId, listedOnLeaving](const NetPlayer&) {
        const GameManager::Shared& shared = GameManager::Statics();
        *listedOnLeaving = shared.healths.contains(leaversId) || shared.playerHealths.contains(leaversId);
    });
    On(1).LeaveRoom();
    Step(6);
    EXPECT_EQ(Engine::Current().SceneName(), "Outside");
    EXPECT_FALSE(On(1).IsConnected());
    On(0);
    // An empty optional is not equal to false, so this also fails if the handler did not run.
    EXPECT_EQ(*listedOnLeaving, false);
    EXPECT_EQ(GameManager::Statics().playerHealths.size(), 1U);
    EXPECT_EQ(engine->SceneName(), "BareOnline");
}

}  // namespace
}  // namespace Tavrisk
