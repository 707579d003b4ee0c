/*
 * Covers the behaviour of the common enemies through the ranger, its variants, the dummy and the
 * crawler, from arrival through chase, hits, stuns and escape to death. Tests drive an enemy by
 * distance, by the partner's strikes or by setting a state, then check the state it lands in and
 * what the change left behind, such as colliders, animator speed, outline and pickups. Several
 * kill or interrupt an enemy midway, because a state's delayed ending must not undo a later one.
 * The last test compares an enemy with its copy on a second peer.
 */
#include "enemy_fixture.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics.h"
#include "game/enemies/shared/stun_look.h"
#include "game/enemies/standard/arrival_states.h"
#include "game/enemies/standard/state_erc_levitation.h"
#include "game/levels/pickups/collectible.h"
#include "game/player_gear/combo_manager.h"

namespace Tavrisk {
namespace {

using enum DamageType;

class StandardEnemy : public EnemyTest {
protected:
    StandardEnemy() { OpenRing(); }

    // The drop list is replaced by a single item, so one death adds exactly one pickup, apart from
    // any bonus.
    Ref<Health> AddRanger(int health) {
        return Add(fmt::format(
            R"({{"extends": "ranger", "with": {{"health": {}, "drops": [{{"collectibleType": "MONEY"}}]}}}})", health));
    }
    static std::size_t Pickups() { return FindAll<Collectible>().size(); }
};

TEST_F(StandardEnemy, ChasesWindsUpAndStrikesOncePerAttack) {
    const Ref<Health> cat = Add("ranger", {0, 0, 6});
    // The attack state opens with a wind-up, so no damage may have been dealt on entry.
    ASSERT_TRUE(Reaches(cat, "State_ERC_Attack"));
    EXPECT_EQ(DamageToPartner(), 0);
    ASSERT_TRUE(Reaches(cat, "State_ERC_Idle_Atk"));
    EXPECT_EQ(DamageToPartner(), 1);

    // Leaving during the wind-up dodges the blow.
    ASSERT_TRUE(Reaches(cat, "State_ERC_Attack"));
    partner->Self().SetPosition({10, 0, 0});
    ASSERT_TRUE(Reaches(cat, "State_ERC_Move"));
    EXPECT_EQ(DamageToPartner(), 1);
}

TEST_F(StandardEnemy, IdlesWithoutAnOpponentAndTurnsToANearerOne) {
    // On this team the partner is nobody's opponent here, which is what sends the ranger idle.
    partner->teamId = -2;
    const Ref<Health> cat = Add("ranger", {0, 0, 12});
    ASSERT_TRUE(Reaches(cat, "State_ERC_Idle", 0.1f));
    partner->teamId = 1;
    ASSERT_TRUE(Reaches(cat, "State_ERC_Move", 0.6f));

    // The ranger began at z = 12, so the newcomer at 18 is about half as far away as the partner
    // at 0.
    const Ref<Health> ally = Add(R"({"NetView": {}, "Health": {"teamId": 1}})", {0, 0, 18});
    ASSERT_TRUE(Reaches(cat, "State_ERC_Attack"));
    EXPECT_LT(Distance(cat->Position(), ally->Position()), 2);
}

// Armour takes a sword hit of 40 whole, while an explosion of 12 costs 12 armour and also a
// quarter of that, 3, in health. Against the guarded ranger the same sword hit of 2 fails as
// "Slash360" and lands as "ComboSpin", so the info text decides.
TEST_F(StandardEnemy, DamageDependsOnItsTypeAndOnArmour) {
    struct Case {
        const char* enemy;
        DamageType type;
        int amount;
        const char* info;
        int healthLost;
        int armorLost;
        const char* state;
    };
    const Case cases[] = {
        {"ranger", GUN, 2, "", 2, 0, "State_ERC_Hit"},
        {"ranger", SWORD_UP, 3, "", 3, 0, "State_ERC_Hit"},
        {"ranger", DASH, 8, "", 8, 0, "State_ERC_Stunned"},
        {"ranger", SWORD, 8, "", 8, 0, "State_ERC_KnockedOut"},
        {"ranger_2", SWORD, 16, "", 16, 0, "State_ERC_Hit"},
        {"ranger_armored", GUN, 2, "", 0, 0, "State_ERC_Move"},
        {"ranger_armored", DASH, 2, "", 0, 0, "State_ERC_Move"},
        {"ranger_armored", SWORD, 40, "", 0, 40, "State_ERC_Move"},
        {"ranger_armored", EXPLOSION, 12, "", 3, 12, "State_ERC_Move"},
        {"ranger_guarded", SWORD, 2, "Slash360", 0, 0, "State_ERC_Move"},
        {"ranger_guarded", DASH, 2, "", 0, 0, "State_ERC_Move"},
        {"ranger_guarded", SWORD, 2, "ComboSpin", 2, 0, "State_ERC_Hit"},
        {"dummy", SWORD, 5, "", 0, 0, "State_ERC_Idle"},
        {"dummy", EXPLOSION, 5, "", 0, 0, "State_ERC_Idle"},
        {"dummy", SUPER, 1, "", 1, 0, "State_ERC_Death"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{}, type {}, {}", test.enemy, static_cast<int>(test.type), test.amount));
        const Ref<Health> enemy = Add(test.enemy);
        // Strike runs four steps before the state is read, so the table holds the state the enemy
        // settles in.
        Strike(enemy, test.type, test.amount, test.info);
        EXPECT_EQ(enemy->startingHealth - enemy->currentHealth, test.healthLost);
        EXPECT_EQ(enemy->startingArmorLife - enemy->currentArmorLife, test.armorLost);
        EXPECT_EQ(StateOf(enemy), test.state);
    }
}

TEST_F(StandardEnemy, IgnoresItsOwnPlayersHits) {
    const Ref<Health> cat = AddRanger(9);
    // Sharing the partner's team is all it takes for the hit to be ignored.
    cat->teamId = partner->teamId;
    Strike(cat, SWORD, 3);
    EXPECT_EQ(cat->currentHealth, 9);
}

TEST_F(StandardEnemy, QuickHitsShowOneSummedNumber) {
    const Ref<Health> cat = AddRanger(900);
    // The three pellets land within one step and must be merged: 3 * 41 = 123, with no separate 41
    // on screen.
    for (int pellet = 0; pellet < 3; ++pellet) cat->TakeDamage({.amount = 41, .info = Hit::INFO_SHOTGUN});
    Wait(0.2f);
    const auto shown = [](std::string_view number) {
        return std::ranges::count_if(FindAll<Text>(), [&](const Ref<Text>& label) { return label->text == number; });
    };
    EXPECT_EQ(shown("123"), 1);
    EXPECT_EQ(shown("41"), 0);
}

TEST_F(StandardEnemy, LeapsOutOfTheEleventhHitAndFallsAfterAKillingOne) {
    const Ref<Health> cat = AddRanger(100);
    for (int hit = 0; hit < 11; ++hit) Strike(cat, GUN, 1);
    ASSERT_EQ(StateOf(cat), "State_EMC_Avoid");
    // The eleventh hit costs health but does not add to the combo, which stays at 10.
    EXPECT_EQ(ComboManager::Statics().hitCount, 10);
    Strike(cat, GUN, 1);
    // Twelve hits have been dealt and only 11 health is gone, so the one during the leap did
    // nothing.
    EXPECT_EQ(cat->currentHealth, 89);
    ASSERT_TRUE(Reaches(cat, "State_ERC_Move", 2));

    for (int hit = 0; hit < 10; ++hit) Strike(cat, GUN, 1);
    // From 89, ten hits leave 79, so this one kills. The leap still plays first and death follows
    // it.
    Strike(cat, GUN, 100);
    EXPECT_EQ(StateOf(cat), "State_EMC_Avoid");
    EXPECT_TRUE(Reaches(cat, "State_ERC_Death", 2.5f));
}

TEST_F(StandardEnemy, DiesOnceAndStaysDeadWhenKilledInItsEscape) {
    const Ref<Health> cat = AddRanger(9);
    cat->stateMachine->Set("State_EMC_Avoid");
    // Once the leap has played, the way back to the default state is due a second later.
    ASSERT_TRUE(WaitUntil([&] { return !cat->Get<Animator>()->IsIn("escape_beast"); }, 3));
    Step();
    cat->Kill();
    cat->stateMachine->Set("State_ERC_Death");
    // Entering death a second time must not drop the loot again.
    cat->stateMachine->Set("State_ERC_Death");
    EXPECT_EQ(Pickups(), 1U);
    // Watches for a whole second, the time in which the escape's pending return to the default
    // state would fall due.
    EXPECT_FALSE(WaitUntil([&] { return StateOf(cat) != "State_ERC_Death"; }, 1));
    EXPECT_EQ(Pickups(), 1U);
    // The body sinks through the floor before it is removed.
    EXPECT_LT(cat->Position().y, -0.3f);
    EXPECT_TRUE(WaitUntil([&] { return !cat; }, 0.5f));
}

TEST_F(StandardEnemy, StunFreezesOnceBypassesArmourAndIsProlongedByADash) {
    const Ref<Health> cat = Add("ranger_armored");
    const Ref<Animator> animator = cat->Get<Animator>();
    cat->stateMachine->Set("State_ERC_Stunned");
    // As a second kind of stun on the same enemy would.
    StunLook::Of(cat->Self()).SetFrozen(true);
    // The table above shows armour stopping this same shot. During the stun it goes through, and
    // these 2 points are part of the 3 lost below.
    Strike(cat, GUN, 2);
    Wait(1.5f);
    // The animation stands still at its middle for as long as the stun lasts.
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.5f, 0.001f);
    EXPECT_EQ(cat->renderer->GetOutlineColor(), kWhite);

    Strike(cat, DASH, 1);
    EXPECT_EQ(cat->currentHealth, cat->startingHealth - 3);
    // Counted from the dash, the stun ends after about 2 seconds. The first stun was already more
    // than 1.5 seconds old by then, so without the dash it would be over.
    Wait(1.8f);
    EXPECT_EQ(StateOf(cat), "State_ERC_Stunned");
    ASSERT_TRUE(Reaches(cat, "State_ERC_Move", 0.3f));
    // The enemy was frozen twice. Had the second freeze recorded the frozen look as the normal
    // one, the speed would stay 0 and the outline white.
    EXPECT_EQ(animator->speed, 1);
    EXPECT_EQ(cat->renderer->GetOutlineColor(), kBlack);
}

TEST_F(StandardEnemy, IsKnockedOutOnlyOnce) {
    const Ref<Health> cat = AddRanger(100);
    Strike(cat, SWORD, 81);
    Wait(3.8f);
    EXPECT_EQ(StateOf(cat), "State_ERC_KnockedOut");
    ASSERT_TRUE(Reaches(cat, "State_ERC_Move", 0.3f));
    // After the first blow 19 of 100 health are left, and this leaves 18. It is still badly hurt,
    // yet it only flinches this time.
    Strike(cat, SWORD, 1);
    EXPECT_EQ(StateOf(cat), "State_ERC_Hit");
}

TEST_F(StandardEnemy, AFinisherKillsAndPays) {
    const Ref<Health> cat = AddRanger(20000);
    Strike(cat, SWORD, 17500);
    // About 2500 health is left, so the single point of damage cannot be what kills it. The
    // finisher itself does.
    Strike(cat, FINISHER, 1);
    EXPECT_EQ(StateOf(cat), "State_ERC_Death");
    EXPECT_EQ(ComboManager::Statics().battleBonus, 3);
    // Two of money and, during the tutorial, two of super, beside its own drop.
    EXPECT_EQ(Pickups(), 5U);
}

TEST_F(StandardEnemy, LiftedItCannotDieUntilTheSlam) {
    // A blow of 3 leaves 9 - 3 = 6. One of 20 would kill, so health is held at 1 and the death is
    // put off until the slam.
    for (const int damage : {3, 20}) {
        const Ref<Health> cat = AddRanger(9);
        const Ref<State_ERC_Levitation> lift = cat->Get<State_ERC_Levitation>();
        // Both transforms have to be in place before Set starts the lift.
        lift->levitationTarget = lift->playerTransform = Spawn("{}", Vec3(5, 3, 20));
        lift->Set();
        Step();
        cat->TakeDamage({.amount = damage, .type = SWORD});
        // The lifted enemy hangs half a unit below its target, at 3 - 0.5 = 2.5.
        EXPECT_TRUE(Near(cat->Position(), {5, 2.5f, 20}));
        EXPECT_EQ(cat->currentHealth, damage == 3 ? 6 : 1);

        // Settles the damage taken in the air before the fall, so the enemy comes down either dead
        // or merely floored.
        lift->UpdateLife();
        cat->stateMachine->Set("State_ERC_Down");
        if (damage == 20) {
            EXPECT_TRUE(cat->isDead);
            EXPECT_TRUE(WaitUntil([&] { return !cat; }, 0.7f));
            continue;
        }
        EXPECT_FALSE(cat->Get<CapsuleCollider>()->IsEnabled());
        ASSERT_TRUE(Reaches(cat, "State_ERC_Move", 2));
        EXPECT_TRUE(cat->Get<CapsuleCollider>()->IsEnabled());
        EXPECT_NEAR(cat->Position().y, 0, 0.1f);
    }
}

TEST_F(StandardEnemy, ArrivesByItsIntroOrByAJump) {
    // Spawned without the step that Add takes, so the intro begins before the enemy has done
    // anything else.
    const Ref<Health> cat = Spawn("ranger", Vec3(20, 0, 0))->Get<Health>();
    cat->Get<State_E_Enter>()->Begin("intro_summon", partner->Self());
    Wait(0.7f);
    EXPECT_EQ(StateOf(cat), "State_E_Enter");
    // The ranger is at x = 20 and the partner at 0, so facing it means looking along -x.
    EXPECT_NEAR(cat->Forward().x, -1, 0.01f);
    ASSERT_TRUE(Reaches(cat, "State_ERC_Move", 0.3f));

    cat->stateMachine->Set("State_E_Locked");
    Strike(cat, SWORD, 3);
    EXPECT_EQ(cat->currentHealth, cat->startingHealth);
    // The jump needs its landing place before the state is entered.
    cat->Get<State_E_Enter_Jump>()->endTransform = Spawn("{}", Vec3(20, 0, 4));
    cat->stateMachine->Set("State_E_Enter_Jump");
    ASSERT_TRUE(Reaches(cat, "State_ERC_Move", 0.5f));
    EXPECT_NEAR(cat->Position().z, 4, 0.3f);
}

// The hit comes about 2 seconds into a fuse of 3, and death must follow soon after. A fuse
// restarted by the hit would need 3 more seconds. The blast reaches the dummy 1.5 units away but
// not the one at 2.2.
TEST_F(StandardEnemy, CrawlerKeepsItsFuseThroughAHitAndBlowsUpItsNeighbours) {
    const Ref<Health> crawler = Add(R"({"extends": "crawler", "with": {"fuse": 3, "health": 5}})", {0, 0, 1});
    const Ref<Health> near = Add("dummy", {1.5f, 0, 1});
    const Ref<Health> far = Add("dummy", {-2.2f, 0, 1});
    bool killed = false;
    crawler->onDeath.Add(nullptr, [&] { killed = true; });
    Wait(2);
    Strike(crawler, GUN, 1);
    ASSERT_TRUE(Reaches(crawler, "State_ERC_Idle_Atk"));
    ASSERT_TRUE(Reaches(crawler, "State_ERC_Death", 1.1f));
    EXPECT_EQ(DamageToPartner(), 1);
    EXPECT_FALSE(near->IsAlive());
    EXPECT_TRUE(far->IsAlive());
    // Blowing itself up does not raise the crawler's own death event.
    EXPECT_FALSE(killed);
}

TEST_F(StandardEnemy, CrawlerSetOffAsItArrivesHurtsTheFighterAllTheSame) {
    const Ref<Health> crawler = Add("crawler", {0, 0, 1});
    const Ref<Health> near = Add("dummy", {1.5f, 0, 1});
    // Only one step has passed since the crawler appeared, and the shot sets it off before it
    // could get going.
    Strike(crawler, GUN, 9);
    ASSERT_TRUE(WaitUntil([&] { return !near->IsAlive(); }, 0.5f));
    EXPECT_EQ(DamageToPartner(), 1);
}

class SharedEnemy : public EnemyTest {};

TEST_F(SharedEnemy, ItsCopyFollowsTheOwnerWithoutDisturbingIt) {
    OpenSharedRing();
    for (const char* kind : {"ranger", "crawler"}) {
        SCOPED_TRACE(kind);
        const Ref<Health> enemy = On(0).Instantiate(kind, kFarAway)->Get<Health>();
        const int id = enemy->ViewId();
        // The intro runs without anyone to face, so the target may be empty.
        enemy->Get<State_E_Enter>()->Begin("intro_summon", {});
        Wait(0.5f);
        // The copy is following along by now, and the owner must still be in its intro.
        EXPECT_EQ(StateOf(enemy), "State_E_Enter");

        enemy->TakeDamage({.amount = 1, .type = DASH});
        Wait(0.3f);
        // The hit was dealt to the owner alone, so the copy's stun and its frozen animator came
        // over from there.
        EXPECT_EQ(StateOf(CopyOn<Health>(1, id)), "State_ERC_Stunned");
        EXPECT_EQ(CopyOn<Animator>(1, id)->speed, 0);

        CopyOn<Health>(0, id)->ForceDamage(100);
        // The enemy has to disappear on both peers, whichever of them removes it first.
        EXPECT_TRUE(WaitUntil([&] { return !CopyOn<Health>(1, id) && !CopyOn<Health>(0, id); }, 3.5f));
    }
}

}  // namespace
}  // namespace Tavrisk
