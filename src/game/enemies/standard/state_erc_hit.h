#pragma once

#include "game/enemies/shared/reacting_hit_state.h"

namespace Tavrisk {

/// The standard enemy's damage handler and hit reaction, which ends in a knock-out when its health runs low.
class State_ERC_Hit : public ReactingHitState {
protected:
    void EnterReaction() override;
};

}  // namespace Tavrisk
