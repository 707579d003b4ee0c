/*
 * Runs the sword combos in a live yard: the aerial "Combo", and the ground combos "Slash360" and
 * "ComboSpin". A test starts a combo by name through ForceSlash, waits for a state, a clip or a
 * hit, and reads the result from the fixture's `hits`, the fighter's states and the static data of
 * State_MC_Combo and ComboManager. The fighter has to come to rest before an unrelated combo is
 * begun. The last tests put the fighter and its copy on two peers and watch what crosses between
 * them.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "fighter_fixture.h"
#include "game/player/combos/state_mc_combo.h"
#include "game/player/combos/state_mc_combo_classic.h"
#include "game/player/movement/state_mc_move.h"
#include "game/player/sword/state_mc_slash.h"
#include "game/player_gear/combo_manager.h"
#include "game/player_gear/weapons/sword.h"

namespace Tavrisk {
namespace {

class Combos : public FighterFixture {
protected:
    // The fixture's constructor has already run here, so "post", which this template extends, is
    // defined.
    Combos() { Define("templates", R"({"guarded_post": {"extends": "post", "HexaShield": {"type": "combo360"}}})"); }
    void Begin(const std::string& combo) { The<State_MC_Slash>().ForceSlash(combo, 0, true); }
    // Gives false when the limit runs out, so callers wrap it in an assertion before they rely on
    // the idle state.
    bool ComesToRest() {
        return WaitUntil([&] { return CurrentState() == "State_MC_Idle"; }, 5);
    }
    /// Starts the aerial combo on a cat, and steps until that hangs in the air.
    Ref<Health> LiftCat() {
        const Ref<Health> cat = Network::Current().Instantiate("ranger_3", {0, 0, 2}, kIdentity)->Get<Health>();
        Step(2);
        Begin("Combo");
        // An EXPECT, since ASSERT_TRUE returns without a value and cannot be used in a function
        // that returns one.
        EXPECT_TRUE(WaitUntil([&] { return cat->stateMachine->IsIn("State_ERC_Levitation"); }, 2));
        return cat;
    }
};

TEST_F(Combos, GradeIsTheCountersRankPlusTheBonusCappedAtTheTop) {
    OpenYard();
    struct Case {
        int hitCount;
        int bonus;
        std::string grade;
    };
    // 12 hits with a bonus of 1 give combo_crazy. 500 hits with a bonus of 3 still give
    // combo_marvelous, as the sum is capped at the top rank.
    for (const Case& c : {Case{12, 1, "combo_crazy"}, Case{500, 3, "combo_marvelous"}, Case{0, 0, "combo_none"}}) {
        ComboManager::Statics().hitCount = c.hitCount;
        player->comboBonusDuration = c.bonus;
        Begin("Slash360");
        // All three flags are read, so a flag left on from the case before fails the test just as
        // a missing one does.
        for (const char* name : {"combo_none", "combo_crazy", "combo_marvelous"})
            EXPECT_EQ(The<Animator>().GetBool(name), name == c.grade) << c.grade;
        ASSERT_TRUE(ComesToRest());
    }
}

TEST_F(Combos, AerialComboCannotBeHurtUntilItsSlamWhichStrikesOnlyWhatIsNear) {
    OpenYard();
    const Ref<Health> post = Post({0, 0, -6});
    Begin("Combo");
    const int full = player->currentHealth;
    // The hit lands while the combo runs and must cost nothing. The same hit after comboEnded
    // costs 1.
    player->TakeDamage({.amount = 1});
    EXPECT_EQ(player->currentHealth, full);

    ASSERT_TRUE(WaitUntil([&] { return The<State_MC_Combo>().comboEnded; }));
    // The post stands 6 behind the start, out of the slam's reach, so nothing has been struck so
    // far.
    EXPECT_TRUE(hits.empty());
    player->TakeDamage({.amount = 1});
    EXPECT_EQ(player->currentHealth, full - 1);
    EXPECT_TRUE(The<CapsuleCollider>().IsEnabled());

    ASSERT_TRUE(ComesToRest());
    Begin("Combo");
    // The post is brought to 1.9 from the fighter and EnemyDown is called directly, so the single
    // hit of 3 comes from the slam alone.
    post->Self().SetPosition(player->Position() + kRight * 1.9f);
    The<State_MC_Combo>().EnemyDown();
    ASSERT_EQ(hits.size(), 1U);
    EXPECT_EQ(hits[0].amount, 3);
}

TEST_F(Combos, AnInterruptedAerialComboDropsItsEnemyAndTheNextOneCountsEachContactOnce) {
    OpenYard();
    const Ref<Health> cat = LiftCat();
    // Pop ends the combo from outside, before its own end. Leaving the state has to release the
    // cat and clear comboInProgress, which is static and would otherwise outlast the combo.
    player->stateMachine->Pop();
    EXPECT_FALSE(cat->stateMachine->IsIn("State_ERC_Levitation"));
    EXPECT_EQ(State_MC_Combo::Statics().comboInProgress, "");
    cat->Self().Destroy();

    Post(player->Position() + kForward * 2.0f);
    player->comboBonusDamages = 2;
    ComboManager::Statics().battleBonus = 0;
    Begin("Combo");
    ASSERT_TRUE(WaitUntil([&] { return !hits.empty(); }));
    // battleBonus was set to 0 just before, so the 2 found at the first hit comes from this
    // contact alone.
    EXPECT_EQ(ComboManager::Statics().battleBonus, 2);
    EXPECT_EQ(hits[0].amount, 5);
    EXPECT_EQ(hits[0].info, "combo");
}

TEST_F(Combos, AerialComboOutlivesItsLiftedEnemy) {
    OpenYard();
    LiftCat()->Self().Destroy();
    EXPECT_TRUE(ComesToRest());
}

TEST_F(Combos, LeavingTheLastClipEndsWhicheverGroundComboIsCurrentAndStopsTheAgent) {
    OpenYard();
    Begin("Slash360");
    // The second combo has to begin while the first one's last clip still plays. Leaving that clip
    // then ends ComboSpin, the combo current by then, and not only the one that owned the clip.
    ASSERT_TRUE(WaitUntil([&] { return The<Animator>().IsIn("Slash_360_End"); }));
    Step(2);
    Begin("ComboSpin");
    Step(2);
    EXPECT_EQ(CurrentState(), "State_MC_Idle");
    EXPECT_EQ(State_MC_Combo::Statics().comboInProgress, "");
    EXPECT_FALSE(The<NavAgent>().IsEnabled());

    The<State_MC_ComboClassic>().EndCombo();
    EXPECT_EQ(CurrentState(), "State_MC_Idle") << "a combo that is not current is not popped";
}

TEST_F(Combos, AGuardedEnemyIsStruckUnderTheNameOfTheCombo) {
    OpenYard();
    for (const char* combo : {"Combo", "Slash360", "ComboSpin"}) {
        hits.clear();
        // Placed from the fighter's present position and facing, since the combo before may have
        // moved it.
        const Ref<Health> post = Post(player->Position() + player->Forward() * 2.0f, "guarded_post");
        Begin(combo);
        ASSERT_TRUE(WaitUntil([&] { return !hits.empty(); })) << combo;
        // An unguarded post reports "combo" for the aerial combo, while the guarded one reports
        // the combo's own name, here "Combo".
        EXPECT_EQ(hits[0].info, combo);
        ASSERT_TRUE(ComesToRest()) << combo;
        post->Self().Destroy();
        Step(2);
    }
}

TEST_F(Combos, AGroundComboWalksOnOnlyToWhereTheWalkWasLeading) {
    OpenYard();
    TouchDriver touch(*engine);
    The<State_MC_Move>().GoTo(Vec3{0, 0, 12});
    ASSERT_TRUE(ComesToRest());
    touch.Stick({0, -1}, 1);
    ASSERT_TRUE(touch.Steer({0, -1}));
    Step(2);
    // Taken on the way back from z 12. A combo that took up the finished walk to z 12 again would
    // carry the fighter past far + 1.
    const float far = player->Position().z;
    Begin("Slash360");
    touch.ReleaseStick();
    ASSERT_TRUE(ComesToRest());
    EXPECT_LT(player->Position().z, far + 1) << "the stick's walk led nowhere";

    The<State_MC_Move>().GoTo(Vec3{0, 0, 12});
    Step(5);
    Begin("Slash360");
    // Here a walk to z 12 is still under way, so the combo keeps its goal and ends more than 3
    // beyond `far`.
    EXPECT_TRUE(The<State_MC_ComboClassic>().moveToPosition);
    ASSERT_TRUE(ComesToRest());
    EXPECT_GT(player->Position().z, far + 3);
}

TEST_F(Combos, AnotherPeersStickLeavesTheCopyOfAGroundComboAlone) {
    OpenYardForTwo();
    const int id = player->netId;
    Begin("Slash360");
    On(1);
    TouchDriver touch(Engine::Current());
    ASSERT_TRUE(touch.Steer({1, 0}));
    Step(10);
    ASSERT_TRUE(CopyOn<StateMachine>(1, id)->IsIn("State_MC_ComboClassic"));
    // An enabled agent would mean that peer 1's stick had taken hold of a fighter that belongs to
    // peer 0.
    EXPECT_FALSE(CopyOn<NavAgent>(1, id)->IsEnabled());
}

TEST_F(Combos, AGuestLiftsTheMastersEnemyAndLetsGoOfItWhenInterrupted) {
    OpenYardForTwo();
    // The second fighter starts at x 8, so the cat stands 2.5 in front of the guest.
    const Ref<Health> cat = On(0).Instantiate("ranger_3", {8, 0, 2.5f}, kIdentity)->Get<Health>();
    Step(4);
    On(1);
    // From here `player` is the guest's own fighter, so Begin and The act on that one.
    player = GameManager::LocalPlayerHealth();
    const int guest = player->netId;
    // The master's copy carries the guest's sword too, as the guest's announced loadout gives it.
    for (const int peer : {0, 1}) Arm(*CopyOn<Health>(peer, guest));
    On(1);
    Begin("Combo");
    On(0);
    ASSERT_TRUE(WaitUntil([&] { return cat->stateMachine->IsIn("State_ERC_Levitation"); }, 2));
    On(1);
    player->stateMachine->Pop();
    Step(4);
    On(0);
    EXPECT_FALSE(cat->stateMachine->IsIn("State_ERC_Levitation"));
}

}  // namespace
}  // namespace Tavrisk
