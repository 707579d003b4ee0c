#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// Sees through what stands between the camera and the player.
class ClearSight : public Component {
public:
    Ref<Object> player;
};

}  // namespace Tavrisk
