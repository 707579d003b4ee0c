/*
 * Checks what sets the swordsman, charger, gunners, bomb rider and shield apart: how each takes
 * damage, and how its special states begin, end and get interrupted. A test spawns an enemy near
 * or far from the partner, pushes it into a state by hits, by distance or by setting the state
 * directly, then reads state names, health and remaining time. Times are measured by stepping the
 * game, so they carry small tolerances. The last test repeats two of the behaviours with two
 * peers, where the second peer's copy must show the same thing.
 */
#include "enemy_fixture.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/enemies/gunners/gunner_states.h"

namespace Tavrisk {
namespace {

using enum DamageType;

class Kinds : public EnemyTest {
protected:
    // The ring is open before a test body runs, so the partner already stands at the origin with
    // 50 health.
    Kinds() { OpenRing(); }

    Ref<Object> AddWall(Vec3 position) {
        return Spawn(R"({"layer": "Wall", "BoxCollider": {"size": [8, 4, 1]}})", position);
    }
    /// Seconds until the actor leaves its present state.
    float TimeLeftInState(Ref<Health> actor) {
        // Time is counted from the call, not from when the state was entered. If the state never
        // changes, the expectation fails and about 10 seconds is returned.
        const float start = Clock::Time();
        const std::string state = StateOf(actor);
        EXPECT_TRUE(WaitUntil([&] { return StateOf(actor) != state; }, 10));
        return Clock::Time() - start;
    }
    // Being there takes three things at once: drawn, solid and open to auto aim. A false result
    // therefore says only that at least one is off.
    static bool IsThere(Ref<Health> actor) {
        return actor->renderer->IsEnabled() && actor->Get<CapsuleCollider>()->IsEnabled() && actor->autoAim;
    }
};

// In the first row a sword hit of 6 meets 4 points of armour: armour ends at 4 - 6 = -2 and the 2
// left over come off the health. The charger's armour takes the same hit, yet nothing carries over
// to its health. With hasArmor false the armour figure stays at 4, whatever the hit does.
TEST_F(Kinds, DamageRulesDifferByKind) {
    struct Case {
        const char* enemy;
        bool armored;
        DamageType type;
        int healthLost;
        int armorLeft;
        const char* state;
    };
    // Each hit is of 6, against 4 points of armour.
    const Case cases[] = {
        {"swordsman", true, SWORD, 2, -2, "State_ERC_Move"},
        {"swordsman", true, FINISHER, 2, -2, "State_ERC_Move"},
        {"swordsman", true, GUN, 0, 4, "State_ERC_Move"},
        {"swordsman", true, DASH, 0, 4, "State_ERC_Move"},
        {"swordsman", false, DASH, 6, 4, "State_ERC_Stunned"},
        {"swordsman", false, SUPER, 6, 4, "State_ERC_Hit"},
        {"swordsman_companion", false, SWORD, 0, 4, "State_ERC_Hit"},
        {"swordsman_companion", false, DASH, 0, 4, "State_EBC_Follow"},
        {"charger", true, SWORD, 0, -2, "State_ERC_Move"},
        {"charger", true, GUN, 0, 4, "State_ERC_Move"},
        {"charger", false, DASH, 6, 4, "State_ERC_Move"},
        {"shield", false, SWORD, 0, 4, "State_ERC_Move"},
        {"shield", false, SWORD_UP, 0, 4, "State_ERC_Hit"},
        {"shield", false, GUN, 0, 4, "State_ERC_Hit"},
        {"shield", false, DASH, 0, 4, "State_ERC_Stunned"},
        {"shield", true, DASH, 0, 4, "State_ERC_Hit"},
        {"shield", false, EXPLOSION, 6, 4, "State_ERC_Hit"},
        {"shield", true, SUPER, 0, -2, "State_ERC_Move"},
        {"bomb_rider", false, SUPER, 0, 4, "State_EBC_IdleCar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{}, armour {}, type {}", c.enemy, c.armored, static_cast<int>(c.type)));
        // The doubled braces are literal ones to fmt, and a bool prints as true or false, which is
        // what JSON expects.
        const Ref<Health> enemy = Add(fmt::format(
            R"({{"extends": "{}", "Health": {{"hasArmor": {}, "startingArmorLife": 4}}}})", c.enemy, c.armored));
        // Dealt directly and not through Strike, so the state is read before another step can
        // change it.
        enemy->TakeDamage({.amount = 6, .type = c.type, .sourceId = partner->ViewId()});
        EXPECT_EQ(enemy->startingHealth - enemy->currentHealth, c.healthLost);
        EXPECT_EQ(enemy->currentArmorLife, c.armorLeft);
        EXPECT_EQ(StateOf(enemy), c.state);
        // Each case spawns at the same spot, so the last enemy has to go before the next one
        // arrives.
        enemy->Self().Destroy();
    }
}

// With 100 health, sixty strokes of 1 cannot kill it. Parrying half of them leaves 100 - 30 = 70,
// and the margin of 12 accepts from 18 to 42 strokes landing, a little over three standard
// deviations either way.
TEST_F(Kinds, SwordsmanParriesAboutHalfOfAllStrokesAndReelsFromTheLast) {
    const Ref<Health> cat =
        Add(R"({"extends": "swordsman", "with": {"health": 100}, "State_EBC_Hit": {"bufferHit": -1}})");
    for (int stroke = 0; stroke < 60; ++stroke) Strike(cat, SWORD, 1);
    EXPECT_NEAR(cat->currentHealth, 70, 12);
    // Strike has already run four steps since the last stroke, so 4/60 of a second is gone from
    // the half second of reeling.
    EXPECT_NEAR(TimeLeftInState(cat), 0.5f - 4 / 60.0f, 0.04f);
}

// Three hits of 1 and then nine strokes of 1 leave 100 - 3 - 9 = 88. The exact figure shows that
// no stroke is parried during the counterattack, and the partner's loss of 1 shows that the attack
// still went through.
TEST_F(Kinds, SwordsmanCountersItsThirdHitWithAStrikeThatStrokesDoNotStop) {
    const Ref<Health> cat = Add(R"({"extends": "swordsman", "with": {"health": 100}})", {0, 0, 1.5f});
    for (const char* state : {"State_ERC_Hit", "State_ERC_Hit", "State_ERC_Idle_Atk"}) {
        Strike(cat, SUPER, 1);
        EXPECT_EQ(StateOf(cat), state);
    }
    ASSERT_TRUE(Reaches(cat, "State_ERC_Attack"));
    for (int stroke = 0; stroke < 9; ++stroke) Strike(cat, SWORD, 1);
    EXPECT_EQ(cat->currentHealth, 88);
    EXPECT_EQ(DamageToPartner(), 1);
}

TEST_F(Kinds, VanishedSwordsmanDropsOnItsTargetAndShocksWhoeverIsNear) {
    const Ref<Health> cat = Add(R"({"extends": "swordsman", "with": {"patience": 0.5}})");
    const Ref<Health> near = Add("dummy", {1.9f, 0, 0});
    const Ref<Health> far = Add("dummy", {-2.1f, 0, 0});
    // One number tells the two dummies apart: near adds 1 and far adds 10. A final 1 means near
    // was shocked once and far not at all, while 2 would be a double shock and 11 a reach that is
    // too long.
    int shocked = 0;
    Hit shock;
    near->Damaged.Add(nullptr, [&](const Hit& hit) {
        shocked += 1;
        shock = hit;
    });
    far->Damaged.Add(nullptr, [&](const Hit&) { shocked += 10; });
    // The short patience brings the vanish about by itself here, whereas the next test sets the
    // state by hand.
    ASSERT_TRUE(Reaches(cat, "State_EBC_Vanish"));
    EXPECT_FALSE(IsThere(cat));
    // A hit on the vanished swordsman must cost it nothing, which the health check below confirms.
    Strike(cat, SUPER, 5);
    EXPECT_NEAR(TimeLeftInState(cat), 4.5f, 0.1f);
    EXPECT_TRUE(IsThere(cat));
    EXPECT_EQ(cat->currentHealth, cat->startingHealth);
    EXPECT_EQ(DamageToPartner(), 1);
    EXPECT_EQ(shocked, 1);
    // The shock carries no point of its own, and is the swordsman's.
    EXPECT_EQ(shock.point, kZero);
    EXPECT_EQ(shock.type, EXPLOSION);
    EXPECT_EQ(shock.sourceId, cat->ViewId());
}

TEST_F(Kinds, VanishThatIsCutShortBringsNoShock) {
    const Ref<Health> killed = Add("swordsman");
    killed->stateMachine->Set("State_EBC_Vanish");
    // Late in the vanish, which lasts a little over 4.5 seconds in the test above, so a drop that
    // outlived its owner would soon follow.
    Wait(3.8f);
    killed->Kill();
    ASSERT_TRUE(WaitUntil([&] { return !killed; }, 3));

    // As the stun super would take it.
    const Ref<Health> dazed = Add("swordsman");
    dazed->stateMachine->Set("State_EBC_Vanish");
    Wait(1);
    dazed->stateMachine->Set("State_ERC_Stunned");
    // The stun cuts the vanish off before its own ending, so leaving the state has to bring back
    // the renderer, the collider and auto aim.
    EXPECT_TRUE(IsThere(dazed));
    Wait(3.3f);
    // It began 28 units from the partner. Still being more than 5 away means that it was not
    // dropped on its target.
    EXPECT_GT(Distance(dazed->Position(), partner->Position()), 5);

    const Ref<Health> bored = Add("swordsman");
    const Vec3 start = bored->Position();
    bored->stateMachine->Set("State_EBC_Vanish");
    // On this team the partner no longer counts as an opponent, so the swordsman must reappear
    // where it was.
    partner->teamId = -2;
    Wait(5);
    EXPECT_TRUE(IsThere(bored));
    EXPECT_LT(Distance(bored->Position(), start), 0.5f);
    // Nothing resets the partner's health in between, so this one check covers the killed, the
    // dazed and the bored swordsman.
    EXPECT_EQ(DamageToPartner(), 0);
}

TEST_F(Kinds, RepulseEndsItselfButNotADeathThatCutsItShort) {
    const Ref<Health> bored = Add("swordsman");
    bored->stateMachine->Set("State_EBC_Repulse");
    ASSERT_TRUE(Reaches(bored, "State_ERC_Move", 1.1f));

    const Ref<Health> killed = Add("swordsman");
    killed->stateMachine->Set("State_EBC_Repulse");
    Wait(0.5f);
    killed->Kill();
    killed->stateMachine->Set("State_ERC_Death");
    // The repulse began 0.5 seconds before the kill, so this watches until 1.05 seconds, about
    // when its own ending falls due. That ending must not pull the enemy out of its death state.
    EXPECT_FALSE(WaitUntil([&] { return !killed || StateOf(killed) != "State_ERC_Death"; }, 0.55f));
    EXPECT_TRUE(WaitUntil([&] { return !killed; }, 3));
}

TEST_F(Kinds, ChargeHurtsOnceAndAWallDazesForLessWhenBadlyHurt) {
    // The charger starts at z = 8 and the partner stands at 0, so the charge runs through the
    // partner before it meets the wall.
    AddWall({0, 0, -5});
    // Out of 100 health, 31 still gives the long daze and 30 the short one, so the limit itself
    // counts as badly hurt.
    for (const auto& [life, daze] : {std::pair{31, 4.0f}, std::pair{30, 2.0f}}) {
        // DamageToPartner counts from full health, so the first charger's blow is cleared before
        // the second one comes.
        partner->currentHealth = kPartnerHealth;
        partner->prevDamageId = -1;
        const Ref<Health> cat = Add(R"({"extends": "charger", "with": {"health": 100}})", {0, 0, 8});
        // Only the current health is lowered. The starting health stays at 100, so the enemy is at
        // 31 or 30 percent of it.
        cat->currentHealth = life;
        ASSERT_TRUE(Reaches(cat, "State_ECC_Charge"));
        Wait(0.6f);
        EXPECT_TRUE(cat->Get<Animator>()->IsIn("charge"));
        ASSERT_TRUE(Reaches(cat, "State_ECC_Stunned"));
        EXPECT_EQ(DamageToPartner(), 1);
        EXPECT_NEAR(TimeLeftInState(cat), daze, 0.05f);
        cat->Self().Destroy();
    }
}

TEST_F(Kinds, AChargeBegunAgainstAWallIsStoppedByIt) {
    AddWall({0, 0, 5});
    const Ref<Health> cat = Add("charger", {0, 0, 3.6f});
    // The partner is behind the charger as it faces the wall. Without the agent, navigation does
    // not carry it off before the charge is set.
    cat->Get<NavAgent>()->SetEnabled(false);
    cat->Self().SetForward(kForward);
    Step(3);
    // The charger may have turned during the three steps, so its heading is set again right before
    // the charge.
    cat->Self().SetForward(kForward);
    cat->stateMachine->Set("State_ECC_Charge");
    ASSERT_TRUE(Reaches(cat, "State_ECC_Stunned", 0.3f));
    EXPECT_LT(cat->Position().z, 4);
}

// The charge covers 20 units from wherever it starts, so the distance is taken from the position
// on entry.
TEST_F(Kinds, ChargeEndsAfterItsLengthOrAtALedgeAndItsWindUpWithItsTarget) {
    const Ref<Health> cat = Add("charger", {0, 0, 8});
    ASSERT_TRUE(Reaches(cat, "State_ECC_Charge"));
    const float start = cat->Position().z;
    ASSERT_TRUE(Reaches(cat, "State_ERC_Move"));
    EXPECT_NEAR(start - cat->Position().z, 20, 0.3f);

    // The floor is 60 units deep around the origin and ends at z = -30, only 4 units ahead. The
    // charger still has the heading of its first charge, so the ledge must stop it long before 20
    // units.
    cat->Self().SetPosition({0, 0, -26});
    cat->stateMachine->Set("State_ECC_Charge");
    ASSERT_TRUE(Reaches(cat, "State_ERC_Move", 0.5f));
    EXPECT_GT(cat->Position().z, -30.1f);

    cat->stateMachine->Set("State_ECC_ChargeInit");
    // The partner is gone after this, so this part has to come last.
    partner->Self().Destroy();
    EXPECT_TRUE(Reaches(cat, "State_ERC_Move", 0.1f));
}

// With the partner 1 up and 2.5 away, the direction to it has a height of 1 / 2.69, about 0.37.
// That is above the 0.3 asked for, while a flattened heading would give 0.
TEST_F(Kinds, ChargersWindUpFacesItsTargetHeightIncluded) {
    partner->Get<NavAgent>()->SetEnabled(false);
    partner->Self().SetPosition({0, 1, 0});
    const Ref<Health> cat = Add("charger", {0, 0, 2.5f});
    ASSERT_TRUE(Reaches(cat, "State_ECC_ChargeInit"));
    Step();
    const Vec3 toTarget = Normalized(partner->Position() - cat->Position());
    EXPECT_NEAR(Distance(cat->Self().Forward(), toTarget), 0, 1e-3f);
    EXPECT_GT(cat->Self().Forward().y, 0.3f);
}

TEST_F(Kinds, GunnerAimsOnlyInItsWindowAndWithALineOfSight) {
    const Ref<Health> cat = Add(R"({"extends": "gunner", "with": {"speed": 0}})", {0, 0, 7});
    ASSERT_TRUE(Reaches(cat, "State_EGC_Aim", 0.7f));
    Wait(0.9f);
    // No shot after 0.9 seconds of aiming but one after 1.1, so the wind-up is bracketed to within
    // 0.2 seconds.
    EXPECT_FALSE(FindFirst<E_Projectile>());
    Wait(0.2f);
    // A shot's id is the shooter's view id followed by its number, here 1 for the first.
    EXPECT_EQ(FindFirst<E_Projectile>()->id, fmt::format("{}1", cat->ViewId()));

    const Ref<Object> wall = AddWall({0, 0, 3});
    ASSERT_TRUE(Reaches(cat, "State_EGC_Move", 0.7f));
    // A failed Reaches runs its whole time, so the gunner is watched for two full seconds behind
    // the wall.
    EXPECT_FALSE(Reaches(cat, "State_EGC_Aim", 2));
    wall->Destroy();
    ASSERT_TRUE(Reaches(cat, "State_EGC_Aim", 0.7f));
    // It aims from 7 units away and gives up at 8.01, so the far end of its window lies between
    // the two.
    partner->Self().SetPosition(cat->Position() - 8.01f * kForward);
    Step();
    EXPECT_EQ(StateOf(cat), "State_EGC_Move");
}

TEST_F(Kinds, HeavyGunnerEmptiesItsMagazineAndMustFinishItsReload) {
    const Ref<Health> cat = Add(R"({"extends": "heavy_gunner", "with": {"speed": 0}})", {0, 0, 7});
    ASSERT_TRUE(Reaches(cat, "State_EHG_Reload", 6));
    // Gives the last bullets time to land before the damage is counted.
    Wait(1);
    EXPECT_EQ(DamageToPartner(), 6);
    // The dash comes a second into the reload. The full 3.5 seconds measured afterwards show that
    // the reload starts over and does not resume with about 2.5 left.
    Strike(cat, DASH, 1);
    ASSERT_TRUE(Reaches(cat, "State_EHG_Reload"));
    EXPECT_NEAR(TimeLeftInState(cat), 3.5f, 0.05f);
    EXPECT_EQ(cat->Get<State_EHG_Aim>()->ammoCount, 6);
}

TEST_F(Kinds, BombLandsJustShortOfAForcedTargetAndNeedsATarget) {
    const Ref<Object> mark = Spawn(R"({"tag": "TargetForBomb"})", Vec3(10, 0, 7));
    Add(R"({"extends": "bomb_rider", "State_EBC_Throw": {"targetForced": true}})", {0, 0, 7});
    Ref<E_Projectile> bomb;
    ASSERT_TRUE(WaitUntil([&] { return static_cast<bool>(bomb = FindFirst<E_Projectile>()); }, 3));
    Vec3 last = kZero;
    // Steps until the reference goes empty, so last keeps the final position the bomb had.
    for (; bomb; Step()) last = bomb->Position();
    // The mark is at x = 10 and the thrower at 0, so landing around 8.9 is a little short of it.
    EXPECT_NEAR(last.x, 8.9f, 1.2f);
    EXPECT_NEAR(last.z, 7, 0.2f);

    // The bomb in the hand is inactive between throws, hence the search among inactive objects.
    // Once it shows, a throw is under way, and losing the mark must cancel it.
    const Ref<Object> inHand = FindObject("Bomb", /*includeInactive=*/true);
    ASSERT_TRUE(WaitUntil([&] { return inHand->IsActive(); }, 3));
    mark->Destroy();
    Wait(1);
    EXPECT_FALSE(inHand->IsActive());
    EXPECT_FALSE(FindFirst<E_Projectile>());
}

TEST_F(Kinds, ShieldTurnsToBlowsFromBehindButItsKeyIsBare) {
    const Ref<Health> cat = Add(R"({"extends": "shield", "with": {"speed": 0}})");
    const Vec3 back = -cat->Forward();
    // No step follows the blow, so the turn has to happen within TakeDamage.
    cat->TakeDamage({.amount = 3, .point = cat->Position() + back, .type = SWORD});
    EXPECT_TRUE(Near(cat->Forward(), back));

    // A dash during the key's stun changes one stun for the other, which must thaw all the same.
    const Ref<Health> key = cat->Self().Find("Key")->Get<Health>();
    Strike(key, GUN, 3);
    ASSERT_EQ(StateOf(cat), "State_ES_Stunned");
    Strike(cat, SWORD, 3);
    Strike(cat, DASH, 3);
    EXPECT_EQ(cat->currentHealth, 6);
    ASSERT_EQ(StateOf(cat), "State_ERC_Stunned");
    ASSERT_TRUE(Reaches(cat, "State_ERC_Move"));
    // The stun freezes the animator. Had the second stun taken the frozen speed for the normal
    // one, it would stay frozen here.
    EXPECT_EQ(cat->Get<Animator>()->speed, 1);

    // The stun is over and the guard is back, so by the damage table this blow costs no health.
    // The 6 dealt to the key then match the 6 that are left.
    cat->TakeDamage({.amount = 6, .type = SWORD});
    key->TakeDamage({.amount = 6, .type = SWORD});
    EXPECT_TRUE(cat->isDead);
}

// Does not open the ring in its constructor, because the shared scene needs its two peers set up
// first.
class SharedKinds : public EnemyTest {};

TEST_F(SharedKinds, EveryPeerSeesTheSameShotAndTheSwordsmanComeBack) {
    OpenSharedRing();
    // The view id is kept instead of the reference, as it names the same enemy on both peers.
    const int gunner = On(0).Instantiate("gunner", Vec3(0, 0, 7))->Get<Health>()->ViewId();
    const auto sees = [&](int peer) {
        // Statics are looked up for the current peer, so the switch has to come first.
        On(peer);
        return E_Projectile::Statics().bulletsFired.contains(fmt::format("{}1", gunner));
    };
    EXPECT_TRUE(WaitUntil([&] { return sees(0) && sees(1); }, 4));

    const int swordsman = On(0).Instantiate("swordsman", kFarAway)->Get<Health>()->ViewId();
    Wait(0.3f);
    CopyOn<StateMachine>(0, swordsman)->Set("State_EBC_Vanish");
    Wait(1);
    EXPECT_FALSE(CopyOn<Health>(1, swordsman)->renderer->IsEnabled());
    // Makes 5 seconds since the vanish, past its usual length, so the copy must be visible and
    // solid again.
    Wait(4);
    EXPECT_TRUE(CopyOn<Health>(1, swordsman)->renderer->IsEnabled());
    EXPECT_TRUE(CopyOn<CapsuleCollider>(1, swordsman)->IsEnabled());
}

}  // namespace
}  // namespace Tavrisk
