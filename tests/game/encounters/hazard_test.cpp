/*
 * Puts a fighter, and at times other targets, in the way of traps, lasers and damage zones, and
 * checks who is hurt, when and with what type of hit. The fixture's handler subtracts the damage
 * and records each hit in one shared list, so the tests read timing and order from that list and
 * totals from the remaining health. Many waits end just before and just after a phase changes, so
 * new timings in a trap mean new waits here. The last two tests cover the older health component
 * and its registry.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "game/core/life_indicator.h"
#include "game/encounters/encounter_fixture.h"
#include "game/encounters/enemy_health.h"

namespace Tavrisk {
namespace {

class HazardTest : public EncounterTest {
protected:
    void SetUp() override { OpenField(); }
};

TEST_F(HazardTest, EveryShippedTrapHurtsWhoStandsInItAndSparesTheSpotBeforeIt) {
    for (const char* trap : {"cannon", "flame", "laser", "spike", "goo", "snapper", "icicle"}) {
        SCOPED_TRACE(trap);
        const Ref<Object> crossing = Spawn(fmt::format("{}_crossing", trap), {0, 0, 10});
        player->Self().SetPosition(crossing->Find("Before")->Position());
        // Cleared after the move to the spot before the trap, so that hits from the previous round
        // do not count against this one.
        hits.clear();
        Wait(4.6f);
        EXPECT_TRUE(hits.empty());
        player->Self().SetPosition({1, 0, 10});
        EXPECT_TRUE(WaitUntil([&] { return !hits.empty(); }, 4.6f));
        crossing->Destroy();
        player->Self().SetPosition(kZero);
        Wait(1);
    }
}

// Built on EncounterTest because HazardTest would open its field first, and here the hazards have
// to be part of the scene the fighter enters. Their damages differ, 1 and 2, so that the amount of
// a hit tells which hazard dealt it.
TEST_F(EncounterTest, HazardsBuiltBeforeTheFighterArrivesStillFindIt) {
    Define("scenes", R"({"Ambush": {"extends": "bare_level", "children": {
        "Flame": {"position": [1, 0, 2], "BoxCollider": {"isTrigger": true}, "Trap_Flame": {"damage": 1}},
        "Lurker": {"position": [1, 0, 2], "BoxCollider": {"isTrigger": true, "size": 2},
                   "EnemyAttack": {"attackDamage": 2}}}}})");
    On(0).EnterOfflineRoom();
    Open("Ambush");
    Step();
    player = GameManager::LocalPlayerHealth();
    player->startingHealth = player->currentHealth = 100;
    // A spell of invulnerability after one hazard's hit could hide the hits of the other.
    player->unvulnerabilityDuration = 0;
    Hurtable(player->Self());
    Wait(1);
    const auto dealt = [&](int amount) { return std::ranges::count(hits, amount, &Hit::amount); };
    EXPECT_GT(dealt(1), 0);
    EXPECT_GT(dealt(2), 0);
}

TEST_F(HazardTest, ACannonStartsEachActivePhaseWithAFreshWait) {
    Spawn(R"({"extends": "cannon", "with": {"on": 2, "off": 3}, "Trap_Canon": {"fireRate": 0.7}})", {0, -0.5f, -3});
    // Shots leave at 0.7 and 1.4, and the phase ends at 2. The next phase starts at 5, so a fresh
    // wait puts the third shot at 5.7, between the two checks. A wait carried over from the first
    // phase would end at about 5.1 and already show three hits here.
    Wait(5.6f);
    EXPECT_EQ(hits.size(), 2U);
    Wait(0.5f);
    EXPECT_EQ(hits.size(), 3U);
}

TEST_F(HazardTest, AFlameThatStartsOffBurnsFromItsTurnAsTheSceneLeftIt) {
    for (const bool boxOn : {false, true}) {
        SCOPED_TRACE(boxOn);
        hits.clear();
        // Doubled braces are literal ones for the formatter; the single pair takes boxOn, printed
        // as true or false, which is also valid JSON.
        const Ref<Object> flame = Spawn(fmt::format(R"({{"BoxCollider": {{"isTrigger": true, "enabled": {}}},
            "Trap_Flame": {{"damage": 1, "activeTime": 1, "inactiveTime": 2, "startsOnCreate": false}}}})",
                                                    boxOn),
                                        {0.3f, 0, 0});
        // The first turn comes at 2 seconds, so this looks just before it. A box left on in the
        // scene already burns by then, while one left off does not; at 2.1 and later both have to
        // burn.
        Wait(1.9f);
        EXPECT_EQ(hits.empty(), !boxOn);
        Wait(0.3f);
        ASSERT_FALSE(hits.empty());
        // The flame stands at x 0.3 and the fighter at 0, to its left, so the point is on the
        // negative side.
        EXPECT_TRUE(Near(hits.back().point, {-2, 0, 0}));
        flame->Destroy();
        Wait(1);
    }
}

TEST_F(HazardTest, AFlamePushesWhatBurnsTowardTheFightersSideAndBurnsNothingWithoutAFighter) {
    // The fighter stands to the flame's right, the cat in it to its left.
    const Ref<Health> cat = Target({-5.3f, 0, 0});
    Spawn(R"({"BoxCollider": {"isTrigger": true, "size": 2}, "Trap_Flame": {"damage": 1}})", {-5, 0, 0});
    Wait(0.5f);
    ASSERT_FALSE(hits.empty());
    for (const Hit& hit : hits) EXPECT_TRUE(Near(hit.point, {2, 0, 0}));
    const int burnt = cat->currentHealth;
    // Without its tag the fighter is no longer found, and the flame then spares even the cat that
    // still stands in it.
    player->Self().SetTag("Untagged");
    Wait(0.5f);
    EXPECT_EQ(cat->currentHealth, burnt);
}

TEST_F(HazardTest, AShippedFlameThatStartsOffIsColdUntilItsTurn) {
    const Ref<Object> jet =
        Spawn(R"({"extends": "flame_crossing", "with": {"startsOn": false}})", {0, 0, 10})->Find("Idol/Jet");
    Step();
    EXPECT_FALSE(jet->Get<BoxCollider>()->IsEnabled());
    EXPECT_FALSE(jet->Get<ParticleSystem>()->IsPlaying());
    EXPECT_FALSE(jet->Get<AudioSource>()->IsPlaying());
    Wait(2.4f);
    EXPECT_TRUE(jet->Get<BoxCollider>()->IsEnabled());
    EXPECT_TRUE(jet->Get<ParticleSystem>()->IsPlaying());
    EXPECT_TRUE(jet->Get<AudioSource>()->IsPlaying());
}

TEST_F(HazardTest, ALaserHitsWhatIsBehindItTwiceAndCreditsTheSecondHit) {
    Target({5, 0, -4});
    Target({5, 0, -8});
    Target({5, 0, 4});
    Step();
    // The target at z -4 screens the one at -8, and the one at +4 is on the other side. The two
    // hits together cost the nearer target 20 points, hence 80.
    Spawn(R"({"Trap_Laser": {"sourceId": 42}})", {5, 0, 0});
    Step();
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[0].type, DamageType::GUN);
    EXPECT_EQ(hits[1].type, DamageType::SUPER);
    EXPECT_EQ(hits[1].sourceId, 42);
    EXPECT_EQ(Foes()[0]->Get<Health>()->currentHealth, 80);
}

TEST_F(HazardTest, AZoneRepeatsOnlyOnAPlayerWhoStaysAndSparesItsTeam) {
    Spawn(R"({"BoxCollider": {"isTrigger": true, "size": 4}, "DamageZone": {"damageType": "DASH", "teamId": 7}})",
          {0, 0, 10});
    const Ref<Health> foe = Target({1, 0, 10});
    const Ref<Health> teammate = Target({-1, 0, 10});
    teammate->teamId = 7;
    Step(3);
    player->Self().SetPosition({0, 0, 9});
    // The player takes three hits of 3 in this time, one on entry and two repeats, and ends at 91;
    // the foe, who stays as long, takes only one and ends at 97. The wait after the player leaves
    // would reveal a repeat that goes on.
    Wait(1.8f);
    player->Self().SetPosition(kZero);
    Wait(2);
    EXPECT_EQ(player->currentHealth, 91);
    EXPECT_EQ(foe->currentHealth, 97);
    EXPECT_EQ(teammate->currentHealth, 100);
    EXPECT_EQ(hits[1].type, DamageType::DASH);
    EXPECT_EQ(hits[2].type, DamageType::SUPER);
}

TEST_F(HazardTest, AZoneThatAppearsOnTheFighterHurtsItOnceEvenWithItsBoxOff) {
    // The fighter shares the zone's team, which would spare it on entry but does not when the zone
    // appears on top of it.
    player->teamId = 7;
    Spawn(R"({"BoxCollider": {"isTrigger": true, "size": 4, "enabled": false}, "DamageZone": {"teamId": 7}})", kZero);
    Wait(2);
    ASSERT_EQ(hits.size(), 1U);
    EXPECT_EQ(hits[0].type, DamageType::SUPER);
}

TEST_F(HazardTest, TheOlderHealthBreaksItsArmourThenDiesOnce) {
    EnemyHealth& life =
        *Spawn(R"({"NetView": {}, "EnemyHealth": {"hasArmor": true, "lifeIndicatorTemplate": "life_ring",
                                                                  "armorIndicatorTemplate": "armor_ring"}})")
             ->Get<EnemyHealth>();
    int deaths = 0;
    life.onDeath.Add(nullptr, [&] { ++deaths; });
    // The conditional yields the member itself, so the subtraction lands on armour while there is
    // some and on health afterwards. Without this handler the points would not go down.
    life.Damaged.Add(nullptr, [&](float amount, const Hit&) {
        (life.hasArmor ? life.currentArmorLife : life.currentHealth) -= amount;
    });
    Step();
    EXPECT_FALSE(life.lifeIndicator->Self().IsActive());
    life.TakeDamage(5, {});
    EXPECT_TRUE(life.lifeIndicator->Self().IsActive());
    EXPECT_TRUE(GameManager::Statics().enemyHealths.contains(life.netId));
    life.TakeDamage(5, {});
    life.TakeDamage(5, {});
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(GameManager::Statics().enemyHealths.contains(life.netId));
}

TEST_F(HazardTest, TheOlderHealthLeavesTheRegistryOnlyWithItsRing) {
    EnemyHealth& bare = *Spawn(R"({"NetView": {}, "EnemyHealth": {}})")->Get<EnemyHealth>();
    int deaths = 0;
    bare.onDeath.Add(nullptr, [&] { ++deaths; });
    bare.Damaged.Add(nullptr, [&](float amount, const Hit&) { bare.currentHealth -= amount; });
    Step();
    // Makes sure an id was assigned, so that the registry lookup at the end is about this actor.
    ASSERT_NE(bare.netId, -1);
    bare.TakeDamage(bare.startingHealth, {});
    EXPECT_EQ(deaths, 1);
    // Only the end of a ring takes an actor out of the registry.
    EXPECT_TRUE(GameManager::Statics().enemyHealths.contains(bare.netId));
}

}  // namespace
}  // namespace Tavrisk
