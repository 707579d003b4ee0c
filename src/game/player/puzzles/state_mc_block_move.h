#pragma once

#include "game/core/state.h"

namespace Tavrisk {

/// The fighter pushing a puzzle block.
class State_MC_BlockMove : public State {
public:
    struct Shared {
        bool movingBlock = false;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }
};

}  // namespace Tavrisk
