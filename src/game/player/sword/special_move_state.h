#pragma once

#include "game/player/sword/sword_state.h"

namespace Tavrisk {

/// The base of the finisher and the combos, whose sword hurts for as long as they last and earns battle bonus.
class SpecialMoveState : public SwordState {
protected:
    bool IsTrailStarted() const;
    /// Starts the trail again when a clip has ended it.
    void KeepTrail() const;
    void NewSwing() const;
    /// Every contact is a new swing, and one made by this fighter earns `battleBonus`.
    void CountContact(int sourceId, int battleBonus) const;
};

}  // namespace Tavrisk
