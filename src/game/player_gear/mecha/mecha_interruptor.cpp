/*
 * Scans whoever enters a trigger zone and has a Health: it walks them to the scanner, replays an
 * animation and raises the result two seconds later. A player on foot fails and the mecha
 * succeeds. The triggered flag shuts out further entries, until an exit clears it when playOnce is
 * false.
 */
#include "game/player_gear/mecha/mecha_interruptor.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/core/utils.h"
#include "game/levels/interaction/indicator.h"
#include "game/player/movement/state_mc_move.h"
#include "game/player_gear/mecha/state_mecha_move.h"

namespace Tavrisk {
namespace {

const Register<MechaInterruptor> types;

constexpr float kScanTime = 2;
constexpr float kResetFade = 1;

}  // namespace

void MechaInterruptor::Describe(Type<MechaInterruptor>& type) {
    using T = MechaInterruptor;
    type.Fields<&T::anim, &T::playOnce, &T::onZoneEnter, &T::onZoneExit, &T::onFailure, &T::onSuccess, &T::triggered>()
        .Operations<&T::PlayFailure, &T::PlaySuccess>();
}

void MechaInterruptor::RemoveIndicator() const {
    if (const Ref<Indicator> indicator = Get<Indicator>()) indicator->Destroy();
}

void MechaInterruptor::OnTriggerEnter(Collider& other) {
    if (triggered || !other.Get<Health>()) return;
    onZoneEnter();
    if (other.Self().HasTag(Utils::TAG_PLAYER)) {
        // This branch leaves triggered unset, so the mecha can still be scanned after a player has
        // failed.
        RemoveIndicator();
        const Ref<State_MC_Move> walk = other.Get<State_MC_Move>();
        if (!walk) return;
        if (anim) anim->Replay("ScanFailed");
        CallAfter<&MechaInterruptor::PlayFailure>(kScanTime);
        // The walk and the timer run side by side: the failure comes after the scan time, whether
        // or not the player has arrived.
        return walk->GoTo(Position());
    }
    triggered = true;
    const Ref<State_Mecha_Move> walk = other.Get<State_Mecha_Move>();
    if (!walk) return;
    RemoveIndicator();
    if (anim) anim->Replay("ScanSuccess");
    CallAfter<&MechaInterruptor::PlaySuccess>(kScanTime);
    walk->GoTo(Position());
}

void MechaInterruptor::OnTriggerExit(Collider& other) {
    // With playOnce, an exit changes nothing and raises no event.
    if (playOnce) return;
    if (anim) anim->CrossFade("ScanDefault", kResetFade);
    triggered = false;
    if (other.Get<Health>()) onZoneExit();
}

}  // namespace Tavrisk
