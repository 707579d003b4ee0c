#pragma once

#include "engine/physics/body.h"
#include "game/player/fighter_state.h"

namespace Tavrisk {

/// The base of the super's two states, during which nothing pushes the fighter.
class AnchoredState : public FighterState {
protected:
    void HoldStill(bool held) const {
        if (!body) return;
        body->isKinematic = held;
        body->Stop();
    }
};

}  // namespace Tavrisk
