#pragma once

#include "game/core/state.h"

namespace Tavrisk {

/// The damage intake of a destructible prop.
class State_ED_Hit : public State {
public:
    bool allowGun = true;
};

}  // namespace Tavrisk
