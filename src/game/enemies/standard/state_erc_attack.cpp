/*
 * Runs one scratch from warning to return: entry opens the shield and starts the clip, and the
 * clip's end leads back to guard. The strike falls on entry or at the clip's event, and its point
 * and the victim's view id are sent to all peers, each of which lands it and may stun the victim.
 */
#include "game/enemies/standard/state_erc_attack.h"

#include "game/core/hexa_shield.h"

namespace Tavrisk {

const Register<State_ERC_Attack> types;

void State_ERC_Attack::Describe(Type<State_ERC_Attack>& type) {
    using T = State_ERC_Attack;
    type.Base<MeleeAttackState>()
        .Fields<&T::triggerAttackFromAnim, &T::stunOnHit, &T::hexaShield>()
        .Operations<&T::Attack>()
        .OwnerRemotes<&T::RpcAttackTrigger, &T::RpcAttack>();
}

void State_ERC_Attack::OnInit() {
    serverOnly = true;
    AllowEach({EnemyStateId::HIT, EnemyStateId::DEATH, EnemyStateId::IDLE});
}

void State_ERC_Attack::OnEnter() {
    WarnOfAttack();
    if (hexaShield) hexaShield->OpenGuard(false);
    SendToAll<&State_ERC_Attack::RpcAttackTrigger>();
    if (!triggerAttackFromAnim) Attack();
    EnableAgent(false);
}

void State_ERC_Attack::OnUpdate() {
    if (!IsPlaying("scratch1")) ReturnToGuard();
}

void State_ERC_Attack::OnExit() {
    timer = 0;
    EnableAgent(true);
}

void State_ERC_Attack::Attack() {
    // The clip's event comes some time after entry, so whether the strike is still possible is
    // asked here.
    if (!CanStrike()) return;
    if (hexaShield) hexaShield->OpenGuard(false);
    SendToAll<&State_ERC_Attack::RpcAttack>(StrikePoint(), target->ViewId());
}

void State_ERC_Attack::RpcAttackTrigger() { SetAnimatorTrigger("Attack1"); }

void State_ERC_Attack::RpcAttack(Vec3 position, int playerViewID) {
    const Ref<Health> victim = LandStrike(position, playerViewID);
    if (victim && stunOnHit) StunFighter(*victim);
}

}  // namespace Tavrisk
