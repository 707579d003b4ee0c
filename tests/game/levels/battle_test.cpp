/*
 * Runs battles from their start to their end and checks who may start them, how their waves follow
 * one another and what they leave behind. Most tests spawn a battle from a definition, start it by
 * hand, remove the foes to stand for a won wave, and then read the battle or the shared
 * BattleManager state. That state outlives a single battle, so tests that run several in a loop
 * clear it or check it between passes.
 */
#include "engine/navigation/navigation.h"
#include "game/encounters/encounter_fixture.h"
#include "game/encounters/waves/enemy_wave.h"
#include "game/levels/level_manager.h"
#include "game/levels/pickups/score_manager.h"
#include "game/levels/survival/survival_battle_manager.h"
#include "game/player_gear/combo_manager.h"

namespace Tavrisk {
namespace {

class BattleTest : public EncounterTest {
protected:
    void SetUp() override { OpenField(); }

    // Gives the spawned battle one frame before starting it directly, with no visitor needed to
    // set it off.
    Ref<BattleManager> Start(const std::string& definition) {
        const Ref<BattleManager> battle = Spawn(definition, {0, 0, 30})->Get<BattleManager>();
        Step();
        battle->StartBattle();
        return battle;
    }
};

TEST_F(BattleTest, EveryArenaShutsTheFighterInUntilItsWavesAreGone) {
    for (const char* shape : {"round", "small", "garden", "yard", "square", "long", "twin"}) {
        SCOPED_TRACE(shape);
        player->Self().SetPosition(kZero);
        const Ref<Object> room = Spawn(
            fmt::format(R"({{"extends": "{}_arena", "with": {{"waves": [{{"target": 1, "delay": 0}}]}}}})", shape));
        const Vec3 exit = room->Find("Exit")->Position();
        const auto reaches = [&](Vec3 place) { return Navigation::FindPath(player->Position(), place).complete; };
        // Walks the fighter in by 0.1 a frame until the battle begins. The check against the exit
        // ends the loop for an arena that never starts its battle, and the expectations below then
        // fail instead of the test hanging.
        while (!BattleManager::Statics().battleInProgress && player->Position().z < exit.z) {
            player->Self().Move(0.1f * kForward);
            Step();
        }
        Step(3);
        EXPECT_FALSE(reaches(kZero));
        EXPECT_FALSE(reaches(exit));
        // The arena must be closed to the outside yet open within, or foes could appear where the
        // fighter has no way to them.
        for (const Ref<Object>& point : room->Find("SpawnPoints")->Children()) EXPECT_TRUE(reaches(point->Position()));
        RemoveFoes();
        Step(2);
        EXPECT_TRUE(reaches(exit));
        EXPECT_FALSE(BattleManager::Statics().battleInProgress);
        room->Destroy();
        Step();
    }
}

TEST_F(BattleTest, WavesPlayInOrderForEachPassAndTheMusicComesBack) {
    const Ref<AudioSource> music =
        Spawn(R"({"tag": "MusicManager", "AudioSource": {"clip": "music_world_1", "playOnEnable": true}})")
            ->Get<AudioSource>();
    const Ref<BattleManager> battle = Start(R"({"extends": "battle", "BattleManager": {"repeatCount": 2},
                                                "with": {"waves": [{"target": 1}, {}, {"target": 3}]}})");
    EXPECT_FALSE(music->IsPlaying());
    // The empty middle wave is passed over without a foe, so each of the two passes shows 1 and
    // then 3. Together that makes the 8 kills expected below.
    for (const int size : {1, 3, 1, 3}) {
        Wait(2);
        EXPECT_EQ(FoeCount(), size);
        RemoveFoes();
    }
    EXPECT_TRUE(battle->finished);
    EXPECT_EQ(LevelManager::Statics().enemiesKilled, 8);
    Wait(3);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Volume(), 1);
    EXPECT_FALSE(battle->Get<AudioSource>()->IsPlaying());
}

TEST_F(BattleTest, AStartDuringTheBattleBeginsAgainFromTheFirstWaveAndNoneAfterTheEnd) {
    const Ref<BattleManager> battle =
        Start(R"({"extends": "battle", "with": {"waves": [{"target": 1}, {"target": 2}]}})");
    int starts = 0;
    // Added after the first start, so the count covers only later ones: the restart makes it 1,
    // and the call after the end leaves it there.
    battle->onStart.Add(nullptr, [&] { ++starts; });
    Wait(2);
    RemoveFoes();
    Step(2);
    ASSERT_EQ(battle->spawnerIndex, 1);
    battle->StartBattle();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(battle->spawnerIndex, 0);

    // The restart leaves two waves to play. The bound of three rounds keeps a battle that never
    // finishes from looping forever.
    for (int wave = 0; wave < 3 && !battle->finished; ++wave) {
        Wait(2);
        RemoveFoes();
        Step(2);
    }
    ASSERT_TRUE(battle->finished);
    battle->StartBattle();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(BattleManager::Statics().battleInProgress);
}

