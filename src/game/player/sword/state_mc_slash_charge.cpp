/*
 * Runs the charging pose of the sword. Entering the state cuts the slash trail, starts the glow
 * and, for a living fighter, sends the pose and its sound to all peers through the Cmd and Rpc
 * pair. Leaving it stops both glows and the sound, whichever level was reached.
 */
#include "game/player/sword/state_mc_slash_charge.h"

#include "engine/animation/animator.h"
#include "engine/render/particles.h"
#include "game/core/health.h"
#include "game/player/sword/state_mc_slash.h"

namespace Tavrisk {
namespace {

constexpr float kPoseFade = 0.2f;

const Register<State_MC_Slash_Charge> types;

}  // namespace

void State_MC_Slash_Charge::Describe(Type<State_MC_Slash_Charge>& type) {
    using T = State_MC_Slash_Charge;
    type.Base<State>()
        .Fields<&T::chargeStartClip, &T::chargeBurstClip, &T::chargeFX, &T::chargeFX2, &T::chargeBurstLvl1FX,
                &T::chargeBurstLvl2FX>()
        .Operations<&T::PlayChargeBurst>()
        .OwnerRemotes<&T::RpcPlaySlashCharge>();
}

void State_MC_Slash_Charge::OnInit() {
    AllowEach({"State_MC_Hit", "State_MC_Stunned", "State_MC_Death", "State_MC_Super_Charge"});
}

void State_MC_Slash_Charge::OnEnter() {
    if (const Ref<State_MC_Slash> stateSlash = Get<State_MC_Slash>()) stateSlash->StopTrail();
    if (chargeFX) chargeFX->Play();
    if (health->IsAlive()) CmdPlaySlashCharge();
}

void State_MC_Slash_Charge::OnExit() {
    if (chargeFX) chargeFX->Stop();
    if (chargeFX2) chargeFX2->Stop();
    if (audioSource) audioSource->Stop();
}

// Any level above 1 counts as the second. Level 1 adds its burst and leaves the first glow
// running, while level 2 also swaps that glow for `chargeFX2`, which is why `OnExit` has to stop
// both.
void State_MC_Slash_Charge::PlayChargeBurst(int level) {
    const bool secondLevel = level > 1;
    PlayOnce(chargeBurstClip);
    InstantiateUnder(secondLevel ? chargeBurstLvl2FX : chargeBurstLvl1FX, Self());
    if (!secondLevel) return;
    if (chargeFX) chargeFX->Stop();
    if (chargeFX2) chargeFX2->Play();
}

void State_MC_Slash_Charge::CmdPlaySlashCharge() { SendToAll<&State_MC_Slash_Charge::RpcPlaySlashCharge>(); }

void State_MC_Slash_Charge::RpcPlaySlashCharge() {
    Get<Animator>()->CrossFade("Slash_Charge", kPoseFade);
    if (audioSource) audioSource->PlayClip(chargeStartClip);
}

}  // namespace Tavrisk
