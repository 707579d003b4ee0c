#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// The HUD screen of the dot-pattern puzzle.
class PasswordHUD : public Component {};

}  // namespace Tavrisk
