/*
 * Checks the level catalogue, the goals judged at the end of a run, and the way scenes are opened.
 * The catalogue, the current level and the tallies of the run live in one shared state, which the
 * tests change directly before asking LevelManager for a result. Completed levels are read from
 * the preferences when the catalogue is built, so a later change in the store shows only after a
 * rebuild. Scene tests look mainly at the scene requested from the engine, and only the last one
 * waits for it to load.
 */
#include "game/levels/level_manager.h"

#include "game/core/flow/transition_screen_manager.h"
#include "game/core/time_manager.h"
#include "game/levels/pickups/score_manager.h"
#include "game/player_gear/inventory/player_inventory.h"
#include "services/preferences.h"
#include "support/game_test.h"

namespace Tavrisk {
namespace {

class LevelManagerTest : public GameTest {
protected:
    static LevelManager::Shared& Levels() { return LevelManager::Statics(); }
    // Adds empty scenes only for names the content lacks, so a scene that is already there is not
    // replaced.
    void DefineScenesIfMissing(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (!content.HasScene(name)) Define("scenes", fmt::format(R"({{"{}": {{}}}})", name));
        }
    }
};

TEST_F(LevelManagerTest, EveryPlayableLevelHasItsTextsAndASuccessor) {
    LevelManager::InitLevels();
    int playable = 0;
    for (const auto& [worldId, world] : Levels().worlds) {
        for (const auto& [id, level] : world.levels) {
            if (world.comingSoon || level->comingSoon) continue;
            ++playable;
            LevelManager::SetCurrentLevel(id);
            EXPECT_TRUE(LevelManager::GetCurrentLevelFullName().starts_with("Level " + id.Code() + " : "));
            EXPECT_EQ(LevelId::FromCode(id.Code()), id);
            // The successor only has to exist. It may be a level still marked as coming soon,
            // which this loop would skip.
            EXPECT_TRUE(LevelManager::FindLevel(id.Next()));
            for (const Goal& goal : level->goals) EXPECT_NE(goal.GetName(), "");
        }
    }
    EXPECT_EQ(playable, 70);
    EXPECT_EQ(LevelManager::GetLevelCode(25.5f), "2-12");
    EXPECT_FALSE(LevelManager::FindLevel(25.5f)->canPlayerRevive);
    EXPECT_FALSE(LevelManager::IsLevelCompleted(60));
}

TEST_F(LevelManagerTest, CompletionRoundsDownAndCountsComingSoonLevels) {
    LevelManager::InitLevels();
    for (const int world : {1, 4}) {
        for (const auto& [id, level] : Levels().worlds[world].levels) {
            // Levels that are coming soon keep their goals open and still count towards the total,
            // which is why world 4 stops at 90 while world 1 reaches 100.
            for (Goal& goal : level->goals) goal.completed = !level->comingSoon;
        }
    }
    EXPECT_EQ(Levels().worlds[1].GetCompletion(), 100);
    EXPECT_EQ(Levels().worlds[4].GetCompletion(), 90);
    // level1_4 is the same object that world 1 holds, so the change shows in the world's figure.
    // The true value lies between 98 and 99 and is cut to 98.
    Levels().level1_4->goals[1].completed = false;
    EXPECT_EQ(Levels().worlds[1].GetCompletion(), 98);
}

TEST_F(LevelManagerTest, ARebuiltCatalogueReadsTheStoreAndLeavesHeldLevelsAlive) {
    LevelManager::SetCurrentLevel(10.5f);
    // The catalogue was already built when this is written, so the level still reads as not
    // completed.
    PerEngine<Preferences>().SetInt("level_10.5_completed", 1);
    EXPECT_FALSE(LevelManager::IsLevelCompleted(10.5f));
    // Marks the catalogue as not built, so the checker's question makes it read the store again.
    // The current level from the old catalogue must survive this, as its scene name is read
    // afterwards.
    Levels().initializedLevels = false;
    const Ref<Object> checker =
        Spawn(R"({"LevelStatusChecker": {"levelId": 10.5, "onLevelCompleted": [[".", "SetActive", false]]}})");
    Step();
    EXPECT_FALSE(checker->IsActive());
    EXPECT_EQ(Levels().currentLevel->sceneName, "Level1_1_Part2");
}

TEST_F(LevelManagerTest, GoalsAreJudgedOnTheTalliesOfTheRun) {
    using enum GOAL_ID;
    // One row is a goal, the change that a run makes to fresh tallies, and the verdict expected.
    // The lambdas capture nothing, which is what lets them convert to a plain function pointer.
    struct Case {
        GOAL_ID goal;
        void (*play)(LevelManager::Shared& run);
        bool achieved;
    };
    // levelTime runs downwards, so subtracting 181 stands for a run of 181 seconds: too long for
    // three minutes, where exactly 180 still passes, but well within five. NO_GUN needs the sword
    // to have been used, so a run without any weapon fails it.
    const Case cases[] = {
        {COMPLETE_LEVEL, [](auto&) {}, false},
        {COMPLETE_LEVEL, [](auto& run) { run.levelEnded = true; }, true},
        {TAKE_NO_DAMAGE, [](auto& run) { run.playerHit = true; }, false},
        {TAKE_NO_DAMAGE, [](auto&) {}, true},
        {NO_GUN, [](auto& run) { run.usedSword = true; }, true},
        {NO_GUN, [](auto&) {}, false},
        {NO_SWORD, [](auto& run) { run.usedSword = run.usedGun = true; }, false},
        {USE_GUN_SWORD, [](auto& run) { run.usedGun = true; }, false},
        {SAVE_3_RABBITS, [](auto& run) { run.rescuedCages += 3; }, true},
        {SAVE_3_RABBITS, [](auto& run) { run.rescuedCages += 2; }, false},
        {LESS_THAN_3_MIN, [](auto& run) { run.levelTime -= 181; }, false},
        {LESS_THAN_3_MIN, [](auto& run) { run.levelTime -= 180; }, true},
        {LESS_THAN_5_MIN, [](auto& run) { run.levelTime -= 181; }, true},
        {KILL_ALL_ENEMIES, [](auto& run) { run.killedAllEnemies = false; }, false},
        {KILL_ALL_ENEMIES, [](auto&) {}, true},
        {KILL_BOSS, [](auto& run) { run.levelEnded = true; }, false},
    };
    for (const Case& c : cases) {
        // Each row needs clean tallies, since a flag such as usedSword would otherwise carry over
        // into the next verdict.
        LevelManager::ResetLevelInfo();
        c.play(Levels());
        EXPECT_EQ(Goal{c.goal}.IsAchieved(), c.achieved) << EnumName(c.goal);
    }
    EXPECT_EQ(Goal{LESS_THAN_5_MIN}.GetName(), "Finish in under 5 minutes");
}

TEST_F(LevelManagerTest, AFreshRunDropsScoreAndLentItemsButKeepsTheLevel) {
    LevelManager::SetCurrentLevel(20);
    ScoreManager::Statics().score = 50;
    PlayerInventory::Statics().curBonusSword = std::make_shared<CharWeapon>();
    LevelManager::ResetLevelInfo();
    EXPECT_EQ(ScoreManager::Statics().score, 0);
    EXPECT_FALSE(PlayerInventory::Statics().curBonusSword);
    // Level 20 belongs to world 2, and the reset must leave that choice standing.
    EXPECT_EQ(Levels().currentWorldlId, 2);
}

TEST_F(LevelManagerTest, OnlyScenesThatBeginWithACapitalLevelSkipTheTransition) {
    DefineScenesIfMissing({"TransitionScreen", "LevelYard", "levelYard"});
    const Ref<LevelManager> manager = Spawn(R"({"LevelManager": {"useTransitionScreen": true}})")->Get<LevelManager>();
    // The comparison is case sensitive: LevelYard is requested directly, while levelYard goes
    // through the transition screen, which keeps the real target in nextScene. transitionAllScene
    // then sends LevelYard that way as well.
    manager->OpenScene("LevelYard");
    EXPECT_EQ(engine->RequestedScene(), "LevelYard");
    manager->OpenScene("levelYard");
    EXPECT_EQ(engine->RequestedScene(), "TransitionScreen");
    EXPECT_EQ(TransitionScreenManager::Statics().nextScene, "levelYard");
    manager->transitionAllScene = true;
    manager->OpenScene("LevelYard");
    EXPECT_EQ(TransitionScreenManager::Statics().nextScene, "LevelYard");
}

TEST_F(LevelManagerTest, LeavingAPausedSceneFadesFirstAndThenFindsTheOfflineRoom) {
    DefineScenesIfMissing({"Yard"});
    const Ref<LevelManager> manager = Spawn("menu_scenes")->Get<LevelManager>();
    Wait(1);
    TimeManager::SetTimeScale(0);
    manager->OpenSceneOffline("Yard");
    // With the time scale at 0 the fade must still advance. After ten frames the manager is alive,
    // so the old scene has not been left yet; once Yard is open, the scale is back at 1.
    Step(10);
    EXPECT_TRUE(manager);
    EXPECT_TRUE(WaitUntil([&] { return engine->SceneName() == "Yard"; }));
    EXPECT_TRUE(Network::Current().InRoom());
    EXPECT_EQ(Clock::Scale(), 1);
}

}  // namespace
}  // namespace Tavrisk
