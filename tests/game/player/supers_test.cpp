/*
 * Exercises the fighter's supers and its scripted states, mostly in a yard with posts as targets
 * and in a few tests with a second peer. Choose picks the super; PressButton then takes the
 * player's route through gauge, button and charge, while Cast enters the super's state directly
 * and waits until the fighter idles again. Damage is read from the recorded hits or from healths,
 * so hits are cleared before each cast that is measured.
 */
#include "fighter_fixture.h"
#include "game/meta/customization_manager.h"
#include "game/meta/items/character_info.h"
#include "game/player/scripted/scripted_states.h"
#include "game/player/super/state_mc_super.h"
#include "game/player/super/state_mc_super_charge.h"
#include "game/player/super/super_hud.h"

namespace Tavrisk {
namespace {

using enum SuperCombo::SUPER_TYPE;

class Supers : public FighterFixture {
protected:
    // This scene serves the one test that opens StunTrial; it imposes a loadout whose super is the
    // stun.
    Supers() {
        Define("scenes", R"({"StunTrial": {"children": {
            "Camera": {"extends": "level_camera"},
            "Floor": {"extends": "ground", "with": {"size": [30, 30]}},
            "PlayerStart": {},
            "Systems": {"extends": "level_systems",
                        "with": {"player": "fighter", "imposeLoadout": true, "loadout": {"superId": "stun"}}}}}})");
    }
    void Choose(SuperCombo::SUPER_TYPE type) { player->inventory->currentSuper = player->inventory->superCombos[type]; }
    void PressButton() {
        // Fills the gauge first, so an unsuccessful press cannot be put down to a lack of charge.
        player->currentSuper = player->startingSuper;
        FindFirst<SuperAttackButton>()->TriggerSuper();
    }
    /// Casts without the charge, and steps to the clip's end.
    void Cast(SuperCombo::SUPER_TYPE type) {
        Choose(type);
        The<State_MC_Super>().Set();
        // On failure this assertion leaves the helper only; the calling test carries on with its
        // next line.
        ASSERT_TRUE(WaitUntil([&] { return CurrentState() == "State_MC_Idle"; }, 3));
    }
};

// The expected amounts include the bonus of 4. The fire balls' 7, for example, is 4 more than the
// 3 they take from the rival in a later test without a bonus. The blade is checked for two hits in
// order, and further hits are allowed.
TEST_F(Supers, TheBraceletsBonusReachesEveryKind) {
    OpenYard();
    player->comboBonusSuperDamages = 4;
    const std::pair<SuperCombo::SUPER_TYPE, std::vector<int>> cases[] = {
        {HEARTHQUAKE, {14}}, {STUN, {4}}, {SLASH, {24, 5}}, {MAGICBALLS, {7}}};
    for (const auto& [type, amounts] : cases) {
        const Ref<Health> post = Post({0, 0, 2});
        hits.clear();
        Cast(type);
        ASSERT_GE(hits.size(), amounts.size());
        for (std::size_t i = 0; i < amounts.size(); ++i) EXPECT_EQ(hits[i].amount, amounts[i]);
        EXPECT_EQ(player->currentHealth, player->startingHealth);
        // Removed so that the next super meets just the one new post.
        post->Self().Destroy();
    }
}

TEST_F(Supers, SummonsAndFireBallsGoWhenTheirTimeIsUp) {
    OpenYard();
    player->summonBonusCount = 1;
    Cast(MUSCLE_INVOCATION);
    Cast(MAGICBALLS);
    // Shows that both supers put something into the yard; without these checks, the absence after
    // 25 seconds would also hold if nothing had appeared.
    EXPECT_EQ(GameManager::Statics().healths.size(), 4U);
    EXPECT_TRUE(FindObject("Super_FireBalls"));
    Wait(25);
    EXPECT_FALSE(FindObject("ranger_cat_muscles_lvl1_summon_MC"));
    EXPECT_FALSE(FindObject("Super_FireBalls"));
}

