/*
 * Puts each enemy kind through a staged fight in a level built on the spot, with one parameterised
 * test for those on foot and one for flyers. A bout names the enemy, the level whose gear the
 * fighter wears and the goal in force. Both tests run in the same order: build the level, wait for
 * the battle, leave the fighter idle until a blow lands, then let the autopilot fight. The wave's
 * death event, counted from before the first blow, shows that each enemy leaves its wave exactly
 * once.
 */
#include <gtest/gtest.h>

#include "game/core/health.h"
#include "game/encounters/waves/enemy_wave.h"
#include "game/levels/battles/battle_manager.h"
#include "game/levels/level_manager.h"
#include "playtest/autopilot/pilot.h"
#include "playtest/autopilot/shopping.h"

namespace Tavrisk {
namespace {

// An aggregate, so a bare {kind, level} pair makes a bout with the default goal.
struct Bout {
    std::string enemy;
    /// The fighter has the gear of a player who has come this far.
    const char* level;
    GOAL_ID goal = GOAL_ID::COMPLETE_LEVEL;
};

// Ten kinds give four bouts each and nine of them a fifth, which with the four special kinds makes
// 10 * 4 + 9 + 4 = 53.
std::vector<Bout> Bouts() {
    std::vector<Bout> bouts;
    for (const std::string kind : {"ranger", "crawler", "swordsman", "charger", "shield", "hexa_shield", "gunner",
                                   "heavy_gunner", "rocketeer", "bomber"}) {
        bouts.insert(bouts.end(), {{kind, "1-6"}, {kind + "_2", "2-5"}, {kind + "_3", "3-8"}});
        bouts.push_back({kind, "1-6", GOAL_ID::NO_GUN});
        // Only a sword combo breaks a hexagonal guard.
        if (kind != "hexa_shield") bouts.push_back({kind, "1-6", GOAL_ID::NO_SWORD});
    }
    for (const char* kind : {"ranger_armored", "ranger_guarded", "grenadier", "bomb_rider"})
        bouts.push_back({kind, "1-6"});
    return bouts;
}

// Test names must be unique within a suite. The level is not part of the name, so the suffix alone
// keeps "ranger" apart from the same ranger fought without a gun.
std::string NameOfBout(const testing::TestParamInfo<Bout>& info) {
    if (info.param.goal == GOAL_ID::NO_GUN) return info.param.enemy + "_without_gun";
    return info.param.enemy + (info.param.goal == GOAL_ID::NO_SWORD ? "_without_sword" : "");
}

/// What the first blow that lands costs the fighter: one for every kind, but a thrown bomb deals 5.
int BlowOf(std::string_view enemy) { return enemy.starts_with("bomb") || enemy == "grenadier" ? 5 : 1; }

class EveryKind : public testing::TestWithParam<Bout> {};

TEST_P(EveryKind, HurtsAnIdleFighterFallsToTouchesAndLeavesItsWaveOnce) {
    constexpr int kHealth = 12;
    const Bout& bout = GetParam();
    Playthrough game({});
    EquipForLevel(LevelId::FromCode(bout.level));
    // The wave asks for two of the kind, which is where the count of 2 at the end comes from.
    const Value arena = Value::Map{{"room", "round_arena"}, {"waves", Value::List{Value::Map{{bout.enemy, 2}}}}};
    const Value::List rooms{Value::Map{{"room", "landing"}}, arena, Value::Map{{"room", "finish"}}};
    game.Restart(game.DefineLevel(Value::Map{{"world", "green"}, {"rooms", rooms}}));
    game.Wait(1);
    // A fresh Level takes the place of the current one after the restart and before the battle, so
    // the bout's goal is set by the time the fight begins.
    LevelManager::Statics().currentLevel = std::make_shared<Level>();
    LevelManager::Statics().currentLevel->goals[1].id = bout.goal;

    const Ref<Health> fighter = Pilot::Fighter();
    // Both values are set so the cost of the first blow shows as a plain difference: 12 - 1 = 11
    // for most kinds, 12 - 5 = 7 for a bomb.
    fighter->currentHealth = fighter->startingHealth = kHealth;
    // This pilot lasts for one statement. Once the battle is on nobody steers the fighter, which
    // keeps it idle for the wait below.
    Pilot(game).PlayUntil([] { return BattleManager::Statics().battleInProgress; }, 30);
    const Ref<EnemyWave> wave = FindFirst<EnemyWave>(/*includeInactive=*/true);
    int countedOut = 0;
    wave->onDeath.Add(nullptr, [&] { ++countedOut; });
    ASSERT_TRUE(game.WaitUntil([&] { return fighter->currentHealth < kHealth; }, 15));
    EXPECT_EQ(fighter->currentHealth, kHealth - BlowOf(bout.enemy));

    // The fighter's death ends the loop too, so a lost fight fails at once instead of running out
    // the 120 seconds.
    Pilot(game).PlayUntil([&] { return wave->remainingSpawns <= 0 || !fighter->IsAlive(); }, 120);
    // Leaves time for a late second count of the same death, which would push countedOut past 2.
    game.Wait(2);
    EXPECT_TRUE(fighter->IsAlive());
    EXPECT_EQ(countedOut, 2);
    EXPECT_EQ(wave->aliveCount, 0);
    EXPECT_EQ(game.Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Enemies, EveryKind, testing::ValuesIn(Bouts()), NameOfBout);

class EveryFlyer : public testing::TestWithParam<Bout> {};

TEST_P(EveryFlyer, HurtsAnIdleFighterFallsToTouchesAndLeavesItsWaveOnce) {
    constexpr int kHealth = 12;
    const Bout& bout = GetParam();
    Playthrough game({});
    EquipForLevel(LevelId::FromCode(bout.level));
    // The fighter's gun fires by itself, so the flyer keeps out of its line. A last wave that never comes keeps the run
    // going.
    const char* route = bout.enemy.starts_with("flyer_turret") ? "Patrol" : "Far";
    const Value::List waves{Value::Map{{bout.enemy, 1}, {"route", route}}, Value::Map{{"flyer", 1}, {"delay", 999}}};
    const Value run = Value::Map{{"room", "jet_pack_run"}, {"waves", waves}};
    game.Restart(game.DefineLevel(Value::Map{{"world", "flight"}, {"rooms", Value::List{run}}}));
    // The battle flag alone is not enough, since the fighter is used right after this.
    ASSERT_TRUE(game.WaitUntil([] { return BattleManager::Statics().battleInProgress && Pilot::Fighter(); }, 10));

    const Ref<Health> fighter = Pilot::Fighter();
    fighter->currentHealth = fighter->startingHealth = kHealth;
    // The front wave holds the flyer under test. The one behind it is the wave with the 999 second
    // delay.
    const Ref<EnemyWave> wave = BattleManager::Statics().currentBattleManager->enemyWaves.front();
    int countedOut = 0;
    wave->onDeath.Add(nullptr, [&] { ++countedOut; });
    ASSERT_TRUE(game.WaitUntil([&] { return fighter->currentHealth < kHealth; }, 15));
    EXPECT_EQ(fighter->currentHealth, kHealth - 1);

    // Ends on the first counted death rather than on the end of the battle, because the second
    // wave is still pending.
    Pilot(game).PlayUntil([&] { return countedOut > 0 || !fighter->IsAlive(); }, 90);
    EXPECT_TRUE(game.WaitUntil([] { return !FindWithTag("Foe"); }, 10));
    EXPECT_EQ(LevelManager::Statics().enemiesKilled, 1);
    EXPECT_EQ(countedOut, 1);
    EXPECT_EQ(game.Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Enemies, EveryFlyer,
                         testing::Values(Bout{"flyer", "1-9"}, Bout{"flyer_2", "2-9"}, Bout{"flyer_3", "3-8"},
                                         Bout{"flyer_twin", "1-9"}, Bout{"flyer_twin_2", "2-9"},
                                         Bout{"flyer_turret", "1-9"}, Bout{"flyer_turret_2", "2-9"}),
                         NameOfBout);

}  // namespace
}  // namespace Tavrisk
