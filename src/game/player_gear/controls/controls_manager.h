#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// Turns the control mode into the two flags that the fighter and the mecha consult.
struct ControlsManager {
    struct Shared {
        /// The fighter walks where the player taps, not by the joystick.
        bool gestureMove = false;
        /// Sword, gun, dash and combos go by gestures, not by buttons.
        bool gestureSecondaryControls = false;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }

    static void SetMode(int mode) { Statics() = {.gestureMove = mode >= 2, .gestureSecondaryControls = mode != 0}; }
};

}  // namespace Tavrisk
