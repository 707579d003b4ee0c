/*
 * Plays waves, bosses, capsule arrivals and plain spawners against the fighter, and checks how
 * many foes exist and when a wave counts as finished. A wave's remainingSpawns falls when foes are
 * gone, not when they appear, so the tests remove or kill foes and then wait for it to reach zero.
 * Foes without death states stay in the scene after being killed, so a count of foes may include
 * dead ones.
 */
#include "engine/physics/collider.h"
#include "game/core/state_machine.h"
#include "game/encounters/encounter_fixture.h"
#include "game/encounters/spawners/enemy_spawner.h"
#include "game/encounters/waves/boss_hud.h"
#include "game/levels/pickups/collectible.h"

namespace Tavrisk {
namespace {

class WaveTest : public EncounterTest {
protected:
    void SetUp() override { OpenField(); }

    // The fields are pasted in after a comma and before the closing braces, so they have to be at
    // least one JSON member without a trailing comma.
    Ref<EnemyWave> Wave(const std::string& fields) {
        return Spawn(R"({"position": [0, 0, 12], "EnemyWave": {"defaultEnemyTemplate": "target", )" + fields + "}}")
            ->Get<EnemyWave>();
    }
    void LayFloor() { Spawn(R"({"extends": "ground", "with": {"size": [40, 40]}})"); }
};

TEST_F(WaveTest, RepeatsComeInTurnUpToTheCapAndWaitForADeadPlayer) {
    // One spawn and three repeats make four foes. The first comes at 1 second and the second at 2;
    // the cap of 2 holds back the rest. With the player dead, even an empty field draws no more,
    // and once it lives again both overdue foes appear in a single step.
    const Ref<EnemyWave> wave = Wave(R"("maxAlive": 2, "enemySpawns": [{"delay": 1, "repeatCount": 3}])");
    Wait(1.5f);
    EXPECT_EQ(FoeCount(), 1);
    Wait(3);
    EXPECT_EQ(FoeCount(), 2);
    player->currentHealth = 0;
    RemoveFoes();
    EXPECT_EQ(FoeCount(), 0);
    EXPECT_EQ(wave->remainingSpawns, 2);
    player->currentHealth = 1;
    Step();
    EXPECT_EQ(FoeCount(), 2);
    RemoveFoes();
    EXPECT_EQ(wave->remainingSpawns, 0);
}

TEST_F(WaveTest, ABossGatesItsHelpersByItsLifeAndStopsTheBattleOnce) {
    LayFloor();
    const Ref<EnemyWave> wave = Wave(R"("bossLifeBeforeStop": 0.3, "enemySpawns": [{"delay": 0, "boss": "skull"},
        {"enemyTemplate": "ranger", "delay": 0.2, "percentBossBeforeSpawn": 0.5}])");
    int stops = 0;
    wave->onBattleStop.Add(nullptr, [&] { ++stops; });
    Wait(1);
    ASSERT_EQ(FoeCount(), 1);
    // The boss has 100 points, so 50 meets the helper's threshold of 0.5 and halves the bar, and
    // 30 meets the stop threshold of 0.3. Before this the helper is absent although its delay of
    // 0.2 is long past.
    wave->bossHealth->currentHealth = 50;
    Wait(0.2f);
    ASSERT_EQ(FoeCount(), 2);
    EXPECT_TRUE(Foes()[1]->Get<StateMachine>()->IsIn("State_E_Enter"));
    EXPECT_FLOAT_EQ(hud->bossBar->lifeRect->LocalScale().x, 0.5f);
    wave->bossHealth->currentHealth = 30;
    Wait(1);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(hud->bossBar->bossBar->IsActive());
    EXPECT_TRUE(Foes()[1]->Get<StateMachine>()->IsIn("State_E_Locked"));
}

TEST_F(WaveTest, AThirdBossGetsABarOnlyOnceOneIsFree) {
    const Ref<Health> bosses[] = {Target(kRight), Target(kUp), Target(kForward)};
    BossHUD& bar = *hud->bossBar;
    // There are two bars, the main one and its secondary, so the third call finds none free and is
    // not remembered: after the first boss dies it has to be made again.
    for (const Ref<Health>& boss : bosses) bar.SetBoss("skull", boss->Self());
    EXPECT_EQ(bar.bossHealth, bosses[0]);
    EXPECT_EQ(bar.bossSecondary->bossHealth, bosses[1]);
    bosses[0]->Kill();
    Step();
    EXPECT_FALSE(bar.bossBar->IsActive());
    bar.SetBoss("skull", bosses[2]->Self());
    EXPECT_EQ(bar.bossHealth, bosses[2]);
}

TEST_F(WaveTest, KillingEverythingTwiceDropsOnce) {
    LayFloor();
    Define("templates", R"({"miser": {"extends": "ranger", "with": {"drops": [{"collectibleType": "MONEY"}]}}})");
    const Ref<EnemyWave> wave = Wave(R"("enemySpawns": [{"enemyTemplate": "miser", "delay": 0}])");
    Wait(0.2f);
    wave->KillAll();
    Step(2);
    // The second call comes while the first death may still be playing out, and must not start
    // another drop.
    wave->KillAll();
    ASSERT_TRUE(WaitUntil([&] { return wave->remainingSpawns == 0; }));
    EXPECT_EQ(FindAll<Collectible>().size(), 1U);
}

TEST_F(WaveTest, ACapsulesPassengerRidesDownJumpsOutAndCountsInTheWave) {
    LayFloor();
    const Ref<EnemyWave> wave = Wave(R"("enemySpawns": [
        {"enemyTemplate": "ranger", "delay": 0, "spawnType": "CAPSULE_CRASH", "capsuleTemplate": "enemy_capsule"}])");
    Wait(0.2f);
    const Ref<Health> cat = Foes().at(0)->Get<Health>();
    EXPECT_GT(cat->Position().y, 5);
    // The wave stands 12 away from the player, so coming within 4 shows that the cat has left the
    // capsule's landing place.
    ASSERT_TRUE(WaitUntil([&] { return Distance(cat->Position(), player->Position()) < 4; }));
    cat->Kill();
    EXPECT_TRUE(WaitUntil([&] { return wave->remainingSpawns == 0 && !FindObject("enemy_capsule"); }));
}

