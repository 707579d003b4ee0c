/*
 * Plays a fighter without input: each frame it takes the nearest foe that has not run out of
 * health and shoots, dashes or slashes at it. The decision is made in `OnFrame`, and the fighter's
 * own state components carry it out. They are looked up once at the start, and a missing one only
 * removes that choice.
 */
#include "game/core/health.h"
#include "game/core/utils.h"
#include "game/player/gun/state_mc_shoot.h"
#include "game/player/movement/state_mc_dash.h"
#include "game/player/sword/state_mc_slash.h"

namespace Tavrisk {

/// Plays the fighter it is on. It acts only for a guest of an online room, so never in single play.
class Computer_AI : public NetComponent {
public:
    float distanceToShoot = 2;
    float timeBeforeDash = 4;

    static void Describe(Type<Computer_AI>& type) {
        type.Fields<&Computer_AI::distanceToShoot, &Computer_AI::timeBeforeDash>();
    }

private:
    bool ActsHere() const { return !IsMasterClient() && IsMine(); }

    void OnStart() override {
        if (!ActsHere()) return SetEnabled(false);
        stateShoot = Get<State_MC_Shoot>();
        stateSlash = Get<State_MC_Slash>();
        stateDash = Get<State_MC_Dash>();
        playerHealth = Get<Health>();
        if (stateSlash) stateSlash->isAuto = true;
        // The first dash has to wait for the full delay too.
        currentTimeBeforeDash = timeBeforeDash;
    }

    void OnFrame() override {
        const Ref<Object> target = ActsHere() ? Utils::GetClosestObject(Utils::TAG_FOE, Position()) : nullptr;
        if (!target) return;
        // The delay runs down only while there is a target.
        if (currentTimeBeforeDash > 0) currentTimeBeforeDash -= Clock::Delta();
        // The attacks are tried in order, and a refused one falls through to the next. At distance
        // 3, beyond the default 2, it shoots; if the shoot state may not be entered, it dashes
        // once the 4 seconds are over, and otherwise slashes even from there.
        const bool far = Distance(Position(), target->Position()) > distanceToShoot;
        if (far && MayEnter(stateShoot))
            Shoot(target->Position());
        else if (MayEnter(stateDash) && playerHealth->currentDashCount > 0 && currentTimeBeforeDash <= 0)
            Dash(target->Position());
        else if (MayEnter(stateSlash))
            Slash();
    }

    static bool MayEnter(Ref<State> state) { return state && state->IsAllowed(); }

    void Shoot(Vec3 target) {
        // The state is entered once and then kept, while each shot still waits for `CanFire`.
        if (!stateShoot->IsCurrent()) stateShoot->Set();
        if (stateShoot->CanFire()) stateShoot->ShootAtEnemy(target, false);
    }

    void Dash(Vec3 target) {
        currentTimeBeforeDash = timeBeforeDash;
        stateDash->DashTowardTarget(target);
    }

    void Slash() {
        // Refilled only when empty, so that slashes still queued keep their order.
        if (stateSlash->pendingSlashes.empty())
            stateSlash->pendingSlashes = {"DiagonalLeft", "DiagonalRight", "Vertical", "VerticalUp"};
        if (!stateSlash->IsCurrent()) stateSlash->Set();
    }

    float currentTimeBeforeDash = 0;
    Ref<State_MC_Shoot> stateShoot;
    Ref<State_MC_Slash> stateSlash;
    Ref<State_MC_Dash> stateDash;
    Ref<Health> playerHealth;
};

namespace {
const Register<Computer_AI> types;
}

}  // namespace Tavrisk
