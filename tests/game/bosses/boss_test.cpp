/*
 * Runs the three bosses through their fights, in their arenas and alone in the ring. Enter starts
 * an arena's battle and hands back its boss, WatchStates records the states it passes through, and
 * Land strikes it without regard to an earlier blow. Many tests set a state, timer or health value
 * directly to reach a situation at once, then check states, damage or weapons. Tests that loop
 * over cases destroy the boss or its arena before the next one.
 */
#include <optional>
#include <set>

#include "engine/physics/collider.h"

#include "../enemies/enemy_fixture.h"
#include "game/core/hud_manager.h"
#include "game/encounters/bosses/caster/caster_states.h"
#include "game/encounters/bosses/caster/mrc_laser.h"
#include "game/encounters/bosses/warlord/warlord_states.h"
#include "game/encounters/bosses/worm/worm_states.h"
#include "game/encounters/traps/damage_zone.h"
#include "game/levels/battles/battle_manager.h"
#include "game/levels/dialogs/dialog_ai.h"

namespace Tavrisk {
namespace {

using enum DamageType;

/// A boss in its shipped arena, with the partner 4.5 m in front of it.
class Boss : public EnemyTest {
protected:
    // The ring comes first, since Enter and the tests rely on the partner being there.
    Boss() { OpenRing(); }

    // `arguments` are the entries of the arena's "with" map, without braces. The battle is started
    // by hand after one step. The wait ends once the boss has left its first state, so callers can
    // set an attack without its entrance still running. A timeout fails the test but still returns
    // whatever the wave holds. Calling it again replaces `arena` and `battle`, so destroy the old
    // arena first.
    Ref<Health> Enter(const std::string& room, const std::string& arguments = "") {
        partner->currentHealth = kPartnerHealth;
        arena = Spawn(fmt::format(R"({{"extends": "{}", "with": {{{}}}}})", room, arguments), {0, 0, -9});
        Step();
        battle = arena->GetBelow<BattleManager>();
        battle->StartBattle();
        const Ref<EnemyWave> wave = battle->CurrentWave();
        EXPECT_TRUE(WaitUntil([&] { return wave->bossHealth && wave->bossHealth->stateMachine->previousState; }));
        return wave->bossHealth;
    }
    /// Steps, with a partner who never falls and minions who never last.
    std::set<std::string> WatchStates(Ref<Health> boss, float seconds) {
        std::set<std::string> seen;
        (void)WaitUntil(
            [&] {
                // Refilled at each check, so that the fight cannot end by the partner's death
                // while the boss is being watched.
                partner->currentHealth = kPartnerHealth;
                for (const Ref<Health>& other : GameManager::GetEnemyHealths(*partner))
                    if (other != boss) other->Kill();
                seen.insert(StateOf(boss));
                // Never satisfied, so the wait runs its full time and the predicate serves as a
                // hook on each check. That is why the result is dropped.
                return false;
            },
            seconds);
        return seen;
    }
    // Covers melee zones and the beam. Attacks that use neither leave this false, so a wait for it
    // may run out without anything being wrong.
    static bool IsArmed(Ref<Health> boss) { return boss->GetBelow<DamageZone>() || boss->GetBelow<MRC_Laser>(); }
    void Land(Ref<Health> boss, DamageType type, int amount) {
        // A boss that was just hit ignores further blows for a while; clearing the timer makes
        // this one count. Use Strike alone where that protection is itself under test.
        boss->unvulnerabilityTimer = 0;
        Strike(boss, type, amount);
    }

