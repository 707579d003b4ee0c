#pragma once

#include "game/core/state.h"

namespace Tavrisk {

/// The fighter turning a rotating switch.
class State_MC_RotatorMove : public State {
public:
    struct Shared {
        bool movingBlock = false;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }
};

}  // namespace Tavrisk
