#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// A boss's life bar on the HUD.
class BossHUD : public Component {};

}  // namespace Tavrisk
