/*
 * Holds an enemy stunned for a set time, with the look sent to all peers and the damage handler
 * switched on for just that long. What entry turns on, the exit must turn off.
 */
#include "game/enemies/shared/stun_state.h"

#include "engine/render/renderer.h"
#include "game/core/utils.h"
#include "game/enemies/shared/stun_look.h"

namespace Tavrisk {

void StunState::Describe(Type<StunState>& type) {
    using T = StunState;
    type.Base<DamageIntake>()
        .Fields<&T::duration, &T::renderer>()
        .OwnerRemotes<&T::RpcInstantiateGunHitStunned, &T::RpcInstantiateDashHitStunned>()
        .OwnerRemotes<&T::RpcInstantiateSwordHitStunned, &T::RpcSetOutlineColor>();
}

void StunState::OnInit() {
    serverOnly = true;
    Allow(EnemyStateId::DEATH);
}

void StunState::OnEnter() {
    SendHitEffect(HitKind::Dash, EffectPoint(), EFFECT_SUFFIX);
    SendToAll<&StunState::RpcSetOutlineColor>(Utils::GetArrayFromColor(kWhite), true);
    // Done here and not in OnInit, so that this handler hears hits only during the stun.
    Listen();
    stunTimer = duration;
    PlayPackSound(&EnemySoundPack::stunnedAudio);
    EnableAgent(true);
}

void StunState::OnUpdate() {
    // With a duration of 2 and frames of 0.5 seconds, the fourth update reaches 0 and leaves.
    stunTimer -= Clock::Delta();
    if (stunTimer <= 0) Exit();
}

void StunState::OnExit() {
    EnableAgent(false);
    // Black also hides the dizziness object, and false gives the animator its speed back.
    SendToAll<&StunState::RpcSetOutlineColor>(Utils::GetArrayFromColor(kBlack), false);
    StopListening();
}

void StunState::RpcSetOutlineColor(const std::vector<float>& colorArr, bool playStun) {
    StunLook& look = StunLook::Of(Self());
    look.SetOutline(colorArr, renderer);
    look.SetFrozen(playStun);
}

}  // namespace Tavrisk
