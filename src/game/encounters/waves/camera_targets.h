#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// Has the level camera keep an object in view, unless it does already. Without a camera nothing happens.
void AddCameraTarget(Object& target);
void RemoveCameraTarget(const Object& target);

}  // namespace Tavrisk
