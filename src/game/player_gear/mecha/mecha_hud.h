#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// The HUD panel that replaces the status bars while the mecha is piloted.
class MechaHUD : public Component {};

}  // namespace Tavrisk
