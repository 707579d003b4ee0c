#pragma once

#include <optional>

#include "engine/scene/scene.h"

namespace Tavrisk {

/// What the interface needs to know of a camera.
struct Viewpoint {
    Pose pose;
    Mat4 worldToClip{1};

    /// Of the camera on that object or, when it is absent, of the main camera; none without a camera.
    static std::optional<Viewpoint> Of(Ref<Object> cameraObject);
};

/// The object whose collider the main camera shows at that pixel.
Ref<Object> WorldObjectAt(Vec2 pixel);

}  // namespace Tavrisk
