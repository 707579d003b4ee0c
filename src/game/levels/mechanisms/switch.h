#pragma once

#include "engine/net/net_component.h"

namespace Tavrisk {

/// A level switch that a player's stroke activates.
class Switch : public NetComponent {
public:
    SceneEvent onSwitched;
    bool activated = false;

    /// Raises `onSwitched` half a second later. It does nothing when activated already, or during an arena battle.
    virtual void ActivateSwitch();
};

}  // namespace Tavrisk
