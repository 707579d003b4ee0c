#pragma once

#include "game/enemies/shared/stun_state.h"

namespace Tavrisk {

/// The stun of a dash or a super attack. Armour does not protect a stunned enemy.
class State_ERC_Stunned : public StunState {
public:
    void TakeDamage(const Hit& hit) override;
};

}  // namespace Tavrisk
