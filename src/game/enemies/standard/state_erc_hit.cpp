/*
 * Runs the shared hit reaction first, then switches to the knock-out if the enemy has one and its
 * limit is reached.
 */
#include "game/enemies/standard/state_erc_hit.h"

#include "game/enemies/standard/state_erc_knocked_out.h"

namespace Tavrisk {

const Register<State_ERC_Hit> types;

void State_ERC_Hit::EnterReaction() {
    ReactingHitState::EnterReaction();
    const Ref<State_ERC_KnockedOut> stateKnockedOut = Get<State_ERC_KnockedOut>();
    if (stateKnockedOut && stateKnockedOut->HealthLimitReached()) stateKnockedOut->Set();
}

}  // namespace Tavrisk
