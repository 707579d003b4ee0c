/*
 * Entering the state starts the current super through a remote and holds the body still. From then
 * on the super decides: its Update says each frame whether it goes on, and when it is over the
 * state pops itself. Trigger passes the clip's event to the super, and the exit undoes the trail
 * and the hold.
 */
#include "game/player/super/state_mc_super.h"

#include "game/core/utils.h"
#include "game/player_gear/inventory/player_inventory.h"

namespace Tavrisk {

namespace {
const Register<State_MC_Super> types;
}

void State_MC_Super::Describe(Type<State_MC_Super>& type) {
    using T = State_MC_Super;
    type.Base<State>()
        .Fields<&T::slashTemplate, &T::slashAudio, &T::hearthquakeTemplate, &T::earthquakeAudio, &T::stunTemplate,
                &T::stunAudio, &T::laser>()
        .Operations<&T::Trigger, &T::DisableLaser>()
        .OwnerRemotes<&T::RpcStartSuper, &T::RPCSpawnEarthquakeFX, &T::RPCSpawnSuperStunFX>();
}

SuperCombo* State_MC_Super::CurrentSuper() const { return inventory ? inventory->currentSuper.get() : nullptr; }

void State_MC_Super::OnEnter() {
    SendToAll<&State_MC_Super::RpcStartSuper>();
    HoldStill(true);
}

void State_MC_Super::RpcStartSuper() {
    SuperCombo* const current = CurrentSuper();
    if (!current) return;
    // The super keeps this flag, and the slash reads it later when it is triggered.
    current->Start(IsMasterClient());
    SwitchTrail(true);
}

void State_MC_Super::OnUpdate() {
    SuperCombo* const current = CurrentSuper();
    // Kept on purpose: the owner without a super would stay in this state, which nothing else leaves.
    const bool over = current ? !current->Update() : IsMine();
    if (over) stateMachine->Pop();
}

void State_MC_Super::OnExit() {
    SwitchTrail(false);
    HoldStill(false);
}

void State_MC_Super::Trigger() {
    if (SuperCombo* const current = CurrentSuper()) current->Trigger();
}

// OnExit doesn't touch the laser, so this delayed call is what puts it out, even when the state
// has long been left.
void State_MC_Super::StopLaser(float duration) { CallAfter<&State_MC_Super::DisableLaser>(duration); }

void State_MC_Super::DisableLaser() { Utils::SetActive(laser, false); }

// Sent to all peers by the super, which passes the caster's position at that moment.
void State_MC_Super::RPCSpawnEarthquakeFX(Vec3 position) { Instantiate(hearthquakeTemplate, position); }

void State_MC_Super::RPCSpawnSuperStunFX(Vec3 position) { Instantiate(stunTemplate, position); }

}  // namespace Tavrisk