    // Both are set by Enter and stay empty in tests that add a boss straight to the ring.
    Ref<Object> arena;
    Ref<BattleManager> battle;
};

// `arguments` goes to Enter as it is, and `attacks` holds state names as the state machine knows
// them, since they are both set and compared as text.
struct Repertoire {
    const char* room;
    const char* arguments;
    std::vector<std::string> attacks;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Repertoire. Without it a failure would print the struct as raw bytes.
void PrintTo(const Repertoire& repertoire, std::ostream* out) { *out << repertoire.room; }

class EveryBoss : public Boss, public testing::WithParamInterface<Repertoire> {};

INSTANTIATE_TEST_SUITE_P(
    Arenas, EveryBoss,
    testing::Values(
        Repertoire{
            "warlord_arena",
            R"("boss": "warlord_rematch")",
            {"State_CKG_Atk_DoubleHands", "State_CKG_Atk_FireBalls", "State_CKG_Atk_Punch", "State_CKG_Atk_Summon"}},
        Repertoire{"caster_arena", "", {"State_MRC_Laser", "State_MRC_Shoot", "State_MRC_Summon", "State_MRC_Throw"}},
        Repertoire{"worm_arena", "", {"State_ESW_Atk_Rush", "State_ESW_Atk_Tail", "State_ESW_Atk_Poison"}}));

TEST_P(EveryBoss, UsesAllItsAttacksInALongFight) {
    const Ref<Health> boss = Enter(GetParam().room, GetParam().arguments);
    std::set<std::string> seen;
    // Fifteen rounds of 4 seconds give a minute of fighting. The cut into rounds gives the test a
    // chance to free a caster from her throw, which would otherwise fill the rest of the minute.
    for (int round = 0; round < 15; ++round) {
        seen.merge(WatchStates(boss, 4));
        // Only a hit ends the caster's throw.
        if (StateOf(boss) == "State_MRC_Throw") Land(boss, SWORD, 1);
    }
    for (const std::string& attack : GetParam().attacks) EXPECT_TRUE(seen.contains(attack)) << attack;
}

TEST_P(EveryBoss, KilledInTheMiddleOfAnyAttackEndsItsArena) {
    for (const std::string& attack : GetParam().attacks) {
        SCOPED_TRACE(attack);
        const Ref<Health> boss = Enter(GetParam().room, GetParam().arguments);
        // Forces the attack instead of waiting for the boss to choose it, then gives it up to 1.6
        // seconds to bring out a weapon. The kill follows either way, because a summon, for one,
        // may have nothing to arm.
        boss->stateMachine->Set(attack);
        (void)WaitUntil([&] { return IsArmed(boss); }, 1.6f);
        boss->Kill();
        Wait(0.5f);
        // Only her laser clip switches the caster's beam off, so it lasts until that clip ends or she is gone.
        if (attack != "State_MRC_Laser") EXPECT_FALSE(IsArmed(boss));
        // Closes a dialog that the death may have opened, as nobody here would click it away
        // before the battle is due to finish.
        if (DialogAI::Statics().playingDialog) HUDManager::Find()->CloseDialog();
        // The caster's minions outlive her.
        for (const Ref<Health>& minion : GameManager::GetEnemyHealths(*partner)) minion->Kill();
        EXPECT_TRUE(WaitUntil([&] { return battle->finished; }, 8));
        // The boss may be gone by now, and its reference must be tested before it is used.
        EXPECT_FALSE(boss && IsArmed(boss));
        // The next attack enters a new arena at the same spot, so this one has to be gone before
        // then.
        arena->Destroy();
        Step();
    }
}

TEST_F(Boss, EachDirectAttackHurtsOnlyAfterItsWarning) {
    const std::pair<const char*, const char*> cases[] = {
        {"warlord", "State_CKG_Atk_Punch"},      {"warlord", "State_CKG_Atk_FireBalls"},
        {"caster", "State_MRC_Shoot"},           {"caster", "State_MRC_Laser"},
        {"caster", "State_MRC_Throw"},           {"worm", "State_ESW_Atk_Rush"},
        {"worm", "State_ESW_Atk_Tail"},          {"worm", "State_ESW_Atk_Poison"},
        {"warlord", "State_CKG_Atk_DoubleHands"}};
    // Gives the partner a body at chest height for zones, shots and the beam to meet.
    const Ref<CapsuleCollider> body = partner->Self().Add<CapsuleCollider>();
    body->center = {0, 0.8f, 0};
    // Longer than the 3.1 seconds a case lasts, so an attack that touches the partner several
    // times still costs exactly one point. The timer must then be cleared for each case, or the
    // protection would carry over into the next.
    partner->unvulnerabilityDuration = 5;
    for (const auto& [kind, attack] : cases) {
        SCOPED_TRACE(attack);
        partner->currentHealth = kPartnerHealth;
        partner->unvulnerabilityTimer = 0;
        const Ref<Health> boss = Add(kind, {0, 0, -4.2f});
        boss->stateMachine->Set(attack);
        Wait(0.9f);
        // At 0.9 seconds the warning is still on; by 3.1 seconds the blow must have landed.
        EXPECT_EQ(DamageToPartner(), 0);
        Wait(2.2f);
        EXPECT_EQ(DamageToPartner(), 1);
        boss->Self().Destroy();
        // Shots do not go with the boss that fired them and could hurt the partner in the
        // following case.
        for (const Ref<E_Projectile>& shot : FindAll<E_Projectile>()) shot->Self().Destroy();
        Step();
    }
}

TEST_F(Boss, DamageFollowsEachBossesOwnRules) {
    struct Case {
        const char* boss;
        bool armored;
        DamageType type;
        int healthLost;
        int armorLost;
        bool flinches;
        /// A counted hit raises `onHit`, credits the combo and brings the escape nearer. The warlord and the worm count
        /// some that only lower their armour.
        std::optional<bool> counted = {};
        bool noGunEffect = false;
    };
    // Every strike has an amount of 4, so the columns show what the boss makes of it: a SWORD blow
    // costs an unarmoured warlord 1 health, a SUPER the full 4, and an armoured worm loses 4
    // armour to a SWORD but nothing to a DASH. Rows for the caster leave `counted` out, and a row
    // that sets it needs a boss with a GiantHitState, because the check reads the handler.
    const Case cases[] = {{"warlord", false, SWORD, 1, 0, false, true},
                          {"warlord", false, SUPER, 4, 0, false, true},
                          {"warlord", false, DASH, 1, 0, false, true},
                          {"warlord", false, EXPLOSION, 1, 0, false, true},
                          {"warlord", true, SWORD, 0, 1, false, true},
                          {"warlord", true, GUN, 0, 0, false, false},
                          {"warlord", true, SUPER, 0, 4, true, true},
                          {"warlord", true, EXPLOSION, 0, 1, true, true},
                          {"warlord", false, GUN, 0, 0, false, false, true},
                          {"warlord", false, GUN, 1, 0, false, true},
                          {"worm", false, DASH, 4, 0, false, true},
                          {"worm", false, GUN, 4, 0, false, true},
                          {"worm", false, SUPER, 4, 0, false, true},
                          {"worm", true, DASH, 0, 0, false, false},
                          {"worm", true, SWORD, 0, 4, false, true},
                          {"worm", true, EXPLOSION, 0, 4, true, true},
                          {"worm", false, GUN, 0, 0, false, false, true},
                          {"caster", false, SUPER, 1, 0, true},
                          {"caster", false, GUN, 1, 0, true},
                          {"caster", true, GUN, 0, 0, false},
                          {"caster", true, SWORD, 0, 1, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(
            fmt::format("{} {} {} {}", test.boss, test.armored, static_cast<int>(test.type), test.noGunEffect));
        const Ref<Health> boss =
            Add(fmt::format(R"({{"extends": "{}", "with": {{"armored": {}}}}})", test.boss, test.armored), {0, 0, 5});
        // An idle caster teleports away unhurt, so she is moved to another state where a blow has
        // its usual effect. The idle state also serves to tell her from the other bosses.
        if (boss->Get<State_MRC_Idle>()) boss->stateMachine->Set("State_MRC_Summon");
        const Ref<GiantHitState> handler = boss->Get<GiantHitState>();
        if (handler) handler->noGunEffect = test.noGunEffect;
        Strike(boss, test.type, 4);
        EXPECT_EQ(boss->startingHealth - boss->currentHealth, test.healthLost);
        EXPECT_EQ(boss->startingArmorLife - boss->currentArmorLife, test.armorLost);
        EXPECT_EQ(StateOf(boss).ends_with("_Hit"), test.flinches);
        if (test.counted) EXPECT_EQ(handler->hitCount, *test.counted ? 1 : 0);
        boss->Self().Destroy();
    }
}

TEST_F(Boss, SummonsTheArenasTierAndNothingWithoutPointOrTier) {
    Define("templates", R"({"sideways_ranger": {"extends": "ranger", "rotation": [0, 90, 0]}})");
    const Ref<Health> boss =
        Enter("warlord_arena", R"("summons": [["sideways_ranger"], ["ranger", "ranger", "ranger"]])");
    const Ref<State_CKG_Atk_Summon> summon = boss->Get<State_CKG_Atk_Summon>();
    boss->startingHealth = 100;
    // With 100 starting health, 80 still calls the first tier of one, 79 already the second of
    // three, and 50 lies beyond the two tiers given, so nobody comes.
    for (const auto& [life, count] : {std::pair{80, 1}, {79, 3}, {50, 0}}) {
        boss->currentHealth = life;
        const std::vector<Ref<Health>> minions = summon->Summon(*boss, nullptr);
        EXPECT_EQ(std::ssize(minions), count) << life;
        // Each comes as its template stands.
        if (life == 80) EXPECT_TRUE(Near(minions.at(0)->Forward(), kRight));
    }
    // The boss itself plus the 1 and 3 minions: summoned enemies are added to the wave.
    EXPECT_EQ(boss->wave->aliveCount, 5);

    boss->currentHealth = 100;
    // With this many alive the attack gives up at once and the boss falls back to its default
    // state.
    boss->wave->aliveCount = 9;
    summon->Set();
    EXPECT_EQ(StateOf(boss), "State_CKG_Default");
    // Health is back at 100, so the first tier applies and the missing point alone is the reason
    // for an empty result.
    summon->summonPoints = {nullptr};
    EXPECT_TRUE(summon->Summon(*boss, nullptr).empty());
}

TEST_F(Boss, TheIdleCasterTeleportsUnhurtAmongAnyNumberOfPoints) {
    const Ref<Health> caster = Enter("caster_arena");
    const Ref<State_MRC_Hit> hit = caster->Get<State_MRC_Hit>();
    // Deals four blows with the given number of points and lists where each sent her. No time
    // passes on purpose between blows; Land clears the protection that would swallow the second.
    const auto visit = [&](std::size_t pointCount) {
        hit->points.resize(pointCount);
        std::vector<int> visited;
        for (int blow = 0; blow < 4; ++blow) {
            Land(caster, SWORD, 3);
            visited.push_back(hit->currentLocationId);
        }
        return visited;
    };
    const std::vector<int> round = visit(3);
    // The first jump from 0 may go to 1 or 2, and the later ones keep that direction round the
    // circle: 1, 2, 0, 1 or 2, 1, 0, 2.
    EXPECT_EQ(round, round.front() == 1 ? std::vector({1, 2, 0, 1}) : std::vector({2, 1, 0, 2}));
    EXPECT_LT(Distance(caster->Position(), hit->points[round.back()]->Position()), 0.2f);
    // The round ended on 1 or 2, and 2 would not be a valid index once two points remain.
    hit->currentLocationId = 0;
    EXPECT_EQ(visit(2), std::vector({1, 0, 1, 0}));
    EXPECT_EQ(visit(1), std::vector({0, 0, 0, 0}));
    EXPECT_EQ(caster->currentHealth, caster->startingHealth);
}

TEST_F(Boss, TheIdleCasterTurnsToHerOpponent) {
    const Ref<Health> caster = Add("caster", {5, 0, 0});
    const auto offTarget = [&] { return Angle(caster->Forward(), Flat(partner->Position() - caster->Position())); };
    const float before = offTarget();
    Wait(3);
    // Still idle after three seconds, so the turn measured below is the idle state's own work and
    // not an attack's.
    EXPECT_EQ(StateOf(caster), "State_MRC_Idle");
    EXPECT_LT(offTarget(), before - 15);
}

TEST_F(Boss, ACasterDownToAThirdOfHerLifeAimsHerLaserSoonerForGood) {
    const Ref<Health> caster = Add("caster", {0, 0, 5});
    const Ref<State_MRC_Idle> idle = caster->Get<State_MRC_Idle>();
    // Read before the loop, because entering idle with low health overwrites this very field.
    const float usual = idle->timerBeforeLaser;
    caster->startingHealth = 10;
    // A third of 10 is 3.33, so 4 keeps the usual limit and 3 shortens it. Healing back to 10 does
    // not restore it.
    for (const auto& [life, limit] :
         {std::pair{4, usual}, {3, idle->timerBeforeLaserLowLife}, {10, idle->timerBeforeLaserLowLife}}) {
        caster->currentHealth = life;
        caster->stateMachine->Set("State_MRC_Summon");
        idle->Set();
        EXPECT_EQ(idle->timerBeforeLaser, limit) << life;
    }
}

TEST_F(Boss, OnlyACountedBlowMakesTheCasterBlink) {
    for (const bool armored : {true, false}) {
        SCOPED_TRACE(armored);
        const Ref<Health> caster =
            Add(fmt::format(R"({{"extends": "caster", "with": {{"armored": {}}}}})", armored), {0, 0, 5});
        // Out of idle, where she would dodge the blow. With armour it costs her armour instead of
        // health, and she must not blink.
        caster->stateMachine->Set("State_MRC_Summon");
        caster->TakeDamage({.amount = 1, .type = SWORD, .sourceId = partner->ViewId()});
        EXPECT_EQ(caster->currentBlinkingTimer > 0, !armored);
        caster->Self().Destroy();
        Step();
    }
}

TEST_F(Boss, UnbrokenBlowsCannotHoldTheCasterInHerFlinch) {
    const Ref<Health> caster = Add("caster", {0, 0, 5});
    caster->stateMachine->Set("State_MRC_Summon");
    // Strike leaves the protection timer alone, unlike Land: the first blow costs 1 health and
    // starts it, and the other 29 do nothing.
    for (int blow = 0; blow < 30; ++blow) Strike(caster, SWORD, 1);
    EXPECT_EQ(caster->currentHealth, caster->startingHealth - 1);
}

TEST_F(Boss, TheWormChoosesItsAttackByTheDistanceToItsOpponent) {
    // At 10 the worm must spit poison at once, although the poison timer is set to 30. At 5 it
    // rushes when its 4 seconds are up. At 8 it is too near for the one and too far for the other,
    // and keeps waiting past that time.
    const std::tuple<float, float, std::set<std::string>> cases[] = {
        {10, 0.1f, {"State_ESW_Atk_Poison"}},
        {5, 4.1f, {"State_ESW_Default", "State_ESW_Atk_Rush"}},
        {8, 7, {"State_ESW_Default"}}};
    for (const auto& [distance, seconds, states] : cases) {
        SCOPED_TRACE(distance);
        const Ref<Health> worm = Add(R"({"extends": "worm", "State_ESW_Default":
            {"timerBeforeRush": 4, "timerBeforeTail": 15, "timerBeforePoison": 30}})",
                                     {0, 0, distance});
        // The wait stops early just for the near case, once the expected states are complete,
        // before the rush can lead on to another state. The other two watch for their full time to
        // show that nothing else happens.
        std::set<std::string> seen;
        (void)WaitUntil([&] { return !seen.insert(StateOf(worm)).second && seen == states && distance < 8; }, seconds);
        EXPECT_EQ(seen, states);
        worm->Self().Destroy();
        Step();
    }
}

TEST_F(Boss, TheWarlordSlamsOnlyWhileItFacesItsArenaAsItArrived) {
    for (const auto& [side, slams] : {std::pair{-5.0f, true}, {5.0f, false}}) {
        SCOPED_TRACE(side);
        // Arriving with its back to the partner, it turns round, well away from where it first faced.
        const Ref<Health> warlord = Add("warlord", {0, 0, side});
        EXPECT_EQ(WatchStates(warlord, 12).contains("State_CKG_Atk_DoubleHands"), slams);
        warlord->Self().Destroy();
        Step();
    }
}

TEST_F(Boss, TheWarlordRalliesEvenInItsFinalPhase) {
    const Ref<Health> warlord = Add("warlord", {0, 0, 5});
    warlord->currentHealth = 5;
    // The warlord enters this state while it still has 5 health, so a heal can reach it there. It
    // raises health to 40 at most and must not bring the boss out of the state.
    ASSERT_TRUE(Reaches(warlord, "State_CKG_Death", 0.2f));
    warlord->Get<State_CKG_Default>()->Heal();
    EXPECT_EQ(warlord->currentHealth, std::min(warlord->startingHealth, 40));
    Wait(1);
    EXPECT_EQ(StateOf(warlord), "State_CKG_Death");
}

TEST_F(Boss, HitsOnAFistGoToTheWarlord) {
    const Ref<Health> warlord = Add("warlord", {0, 0, 5});
    warlord->stateMachine->Set("State_CKG_Atk_DoubleHands");
    const Ref<Object> fist = warlord->Self().Find("LeftHand");
    // The fist has a Health of its own but is inactive until the slam brings it out. The blow of 3
    // costs the warlord 1, just as a sword blow on its body does.
    ASSERT_TRUE(WaitUntil([&] { return fist->IsActive(); }, 2));
    Strike(fist->Get<Health>(), SWORD, 3);
    EXPECT_EQ(warlord->currentHealth, warlord->startingHealth - 1);
}

TEST_F(Boss, ACasterWithoutLifeNeitherBeginsNorKeepsItsThrow) {
    const Ref<Health> idle = Add("caster", {0, 0, 5});
    ASSERT_TRUE(Reaches(idle, "State_MRC_Idle", 0.1f));
    idle->currentHealth = 0;
    // A remaining time below zero makes the throw due at once, so it competes with death for the
    // next state.
    idle->Get<State_MRC_Throw>()->remainingTime = -1;
    EXPECT_TRUE(Reaches(idle, "State_ERC_Death", 0.5f)) << "nobody hits her, so a throw would never end";

    const Ref<Health> throwing = Add("caster", {4, 0, 5});
    throwing->Get<State_MRC_Throw>()->remainingTime = -1;
    ASSERT_TRUE(Reaches(throwing, "State_MRC_Throw", 0.1f));
    throwing->currentHealth = 0;
    EXPECT_TRUE(Reaches(throwing, "State_ERC_Death", 0.1f));
}

TEST_F(Boss, EachCasterAttackCanBeCutShortFromItsFirstFrame) {
    for (const char* attack : {"State_MRC_Laser", "State_MRC_Shoot", "State_MRC_Throw"}) {
        SCOPED_TRACE(attack);
        const Ref<Health> caster = Add("caster", {0, 0, 5});
        caster->stateMachine->Set(attack);
        Wait(0.2f);
        Land(caster, SWORD, 1);
        EXPECT_EQ(caster->currentHealth, caster->startingHealth - 1);
        EXPECT_EQ(StateOf(caster), "State_MRC_Hit");
        caster->Self().Destroy();
        Step();
    }
}

TEST_F(Boss, AFlinchDuringTheLaserLeavesTheBeamOnUntilTheNextLaserStopsIt) {
    const Ref<Health> caster = Add("caster", {0, 0, 5});
    const Ref<State_MRC_Laser> laser = caster->Get<State_MRC_Laser>();
    laser->Set();
    // The flinch must come while the beam is on, otherwise the later checks would show nothing
    // about it.
    ASSERT_TRUE(WaitUntil([&] { return laser->laserOb->IsActive(); }, 1.5f));
    Land(caster, SWORD, 1);
    ASSERT_TRUE(Reaches(caster, "State_MRC_Idle", 1));
    Wait(1);
    EXPECT_TRUE(laser->laserOb->IsActive());
    laser->Set();
    EXPECT_TRUE(WaitUntil([&] { return !laser->laserOb->IsActive(); }, 3.5f));
}

// Built on EnemyTest and not on Boss, whose constructor would already have opened a ring for one
// player.
class BossOnline : public EnemyTest {};

TEST_F(BossOnline, EveryPeerSeesOneFan) {
    Define("scenes", R"({"Bare": {}})");
    OpenSharedRing("Bare");
    const Ref<Object> caster = On(0).Instantiate("caster", kZero);
    // Lets the caster appear on the other peer before she attacks.
    Step(3);
    caster->Get<StateMachine>()->Set("State_MRC_Shoot");
    Wait(1.6f);
    for (const int peer : {0, 1}) {
        // Makes this peer current, so that the search looks in its own world. A second fan fired
        // there would give 10 shots instead of 5.
        On(peer);
        EXPECT_EQ(FindAll<E_Projectile>().size(), 5U) << peer;
    }
}

}  // namespace
}  // namespace Tavrisk