// The gauge is spent by a press that is accepted, not by one made in a blocked state. Once the
// charge has begun, breaking it off does not give the gauge back, but it must restore the clock.
TEST_F(Supers, ARefusedPressKeepsTheGaugeAndAnInterruptedChargeLeavesItEmpty) {
    OpenYard();
    player->stateMachine->Set("State_MC_Blocked");
    PressButton();
    EXPECT_EQ(player->currentSuper, player->startingSuper);

    player->stateMachine->Pop();
    PressButton();
    Step(5);
    // The slowed clock is the sign that the charge is under way, so the next state really
    // interrupts it.
    EXPECT_LT(Clock::Scale(), 0.5f);
    player->stateMachine->Set("State_MC_Blocked");
    EXPECT_EQ(player->currentSuper, 0);
    EXPECT_EQ(Clock::Scale(), 1);
}

// The check is the wait inside Cast: without a super the state has to find its own way back to
// idle.
TEST_F(Supers, WithoutASuperTheFighterIsSetFreeAgain) {
    OpenYard();
    Cast(NONE);
}

TEST_F(Supers, TheLaserFiresWithThePressAndBurnsForThreeSeconds) {
    OpenYard();
    // The laser is built here and handed to the super's state before the press, which has to
    // switch it on.
    const Ref<Object> laser = InstantiateUnder("super_laser", player->Self());
    The<State_MC_Super>().laser = laser;
    // Without the charge the press leads straight to the laser, so the check right after it needs
    // no step.
    The<State_MC_Super_Charge>().skipCharge = true;
    Choose(JETPACK_LASER);
    Post({0, 0, 8});
    PressButton();
    EXPECT_TRUE(laser->IsActive());
    // Just short of three seconds the fighter is already idle while the laser still burns, so the
    // beam outlasts the state. The 0.2 that follows carries the time past three.
    Wait(2.9f);
    EXPECT_EQ(CurrentState(), "State_MC_Idle");
    EXPECT_TRUE(laser->IsActive());
    EXPECT_FALSE(hits.empty());
    Wait(0.2f);
    EXPECT_FALSE(laser->IsActive());
}

// With a second peer present the clock keeps its normal pace, unlike the slowed charge of a
// fighter alone. The charge is still running at 5.8 seconds, and by 7.3 the blade has struck and
// the fighter is idle.
TEST_F(Supers, InCompanyTheChargeTakesSixSecondsByTheOwnersClockAndTheBladeHurtsTheOtherFighter) {
    OpenYardForTwo();
    Choose(SLASH);
    // Turns the fighter towards the other one before the press, so the blade has its target ahead.
    player->Self().LookAt(GameManager::GetEnemyHealths(*player).at(0)->Position());
    PressButton();
    Wait(5.8f);
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_EQ(CurrentState(), "State_MC_Super_Charge");
    Wait(1.5f);
    EXPECT_EQ(CurrentState(), "State_MC_Idle");
    EXPECT_EQ(player->currentHealth, player->startingHealth);
    // The harm is read in peer 1's own world, where that fighter's health is owned.
    On(1);
    EXPECT_LT(GameManager::LocalPlayerHealth()->currentHealth, GameManager::LocalPlayerHealth()->startingHealth);
}

TEST_F(Supers, ALevelsLoadoutPicksTheSuperThatTheButtonOffers) {
    CustomizationManager::Statics().staticCharacters = ItemCatalogue::ReadFresh().characters;
    On(0).EnterOfflineRoom();
    Open("StunTrial");
    Step(2);
    // Looked up again because the fighter of the newly opened level is the one to test.
    player = GameManager::LocalPlayerHealth();
    player->currentSuper = player->startingSuper;
    // Lets the button take up the filled gauge and the chosen super before its picture is read.
    Step(2);
    const Ref<SuperAttackButton> button = FindFirst<SuperAttackButton>();
    EXPECT_EQ(button->image->sprite, Sprite("super_stun"));
    EXPECT_EQ(The<PlayerInventory>().currentSuper, The<PlayerInventory>().superCombos[STUN]);
}

