/*
 * Hurts the fighter in each way it can be hurt and checks what takes the hit, which state follows
 * and what other peers see. Most hits go through Suffer, which first waits out the window left by
 * the hit before, so that consecutive hits all count. The offline tests cover shield, armour,
 * stun, death and revival. The online ones act on one peer and compare the copies on both, after
 * enough steps for the messages to arrive.
 */
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "fighter_fixture.h"
#include "game/core/hud_manager.h"
#include "game/levels/level_manager.h"
#include "game/meta/perks/perk.h"
#include "game/player/damage/state_mc_death.h"
#include "game/player/gun/state_mc_shoot.h"
#include "game/player/movement/state_mc_dash.h"
#include "game/player/sword/state_mc_slash.h"
#include "game/player_gear/controls/action_buttons.h"
#include "game/player_gear/revival_manager.h"

namespace Tavrisk {
namespace {

class FighterDamageTest : public FighterFixture {
protected:
    int Lost() const { return player->startingHealth - player->currentHealth; }
    void Suffer(int amount, DamageType type) {
        // Without this wait the invulnerability left by an earlier hit would swallow this one. The
        // extra 0.1 keeps clear of the exact end of the window.
        Wait(player->unvulnerabilityDuration + 0.1f);
        player->TakeDamage({.amount = amount, .type = type, .effect = -kForward * 6.0f});
    }
};

TEST_F(FighterDamageTest, TheShieldThenTheArmourThenTheHealthTakeAHit) {
    OpenYard();
    player->hasArmor = true;
    player->currentArmorLife = 1;
    The<ShieldPerk>().StartPerk();
    // The shield takes this hit whole, so the armour keeps its 1.
    Suffer(2, DamageType::GUN);
    EXPECT_EQ(player->currentArmorLife, 1);
    // Armour with 1 life left stops the whole hit of 2. The remaining 1 is not passed on to the
    // health, so Lost stays 0 and the level does not count the player as hit.
    Suffer(2, DamageType::SWORD);
    EXPECT_EQ(player->currentArmorLife, 0);
    EXPECT_EQ(Lost(), 0);
    EXPECT_EQ(CurrentState(), "State_MC_Idle");
    EXPECT_FALSE(LevelManager::Statics().playerHit);

    Suffer(2, DamageType::SWORD);
    Step(5);
    EXPECT_EQ(Lost(), 2);
    EXPECT_EQ(CurrentState(), "State_MC_Hit");
    EXPECT_TRUE(LevelManager::Statics().playerHit);
    Wait(0.5f);
    EXPECT_EQ(CurrentState(), "State_MC_Idle");
    // The hit's effect points along -z, so the fighter must have been pushed back from the origin.
    EXPECT_LT(player->Position().z, -0.5f);
}

TEST_F(FighterDamageTest, OnlyALivingSwordFighterStunsWithItsRepulse) {
    OpenYard();
    // The killed cat comes first, so a stun caused by the living one cannot still be running when
    // the dead one is checked.
    for (const bool dies : {true, false}) {
        const Ref<Health> cat = Spawn("swordsman", player->Position() + kForward * 2.0f)->Get<Health>();
        Step();
        cat->stateMachine->Set("State_EBC_Repulse");
        // Killed after its repulse has begun, so the stun has to depend on the cat being alive
        // later on, not just at the start.
        if (dies) cat->Kill();
        Wait(0.3f);
        EXPECT_EQ(CurrentState() == "State_MC_Stunned", !dies) << (dies ? "killed" : "alive");
        cat->Self().Destroy();
        Step();
    }
}

TEST_F(FighterDamageTest, AStunBypassesArmourAndEndsByTimeOrByADash) {
    OpenYard();
    player->hasArmor = true;
    player->currentArmorLife = 1;
    player->stateMachine->Set("State_MC_Stunned");
    Suffer(1, DamageType::GUN);
    // The armour still has its 1 life, yet the health pays, and the hit does not replace the stun
    // with State_MC_Hit.
    EXPECT_EQ(Lost(), 1);
    EXPECT_EQ(CurrentState(), "State_MC_Stunned");
    EXPECT_EQ(The<Model>().GetOutlineColor(), kWhite);
    Wait(1.4f);
    EXPECT_EQ(CurrentState(), "State_MC_Idle");

    player->stateMachine->Set("State_MC_Stunned");
    The<State_MC_Dash>().ForceDash();
    EXPECT_EQ(CurrentState(), "State_MC_Dash");
    // A dash cuts the stun short, so leaving the stun has to restore the animator's speed and turn
    // the outline from white back to black.
    EXPECT_EQ(The<Animator>().speed, 1);
    EXPECT_EQ(The<Model>().GetOutlineColor(), kBlack);
}

TEST_F(FighterDamageTest, TheFirstDeathOffersRevivalAndTheSecondEndsTheGame) {
    engine->device.internetReachable = false;
    OpenYard();
    const Ref<HUDManager> hud = HUDManager::Find();
    Suffer(99, DamageType::SWORD);
    ASSERT_TRUE(WaitUntil([&] { return hud->revival->IsActive(); }));
    // Calls the revival's callback directly, as accepting the offer would, and then hides the
    // panel by hand.
    hud->revival->GetBelow<RevivalManager>()->onPlayerRevived();
    hud->revival->SetActive(false);
    // Suffer has waited out the usual window, so this hit is stopped by a protection that lasts
    // longer after a revival. Lost being 0 also shows that the health came back full.
    Suffer(1, DamageType::SWORD);
    EXPECT_EQ(Lost(), 0);
    EXPECT_EQ(CurrentState(), "State_MC_Idle");
    Wait(3);
    EXPECT_TRUE(The<CapsuleCollider>().IsEnabled());

    Suffer(99, DamageType::SWORD);
    Step(4);
    // The second death goes straight to the game over panel, and the revival must not be offered
    // again.
    EXPECT_TRUE(hud->gameOver->IsActive());
    EXPECT_FALSE(hud->revival->IsActive());
    EXPECT_EQ(LevelManager::Statics().playerDeathCount, 2);
}

TEST_F(FighterDamageTest, OnlineAFighterDiesOnceAndComesBackWholeOnEveryPeer) {
    OpenYardForTwo();
    const int id = player->netId;
    On(1);
    // The charge belongs to peer 1's own player. The death of peer 0's fighter, shown there as a
    // copy, must leave it alone.
    ControlsSwordButton::Statics().chargeLevel = 2;
    On(0);
    Suffer(1, DamageType::SWORD);
    Suffer(99, DamageType::SWORD);
    Wait(1);
    EXPECT_TRUE(CopyOn<Animator>(1, id)->IsIn("death"));
    EXPECT_EQ(ControlsSwordButton::Statics().chargeLevel, 2);
    Wait(5);
    for (const int peer : {1, 0}) {
        // The owner and the other peer must agree on everything: idle state and clip, capsule on,
        // sphere off, and the fighter registered again under its id.
        EXPECT_TRUE(CopyOn<StateMachine>(peer, id)->IsIn("State_MC_Idle")) << peer;
        EXPECT_TRUE(CopyOn<Animator>(peer, id)->IsIn("Idle_w")) << peer;
        EXPECT_TRUE(CopyOn<CapsuleCollider>(peer, id)->IsEnabled()) << peer;
        EXPECT_FALSE(CopyOn<SphereCollider>(peer, id)->IsEnabled()) << peer;
        EXPECT_TRUE(GameManager::FindHealth(id)) << peer;
    }
    EXPECT_EQ(LevelManager::Statics().playerDeathCount, 1);

    // Word of the death from a peer that saw it late must not lay the fighter down again.
    On(1);
    CopyOn<State_MC_Death>(1, id)->SendToAll<&State_MC_Death::RpcDie>();
    Step(3);
    for (const int peer : {1, 0}) {
        EXPECT_TRUE(CopyOn<CapsuleCollider>(peer, id)->IsEnabled()) << peer;
        EXPECT_FALSE(CopyOn<Animator>(peer, id)->GetBool("IsDead")) << peer;
    }
}

TEST_F(FighterDamageTest, AHitOnAnotherPeersCopyOfTheFighterIsNotTakenForOne) {
    OpenYardForTwo();
    const int id = player->netId;
    // As a zone or the slash super's blade does, which touch the copy on every peer.
    CopyOn<Health>(1, id)->TakeDamage({.amount = 3, .type = DamageType::SWORD});
    Step(3);
    for (const int peer : {0, 1}) {
        EXPECT_FALSE(CopyOn<StateMachine>(peer, id)->IsIn("State_MC_Hit")) << peer;
        // Full health on both peers shows that the hit was neither applied to the copy nor sent on
        // to the owner.
        EXPECT_EQ(CopyOn<Health>(peer, id)->currentHealth, player->startingHealth) << peer;
    }
}

TEST_F(FighterDamageTest, DeathKillsTheHealthByAZeroHitWhichAnInvulnerabilityWindowStops) {
    OpenYard();
    for (const float window : {0.0f, 1.0f}) {
        player->Revive();
        player->invincible = false;
        // Set after Revive, so that nothing Revive does to the timer can spoil the case.
        player->unvulnerabilityTimer = window;
        // The health is emptied without a hit, so the fighter has to notice its own death within
        // the next two steps.
        player->currentHealth = 0;
        Step(2);
        ASSERT_EQ(CurrentState(), "State_MC_Death");
        // With window 0 the zero hit gets through and the id is no longer found. With window 1 the
        // hit is stopped, so the id is still found although the state is State_MC_Death both
        // times.
        EXPECT_EQ(GameManager::FindHealth(player->netId) == nullptr, window == 0) << window;
        player->stateMachine->Set("State_MC_Idle");
    }
}

TEST_F(FighterDamageTest, AnotherPeerShowsAHitOnTheFighterOnceWithItsAmount) {
    OpenYardForTwo();
    Suffer(2, DamageType::SWORD);
    Step(3);
    On(1);
    std::vector<std::string> shown;
    for (const Ref<Text>& label : FindAll<Text>()) {
        const Ref<Object> number = label->Self().Parent();
        // A label without a parent is passed over, as are texts that belong to anything but a
        // damage number.
        if (number && number->Name() == "hud_damage_number") shown.push_back(label->text);
    }
    // Comparing the whole list checks count and text together: a hit shown twice would give {"2",
    // "2"} and fail.
    EXPECT_EQ(shown, std::vector<std::string>{"2"});
}

TEST_F(FighterDamageTest, AStrokeAndAShotHurtAnotherPeersEnemyOnceAndBothPeersSeeItDie) {
    OpenYardForTwo();
    // The ranger is created on peer 1 and struck from peer 0, so the damage has to reach a peer
    // other than the one that dealt it.
    const Ref<Health> cat = On(1).Instantiate(TemplateId("ranger"), {0, 0, 3}, kIdentity)->Get<Health>();
    const int id = cat->ViewId();
    const int full = cat->startingHealth;
    On(0);
    player->invincible = true;
    const auto expectHealth = [&](int health) {
        // The wait leaves time for a second, doubled report to arrive. A stroke must leave full -
        // 3 on both peers and the shot after it full - 4. If either were counted twice, the health
        // would be lower.
        Wait(0.8f);
        for (const int peer : {1, 0}) EXPECT_EQ(CopyOn<Health>(peer, id)->currentHealth, health) << peer;
    };
    expectHealth(full);
    The<State_MC_Slash>().ForceSlash("", 0, false);
    expectHealth(full - 3);
    The<State_MC_Shoot>().ForceAim(CopyOn<Health>(0, id));
    EXPECT_TRUE(The<State_MC_Shoot>().ForceFire(false));
    Step();
    The<State_MC_Shoot>().ForceFire(true);
    expectHealth(full - 4);

    The<State_MC_Slash>().ForceSlash("", 1, false);
    ASSERT_TRUE(WaitUntil([&] { return !cat->IsAlive(); }));
    Wait(0.3f);
    for (const int peer : {1, 0}) {
        EXPECT_FALSE(CopyOn<Health>(peer, id)->IsAlive()) << peer;
        EXPECT_TRUE(CopyOn<StateMachine>(peer, id)->IsIn("State_ERC_Death")) << peer;
    }
}

}  // namespace
}  // namespace Tavrisk
