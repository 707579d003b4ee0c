/*
 * Fires the fighter's guns through ForceFire, where false holds the trigger and true releases it,
 * and checks the clip, damage, spread and charge of the shots. HoldTrigger repeats the hold once a
 * frame and never releases, so a test that wants the release calls it itself. Results are read
 * from the fixture's `hits` and from the static table of bullets in flight.
 */
#include "game/player_gear/weapons/gun.h"

#include "fighter_fixture.h"
#include "game/core/time_manager.h"
#include "game/player/gun/state_mc_shoot.h"
#include "game/player/sword/state_mc_slash.h"

namespace Tavrisk {
namespace {

class GunTest : public FighterFixture {
protected:
    State_MC_Shoot& Shoot() const { return The<State_MC_Shoot>(); }
    void HoldTrigger(float seconds) {
        // The body runs at least once for a positive time, so HoldTrigger(0.01f) is a press of at
        // least one frame.
        for (float held = 0; held < seconds; held += Engine::kFrameTime) {
            Shoot().ForceFire(false);
            Step();
        }
    }
    static auto& Bullets() { return E_Projectile::Statics().bulletsFired; }
};

TEST_F(GunTest, ATargetOnAnySideIsHitWithThatSidesClip) {
    OpenYard();
    // The sides part at about 45 degrees. {3, 0, 3.2} lies 43 degrees off the front and takes the
    // forward clip, while {3.2, 0, 3} lies 47 degrees off and takes the right one.
    const std::pair<Vec3, const char*> sides[] = {{{3, 0, 3.2f}, "static_shoot"},    {{0, 0, 0.9f}, "static_shoot"},
                                                  {{0.9f, 0, 0}, "static_shoot_r"},  {{-0.9f, 0, 0}, "static_shoot_l"},
                                                  {{0, 0, -0.9f}, "static_shoot_b"}, {{3.2f, 0, 3}, "static_shoot_r"},
                                                  {{-1.6f, 0, 0}, "static_shoot_l"}, {{0.5f, 0, -3}, "static_shoot_b"}};
    for (const auto& [place, clip] : sides) {
        // Aiming may have turned the fighter in the round before, and the sides are meant relative
        // to +z.
        player->Self().SetForward(kForward);
        const Ref<Health> post = Post(place);
        Wait(0.2f);
        HoldTrigger(0.01f);
        EXPECT_EQ(The<Animator>().CurrentState().name, clip);
        Shoot().ForceFire(true);
        Wait(0.6f);
        // Takes the hits and leaves the list empty for the next side, so each shot must hit
        // exactly once.
        EXPECT_EQ(std::exchange(hits, {}).size(), 1) << clip;
        EXPECT_EQ(CurrentState(), "State_MC_Idle");
        post->Self().Destroy();
    }
}

TEST_F(GunTest, EveryGunOfTheShopHurtsWhatItAimsAt) {
    OpenYard();
    Post({0, 0, 6});
    for (const char* gun :
         {"default", "cork", "twin", "blunderbuss", "spark", "hornet", "frost", "cannon", "dragon", "comet"}) {
        Arm(*player, std::string("gun_") + gun);
        Wait(1);
        // Cleared after the wait, so that late bullets of the gun before are not taken for this
        // one's.
        hits.clear();
        HoldTrigger(0.1f);
        Shoot().ForceFire(true);
        ASSERT_TRUE(WaitUntil([&] { return !hits.empty(); }, 1)) << gun;
        EXPECT_EQ(hits[0].amount, player->inventory->gunAI->damage) << gun;
    }
}

TEST_F(GunTest, ADoubleFanNamesAndSpreadsItsPellets) {
    OpenYard();
    Arm(*player, "gun_dragon");
    HoldTrigger(0.3f);
    const std::string id = std::to_string(player->netId) + "1";
    EXPECT_EQ(Bullets().size(), 8);
    // Keys are the owner's id, "1" and the pellet, with "_double_" marking the second fan. `at`
    // throws on an unknown key, so a wrong name fails the test.
    EXPECT_NEAR(SignedAngle(kForward, Bullets().at(id + "_0")->Forward(), kUp), -45, 0.5f);
    EXPECT_NEAR(SignedAngle(kForward, Bullets().at(id + "_double_3")->Forward(), kUp), 22.5f, 0.5f);
}

TEST_F(GunTest, AFullChargeMultipliesTheShotBySixUnlessAHitResetsIt) {
    OpenYard();
    Arm(*player, "gun_spark");
    Post({0, 0, 5});
    for (const bool interrupted : {false, true}) {
        HoldTrigger(3.2f);
        // Both rounds hold for 3.8 in all. The hit in the second one restarts the charge, and the
        // last 0.6 is too short to fill it, so the shot does 3 where the full charge did 6 * 3 =
        // 18.
        if (interrupted) player->TakeDamage({.amount = 1});
        HoldTrigger(0.6f);
        Shoot().ForceFire(true);
        Wait(0.6f);
        EXPECT_EQ(CurrentState(), "State_MC_Idle");
    }
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits[0].amount, 18);
    EXPECT_EQ(hits[1].amount, 3);
}

TEST_F(GunTest, AChargeReleasedWhileStunnedOrPausedIsLost) {
    OpenYard();
    Arm(*player, "gun_spark");
    const std::function<void()> obstacles[] = {[&] { player->stateMachine->Set("State_MC_Stunned"); },
                                               [] { Clock::SetScale(0); }};
    for (const auto& obstacle : obstacles) {
        HoldTrigger(0.2f);
        ASSERT_TRUE(player->inventory->gunAI->chargeStarted);
        obstacle();
        // The release must report no shot and still clear chargeStarted, or the old charge would
        // carry over to the next press.
        EXPECT_FALSE(Shoot().ForceFire(true));
        EXPECT_FALSE(player->inventory->gunAI->chargeStarted);
        // Sets the clock going again after the paused case. The wait then outlasts the stun and
        // gives a stray shot time to show.
        TimeManager::ResetSlowMotion();
        Wait(2.2f);
    }
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(GunTest, TheGunWaitsHalfASecondAfterAStroke) {
    OpenYard();
    The<State_MC_Slash>().ForceSlash("", 0, false);
    Wait(0.4f);
    // At 0.4 after the stroke the gun refuses. At 0.4 + 0.2 = 0.6 the half second is over and it
    // fires.
    EXPECT_FALSE(Shoot().ForceFire(false));
    Wait(0.2f);
    EXPECT_TRUE(Shoot().ForceFire(false));
}

}  // namespace
}  // namespace Tavrisk
