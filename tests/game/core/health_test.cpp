/*
 * Tests how hits are filtered, taken and shown, from a single target up to copies on another peer.
 * Health itself decides whether a hit counts and raises an event; the fixture subtracts the points
 * in a handler, as the fighters' hit states do. Death, revival and destruction are followed
 * through the GameManager registry, and the rings through the share of segments they show. Numbers
 * start from the 8 life and 2 armour of the templates below.
 */
#include "game/core/health.h"

#include "engine/render/lines.h"
#include "game/core/game_manager.h"
#include "game/core/hexa_shield.h"
#include "game/core/life_indicator.h"
#include "game/core/player_health.h"
#include "game/core/utils.h"
#include "game/encounters/waves/enemy_wave.h"
#include "game/meta/customization_manager.h"
#include "support/room_test.h"

namespace Tavrisk {
namespace {

class HealthTest : public RoomTest {
protected:
    HealthTest() {
        // The armoured target extends the plain one and keeps its 8 life. The Helmet is a child
        // named as an armour piece, so it can be hidden when the armour breaks.
        Define("templates", R"({"target": {"NetView": {}, "children": {"Body": {"Model": {}}},
            "Health": {"startingHealth": 8, "lifeIndicatorTemplate": "life_ring", "armorIndicatorTemplate": "armor_ring"}},
            "armoured": {"extends": "target", "Health": {"hasArmor": true, "startingArmorLife": 2, "armorPieces": ["Helmet"]},
                         "children": {"Helmet": {}}}})");
    }

    /// Subtracts as a hit state would.
    static Ref<Health> Vulnerable(Ref<Object> actor) {
        const Ref<Health> health = actor->Get<Health>();
        // While there is armour the whole amount comes off it and nothing spills over into life.
        health->Damaged.Add(health.Pointer(), [health](const Hit& hit) {
            (health->hasArmor ? health->currentArmorLife : health->currentHealth) -= hit.amount;
        });
        return health;
    }
    Ref<Health> Target(const std::string& source = "target", Vec3 position = kZero) {
        const Ref<Health> health = Vulnerable(Spawn(source, position));
        // One frame lets the new object start up before it is hit.
        Step();
        return health;
    }
    // The share is a percentage, from 0 to 100.
    static float Share(Ref<LifeIndicator> ring) { return ring->radial->visibleSegmentsPercentage; }
};

TEST_F(HealthTest, FiltersTheSecondOfTwoHits) {
    struct Case {
        const char* name;
        Hit first;
        int framesBetween;
        Hit second;
        bool lands;
    };
    // A second hit is dropped one frame after the first and lands after two, unless the first was
    // a combo. An id that was already seen stays refused even 30 frames later. Two landed hits
    // leave 6 of 8 life and one leaves 7; a healing amount of -3, if let through, would raise it
    // to 10.
    const Case cases[] = {
        {"inside the window", {.amount = 1}, 1, {.amount = 1}, false},
        {"after the window", {.amount = 1}, 2, {.amount = 1}, true},
        {"a combo's longer window", {.amount = 1, .info = "combo"}, 2, {.amount = 1}, false},
        {"a pellet inside the window", {.amount = 1}, 0, {.amount = 1, .info = "shotgun"}, true},
        {"the same id later", {.amount = 1, .id = 7}, 30, {.amount = 1, .id = 7}, false},
        {"another id", {.amount = 1, .id = 7}, 30, {.amount = 1, .id = 8}, true},
        {"a healing amount", {.amount = 1}, 30, {.amount = -3}, false},
    };
    for (const Case& test : cases) {
        // A new target for each case, so no window or id carries over.
        const Ref<Health> health = Target();
        health->TakeDamage(test.first);
        Step(test.framesBetween);
        health->TakeDamage(test.second);
        EXPECT_EQ(health->currentHealth, test.lands ? 6 : 7) << test.name;
    }
}

TEST_F(HealthTest, APartPassesItsHitsToItsParent) {
    const Ref<Health> body = Target();
    const Ref<Health> tail = Target();
    tail->parentHealth = body;
    // The tail takes the hit but the body pays for it: 8 minus 3 is 5, and the tail keeps its 8.
    tail->ForceDamage(3);
    EXPECT_EQ(body->currentHealth, 5);
    EXPECT_EQ(tail->currentHealth, 8);

    // A part wired to itself would pass the hit on for ever.
    body->parentHealth = body;
    Step(2);
    // The hit is counted once, on the body itself: 5 minus 2 is 3.
    body->ForceDamage(2);
    EXPECT_EQ(body->currentHealth, 3);
}

