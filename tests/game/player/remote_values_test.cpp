/*
 * Sends calls from the peer that owns the fighter, with arguments that are far off, overflowing or
 * out of range, and checks that the other peer's copy does not act on them. Sent makes the sender
 * current and returns the owner's component, and Copy returns the judge's counterpart of the same
 * network id. Both tests also send an honest call, which shows that calls do arrive.
 */
#include "fighter_fixture.h"
#include "game/encounters/projectiles/e_projectile.h"
#include "game/player/combos/state_mc_combo.h"
#include "game/player/gun/state_mc_shoot.h"
#include "game/player/sword/state_mc_slash.h"

namespace Tavrisk {
namespace {

// Non-finite numbers never get past the wire; these are finite, and no honest game sends them.
constexpr float kHuge = 3e38f;

/// Peer 0 sends calls on its own fighter with values that no honest game sends; peer 1 must not act on them.
class RemoteValues : public FighterFixture {
protected:
    static constexpr int kSender = 0;
    static constexpr int kJudge = 1;

    void SetUp() override {
        OpenYardForTwo();
        id = player->netId;
    }
    template <class T>
    T& Sent() {
        // The switch comes before the component is returned, so a call chained onto Sent goes out
        // as the sender.
        On(kSender);
        return *player->Get<T>();
    }
    template <class T>
    T& Copy() {
        return *CopyOn<T>(kJudge, id);
    }

    int id = 0;
};

// Each refused row spoils one argument and keeps the rest plausible. The first row's direction is
// 5 long and still fires, so length alone is no ground for refusal. In the overflowing row both
// components are finite, but the sum of their squares is not.
TEST_F(RemoteValues, AnotherPeersShotStartsAtItsOwnGunOrNowhere) {
    struct Case {
        const char* name;
        Vec3 start;
        Vec3 direction;
        Vec3 barrel;
        Quat barrelRotation;
        bool fires;
    };
    const Vec3 gun{0, 1, 0.5f};
    const Case cases[] = {
        {"its own gun", kZero, {0, 0, 5}, gun, kIdentity, true},
        {"a barrel beside a fighter far away", kZero, kForward, {0, 1, 40}, kIdentity, false},
        {"a start far away", {40, 0, 0}, kForward, gun, kIdentity, false},
        {"a direction that overflows", kZero, {kHuge, 0, kHuge}, gun, kIdentity, false},
        {"a start past the world", {0, 0, -1e30f}, kForward, gun, kIdentity, false},
        {"a barrel turned by nothing", kZero, kForward, gun, Quat{0, 0, 0, 0}, false},
    };
    for (const Case& shot : cases) {
        // Each row has its own bullet name, so an earlier shot cannot answer for a later one.
        const std::string bullet = std::string("probe_") + shot.name;
        Sent<State_MC_Shoot>().SendToOthers<&State_MC_Shoot::RpcFire>(shot.start, shot.direction, id, shot.barrel,
                                                                      shot.barrelRotation, bullet);
        Step(2);
        On(kJudge);
        EXPECT_EQ(E_Projectile::Statics().bulletsFired.contains(bullet), shot.fires) << shot.name;
        Wait(1);
    }
}

// The sends are wrapped in lambdas because their argument lists differ, and each one selects the
// sender only when it runs.
TEST_F(RemoteValues, AnIndexOrSpeedOutsideTheGameLeavesTheCopysClipsAlone) {
    struct Case {
        const char* name;
        std::function<void()> send;
    };
    const Case cases[] = {
        {"a sector that does not exist",
         [&] { Sent<State_MC_Shoot>().SendToOthers<&State_MC_Shoot::RpcPlayShootAnim>(-3, false); }},
        {"a combo grade above the top",
         [&] { Sent<State_MC_Combo>().SendToOthers<&State_MC_Combo::RpcLaunchCombo>(1 << 20); }},
        {"a slash of absurd speed",
         [&] {
             Sent<State_MC_Slash>().SendToOthers<&State_MC_Slash::RpcPlaySlashAnim>(std::string("Slash_L_w"), 1e30f);
         }},
    };
    On(kJudge);
    // Kept as a string of its own, so it still holds the idle clip's name after the animator moves
    // on.
    const std::string idle(Copy<Animator>().CurrentState().name);
    for (const Case& call : cases) {
        call.send();
        Step(2);
        On(kJudge);
        EXPECT_EQ(Copy<Animator>().CurrentState().name, idle) << call.name;
    }
    // The honest slash plays.
    Sent<State_MC_Slash>().SendToOthers<&State_MC_Slash::RpcPlaySlashAnim>(std::string("Slash_L_w"), 1.0f);
    Step(2);
    On(kJudge);
    EXPECT_NE(Copy<Animator>().CurrentState().name, idle);
}

}  // namespace
}  // namespace Tavrisk