// Both rounds use the same place and the same blade; the team alone decides whether the post is
// hit.
TEST_F(Supers, TheBladeSparesTheFightersSideOnItsPeer) {
    OpenYard();
    for (const bool ally : {true, false}) {
        const Ref<Health> post = Post({0, 0, 2});
        if (ally) post->teamId = player->teamId;
        hits.clear();
        Cast(SLASH);
        EXPECT_EQ(hits.empty(), ally);
        post->Self().Destroy();
    }
}

TEST_F(Supers, FireBallsFollowTheirCasterAndHurtOnlyTheRival) {
    OpenYardForTwo();
    Cast(MAGICBALLS);
    // The caster moves after the cast, so the balls have to come along to hurt the rival.
    player->Self().SetPosition({6.3f, 0, 0});
    On(1);
    const Ref<Health> rival = GameManager::LocalPlayerHealth();
    rival->currentHealth = 10;
    ASSERT_TRUE(WaitUntil([&] { return rival->currentHealth < 10; }, 3));
    // The wait ends at the first loss of health, so this is the 3 of a single hit.
    EXPECT_EQ(rival->currentHealth, 7);
    On(0);
    EXPECT_EQ(player->currentHealth, player->startingHealth);
}

using ScriptedStates = FighterFixture;

// The state is set on the owner and the result read from peer 1's copy. The gun's bone is switched
// off, whereas the sword is shrunk to a scale of 0, so each needs its own check. The second round
// shows that both come back.
TEST_F(ScriptedStates, ThePilotsWeaponsAreAwayOnEveryPeerUntilItLeaves) {
    OpenYardForTwo();
    const int id = player->netId;
    for (const bool seated : {true, false}) {
        On(0);
        player->stateMachine->Set(seated ? "State_MC_Pilot" : "State_MC_Idle");
        Step(3);
        EXPECT_EQ(CopyOn<State_MC_Pilot>(1, id)->gunBone->IsActive(), !seated);
        EXPECT_EQ(CopyOn<PlayerInventory>(1, id)->sword->LocalScale().x, seated ? 0 : 1);
    }
}

// The first power-up is left before its end and must not call the listener; the second runs to its
// end, in the blocked state, and calls it once. A count of 0 would mean that leaving early had
// dropped the listener.
TEST_F(ScriptedStates, APowerUpLeftEarlyKeepsItsListenersForTheNextOne) {
    OpenYard();
    int ended = 0;
    State_MC_PowerUp& powerUp = The<State_MC_PowerUp>();
    powerUp.Set();
    powerUp.PowerUpEnded.Add(player.Pointer(), [&] { ++ended; });
    player->stateMachine->Set("State_MC_Idle");
    powerUp.Set();
    ASSERT_TRUE(WaitUntil([&] { return CurrentState() == "State_MC_Blocked"; }, 4));
    EXPECT_EQ(ended, 1);
}

// The explosion frees the fighter within 2.1 seconds. In the second half another state replaces it
// at once, and the explosion's end must not pull the fighter out of that one.
TEST_F(ScriptedStates, AnExplosionEndsByItselfUnlessAnotherStateTookOver) {
    OpenYard();
    player->stateMachine->Set("State_MC_ScriptedExplosion");
    Wait(2.1f);
    EXPECT_EQ(CurrentState(), "State_MC_Idle");
    player->stateMachine->Set("State_MC_ScriptedExplosion");
    player->stateMachine->Set("State_MC_Blocked");
    Wait(2.1f);
    EXPECT_EQ(CurrentState(), "State_MC_Blocked");
}

}  // namespace
}  // namespace Tavrisk