TEST_F(WaveTest, APassengerKilledInsideItsCapsuleLeavesTheWave) {
    LayFloor();
    const Ref<EnemyWave> wave = Wave(R"("enemySpawns": [
        {"enemyTemplate": "ranger", "delay": 0, "spawnType": "CAPSULE_CRASH", "capsuleTemplate": "enemy_capsule"}])");
    Wait(0.2f);
    Foes().at(0)->Get<Health>()->Kill();
    EXPECT_TRUE(WaitUntil([&] { return wave->remainingSpawns == 0; }));
}

TEST_F(WaveTest, APassengerStunnedOnItsWayOutCanStillBeReachedAndHit) {
    LayFloor();
    // The stun interrupts the arrival once while the cat is locked and once during its jump;
    // either way it has to end up within reach with its collider on.
    for (const char* moment : {"State_E_Locked", "State_E_Enter_Jump"}) {
        Wave(R"("enemySpawns": [
            {"enemyTemplate": "ranger", "delay": 0, "spawnType": "CAPSULE_CRASH", "capsuleTemplate": "enemy_capsule"}])");
        Wait(0.2f);
        const Ref<StateMachine> cat = Foes().at(0)->Get<StateMachine>();
        ASSERT_TRUE(WaitUntil([&] { return cat->IsIn(moment); }));
        cat->Set("State_ERC_Stunned");
        EXPECT_TRUE(WaitUntil([&] { return Distance(cat->Position(), player->Position()) < 4; })) << moment;
        EXPECT_TRUE(cat->Get<CapsuleCollider>()->IsEnabled()) << moment;
        RemoveFoes();
    }
}

TEST_F(WaveTest, ASpawnerWaitsForEachDeathAndStopsAtItsCount) {
    const Ref<EnemySpawner> spawner = Spawn(R"({"NetView": {}, "EnemySpawner":
        {"enemy": "target", "spawnCount": 2, "spawnTime": 1, "spawnOnCreate": true, "waitForDeath": true}})")
                                          ->Get<EnemySpawner>();
    int deaths = 0;
    spawner->onDeath.Add(nullptr, [&] { ++deaths; });
    Step(2);
    EXPECT_EQ(FoeCount(), 1);
    Wait(2);
    spawner->enemyHealth->Kill();
    // The next target is due 1 second after the death, though more than that had already passed
    // while the first was alive. The one foe counted here is the dead one.
    Wait(0.9f);
    EXPECT_EQ(FoeCount(), 1);
    Wait(0.2f);
    spawner->enemyHealth->Kill();
    // Long enough for a third spawn if the count of 2 did not hold; the two foes counted are both
    // dead.
    Wait(2);
    EXPECT_EQ(FoeCount(), 2);
    EXPECT_EQ(deaths, 2);
}

TEST_F(EncounterTest, ASpawnWithoutAViewIsCopiedOnEveryPeerUnderOneName) {
    Define("templates", R"({"box": {}})");
    Define("scenes", R"({"Depot": {"children": {"Chute": {"NetView": {"viewId": 0},
                         "EnemySpawner": {"enemy": "box", "spawnCount": 2, "spawnTime": 0.3}}}}})");
    OpenRoom(2);
    Open("Depot");
    Wait(1.5f);
    for (const int peer : {0, 1}) {
        On(peer);
        // The box has no view of its own, so two children on each peer mean that every spawn was
        // copied once and not also made locally by the guest.
        EXPECT_EQ(FindObject("Chute")->ChildCount(), 2) << peer;
        EXPECT_TRUE(FindObject("Chute/box_Chute_2")) << peer;
    }
}

}  // namespace
}  // namespace Tavrisk
