#pragma once

#include "game/enemies/shared/melee_attack_state.h"

namespace Tavrisk {

class HexaShield;

/// The standard enemy's scratch.
class State_ERC_Attack : public MeleeAttackState {
public:
    /// The clip's "Attack" event deals the strike; otherwise it is dealt on entry.
    bool triggerAttackFromAnim = true;
    bool stunOnHit = false;
    /// Opens while the enemy strikes.
    Ref<HexaShield> hexaShield;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    void Attack();
    void RpcAttackTrigger();
    void RpcAttack(Vec3 position, int playerViewID);

    static void Describe(Type<State_ERC_Attack>& type);

protected:
    void OnInit() override;
};

}  // namespace Tavrisk