TEST_F(BattleTest, AThirdOfTheComboBonusIsPaidUpToACap) {
    // A third of 700 is 233, which the cap cuts to 200; a third of 30 is 10; a third of 2 rounds
    // down to 0.
    for (const auto& [earned, paid] : {std::pair{700, 200}, {30, 10}, {2, 0}}) {
        ScoreManager::Statics().score = 0;
        Start("battle");
        ComboManager::Statics().battleBonus = earned;
        Wait(15);
        EXPECT_EQ(ScoreManager::Statics().score, paid);
    }
}

TEST_F(BattleTest, OnlyALivingFighterOrALivingBearerOfTheMatchingTagStartsTheBattle) {
    struct Visitor {
        const char* tag;
        const char* tagMatch;
        int health;
        bool starts;
    };
    // The fighter starts the battle even where tagMatch names the ally, so the tag adds a visitor
    // and does not shut the fighter out. An ally needs the matching tag, and a fighter with no
    // health starts nothing.
    for (const auto& [tag, tagMatch, health, starts] :
         {Visitor{"", "", 10, false}, Visitor{"Player", "", 0, false}, Visitor{"Ally", "", 10, false},
          Visitor{"Ally", "Ally", 10, true}, Visitor{"Player", "Ally", 10, true}}) {
        SCOPED_TRACE(fmt::format("tag '{}', tagMatch '{}', health {}", tag, tagMatch, health));
        // The wave's delay of 9 seconds keeps foes out of the field while the flag is read three
        // frames after the visitor appears.
        const Ref<Object> battle = Spawn(fmt::format(R"({{"extends": "battle", "BattleManager": {{"tagMatch": "{}"}},
                             "with": {{"waves": [{{"target": 1, "delay": 9}}]}}}})",
                                                     tagMatch),
                                         {0, 0, 30});
        Step();
        const Ref<Object> visitor = Spawn(
            fmt::format(
                R"({{"tag": "{}", "Body": {{"isKinematic": true}}, "CapsuleCollider": {{}}, "Health": {{"startingHealth": {}}}}})",
                tag, health),
            {0, 0, 30});
        Step(3);
        EXPECT_EQ(BattleManager::Statics().battleInProgress, starts);
        battle->Destroy();
        visitor->Destroy();
        // Without this a battle begun in one row would still count as running in the next.
        BattleManager::Statics() = {};
        Step();
    }
}

TEST_F(BattleTest, AnyBattleThatEndsClearsTheRunningBattleUnlessItKeepsTheState) {
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        BattleManager::Statics() = {};
        Start(fmt::format(R"({{"extends": "ambush", "BattleManager": {{"keepBattleState": {}}},
                              "with": {{"waves": [{{"target": 1, "delay": 0}}]}}}})",
                          keep));
        Start(R"({"extends": "battle", "with": {"waves": [{"target": 1, "delay": 9}]}})");
        Step(2);
        // Only the first battle has its foe out, since the second waits 9 seconds for its own.
        // Removing it therefore ends the first alone, and that clears the flag although the second
        // is still waiting, unless keepBattleState is set. The current battle is cleared in both
        // cases.
        RemoveFoes();
        Step(2);
        EXPECT_EQ(BattleManager::Statics().battleInProgress, keep);
        EXPECT_FALSE(BattleManager::Statics().currentBattleManager);
    }
}

TEST_F(BattleTest, SurvivalWavesGrowToTheirCapAndDrawFromAMovingWindow) {
    Value::List kinds;
    // Each template is named after its place in the list, so a drawn name converts straight back
    // to the index that the windows are checked against.
    for (int index = 0; index < 12; ++index) {
        kinds.emplace_back(std::to_string(index));
        Define("templates", fmt::format(R"({{"{}": {{"extends": "target"}}}})", index));
    }
    const Ref<BattleManager> battle = Start(R"({"EnemyWave": {}, "SurvivalBattleManager": {"maxEnemiesInWave": 15,
        "enemyWaves": ["."], "spawnPoints": ["."], "enemyTemplates": )" +
                                            ToJson(kinds) + "}}");
    const std::map<int, std::pair<int, int>> windows{{1, {0, 1}}, {10, {0, 10}}, {11, {5, 10}}, {17, {9, 11}}};
    // Ending the battle in the loop header brings up the next wave, also after a continue. Waves
    // grow by one foe up to 15, so waves 15 to 17 have the same size. The window's lower end moves
    // too: wave 10 may still draw kind 0, while wave 11 draws nothing below 5.
    for (int number = 1; number <= 17; ++number, battle->EndBattle()) {
        const auto& entries = battle->CurrentWave()->enemySpawnList;
        EXPECT_EQ(std::ssize(entries), std::min(number, 15));
        if (!windows.contains(number)) continue;
        for (const auto& entry : entries) {
            EXPECT_GE(std::stoi(entry->enemyTemplate.Name()), windows.at(number).first) << number;
            EXPECT_LE(std::stoi(entry->enemyTemplate.Name()), windows.at(number).second) << number;
        }
    }
}

}  // namespace
}  // namespace Tavrisk
