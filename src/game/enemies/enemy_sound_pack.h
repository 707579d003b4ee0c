#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// The hit sounds of an enemy.
class EnemySoundPack : public Component {};

}  // namespace Tavrisk