TEST_F(HealthTest, DiesOnceAndComesBackInvincibleForThreeSeconds) {
    const Ref<Health> health = Target();
    int deaths = 0;
    // Kills again from inside the death event. The actor must already count as dead by then, or
    // the event would raise itself without end.
    health->onDeath.Add(nullptr, [&] {
        ++deaths;
        health->Kill();
    });
    // More than the 8 life there is; life stops at 0 instead of going to minus 12.
    health->ForceDamage(20);
    health->Kill();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(health->currentHealth, 0);
    EXPECT_FALSE(GameManager::FindHealth(health->netId));

    // Death took the actor out of the registry and reviving enters it again under the same id,
    // with full life.
    health->Revive();
    EXPECT_EQ(GameManager::FindHealth(health->netId), health);
    // The hit at 2.9 seconds is ignored and the one at 3.1 lands.
    Wait(2.9f);
    health->ForceDamage(1);
    EXPECT_EQ(health->currentHealth, 8);
    Wait(0.2f);
    health->ForceDamage(1);
    EXPECT_EQ(health->currentHealth, 7);
}

TEST_F(HealthTest, TheArmourRingGivesWayToTheLifeRing) {
    const Ref<Health> health = Target("armoured");
    EXPECT_FALSE(health->lifeIndicator->Self().IsActive());
    health->ForceDamage(1);
    // One of two armour points is gone, so half the ring is left.
    EXPECT_EQ(Share(health->armorIndicator), 50);

    Step(3);
    // The last armour point goes. The armour ring is destroyed, the helmet hidden, and the life
    // ring, inactive until now, takes over.
    health->ForceDamage(1);
    EXPECT_FALSE(health->hasArmor);
    EXPECT_FALSE(health->armorIndicator);
    EXPECT_FALSE(health->Self().Find("Helmet")->IsActive());
    EXPECT_TRUE(health->lifeIndicator->Self().IsActive());

    Step(3);
    health->ForceDamage(4);
    const Ref<Radial> arc = health->lifeIndicator->radial;
    // Held by reference, so the check after the remote call reads the line as redrawn.
    const std::vector<Vec3>& points = arc->Get<LineRenderer>()->points;
    // Four of 8 life is half the segments, and a line needs one point more than it has segments.
    // The ends of a half circle lie opposite each other.
    EXPECT_EQ(std::ssize(points), arc->numSegments / 2 + 1);
    EXPECT_TRUE(Near(points.back(), -points.front()));

    // Any peer may send this; a ring never grows past full.
    health->RpcHealthUpdateLifeIndicators(2'000'000'000, 0);
    EXPECT_EQ(std::ssize(points), arc->numSegments + 1);
}

TEST_F(HealthTest, ADestroyedActorLeavesTheRegistryAndTellsItsWave) {
    const Ref<EnemyWave> wave = CreateObject("Wave")->Add<EnemyWave>();
    // Switched off so that its own update does not touch the count.
    wave->SetEnabled(false);
    wave->aliveCount = 2;
    const Ref<Health> health = Target();
    health->wave = wave;
    health->Self().Destroy();
    Step();
    EXPECT_TRUE(GameManager::Statics().healths.empty());
    EXPECT_EQ(wave->aliveCount, 1);

    // The wave has to outlive the scene that its target is unloaded with, or there would be no
    // count left to read.
    wave->Self().KeepAcrossScenes();
    Target()->wave = wave;
    Define("scenes", R"({"Elsewhere": {}})");
    EngineTest::Open("Elsewhere");
    EXPECT_EQ(wave->aliveCount, 1) << "an unloading scene tells no wave";
}

// Each nearer candidate is ruled out for one reason: the one at 1 is a teammate, the one at 2 has
// team -1 and the one at 3 has no life left. That leaves the enemy at 4 ahead of the one at 5 on
// the other side.
TEST_F(HealthTest, TheClosestEnemyIsAliveAndOfAnotherTeam) {
    const auto member = [&](int team, float x) {
        const Ref<Health> health = Target("target", {x, 0, 0});
        health->teamId = team;
        return health;
    };
    const Ref<Health> me = member(0, 0);
    member(0, 1);
    const Ref<Health> neutral = member(-1, 2);
    member(1, 3)->currentHealth = 0;
    const Ref<Health> near = member(1, 4);
    const Ref<Health> far = member(1, -5);
    EXPECT_EQ(Utils::GetClosestEnemyHealth(me, 0), near);
    // A valid target is kept although another is closer. Only one that does not qualify, like the
    // neutral, is replaced by the closest.
    EXPECT_EQ(Utils::GetClosestEnemyHealthIfDead(far, me), far);
    EXPECT_EQ(Utils::GetClosestEnemyHealthIfDead(neutral, me), near);
}

TEST_F(HealthTest, PointsRingsAndBlinksReachTheOtherPeer) {
    OpenRoom(2);
    const Ref<Health> own = Vulnerable(On(0).Instantiate("target", kZero));
    const int viewId = own->ViewId();
    Step(4);
    own->ForceDamage(2);
    // Set without a hit, so it reaches the copy as a plain value. The life ring still shows 6 of
    // 8, which is 75 percent.
    own->currentArmorLife = 3;
    own->Blink(Health::BLINK_RED);
    Step(5);
    const Ref<Health> copy = CopyOn<Health>(1, viewId);
    EXPECT_EQ(GameManager::FindHealth(viewId), copy);
    EXPECT_EQ(copy->currentHealth, 6);
    EXPECT_EQ(copy->currentArmorLife, 3);
    EXPECT_EQ(Share(copy->lifeIndicator), 75);
    EXPECT_EQ(copy->renderer->GetColor(), Health::BLINK_RED);

    Wait(0.2f);
    EXPECT_EQ(copy->renderer->GetColor(), kWhite);
    // Three parts are too few for a colour here, so the material keeps the one it has.
    copy->RpcHealthSetMaterialColor({1, 0, 0});
    EXPECT_EQ(copy->renderer->GetColor(), kWhite) << "a short colour is refused";

    Define("templates", R"({"prop": {"children": {"Body": {"Model": {}}}, "Health": {}}})");
    On(1);
    const Ref<Health> prop = Instantiate("prop", kZero)->Get<Health>();
    Step();
    // The peer is chosen again after stepping, which may have left another one current.
    On(1);
    prop->Blink(Health::BLINK_RED);
    EXPECT_EQ(prop->renderer->GetColor(), Health::BLINK_RED);
    Wait(0.2f);
    On(1);
    EXPECT_EQ(prop->renderer->GetColor(), kWhite) << "without a view a guest ends its own blink";
}

TEST_F(HealthTest, AGuardYieldsOnlyToItsOwnComboAndDropsAfterThreeSeconds) {
    const Ref<HexaShield> shield = Spawn(R"({"HexaShield": {"type": "combo360"}})")->Get<HexaShield>();
    // A guard of type combo360 turns down the spin and gives way to Slash360.
    EXPECT_FALSE(shield->TakeDamage({.info = "ComboSpin"}));
    EXPECT_TRUE(shield->TakeDamage({.info = "Slash360"}));
    shield->Protect();
    shield->OpenGuard(false);
    Wait(2.9f);
    EXPECT_TRUE(shield->protecting);
    Wait(0.2f);
    EXPECT_FALSE(shield->protecting);
}

TEST_F(HealthTest, TheOlderPlayerHealthTakesTheCharactersLevelsAndDropsOnlyRepeatedIds) {
    CustomizationManager::Statics().curHealthLevel = 3;
    CustomizationManager::Statics().curDashLevel = 0;
    const Ref<PlayerHealth> health =
        Spawn(R"({"NetView": {}, "PlayerHealth": {"startingDashCount": 4}})")->Get<PlayerHealth>();
    Step();
    EXPECT_EQ(health->startingDashCount, 0) << "a level of 0 is a level too";
    health->Damaged.Add(nullptr, [&](int amount, Vec3, DamageType) { health->currentHealth -= amount; });
    // The hits come in one frame with no wait between them. The first 4 lands, its repeat is
    // dropped and -1 lands too, so 3 life becomes 1.
    for (const int id : {4, 4, -1}) health->TakeDamage({.amount = 1, .id = id});
    EXPECT_EQ(health->currentHealth, 1);
    health->AddHealthPoints(5);
    // One plus five would be 6, but life stops at the character's level of 3.
    EXPECT_EQ(health->currentHealth, 3);
}

}  // namespace
}  // namespace Tavrisk
