#pragma once

#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace Tavrisk {

/// What lies under a screen point, on those layers.
inline std::optional<RayHit> CastTouchRay(Vec2 screenPoint, std::initializer_list<std::string_view> layers) {
    constexpr float kReach = 100;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const ViewRay ray = camera->ScreenRay(screenPoint);
    return Physics::CastRay(ray.origin, ray.direction, kReach, LayerMask::Of(layers));
}

}  // namespace Tavrisk
