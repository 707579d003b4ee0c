#pragma once

#include "game/core/state.h"

namespace Tavrisk {

/// The mecha's gun.
class State_Mecha_Shoot : public State {
public:
    /// Raised on the pilot's device for every shot.
    Event<> onShoot;
};

}  // namespace Tavrisk
