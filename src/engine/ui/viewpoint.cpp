/*
 * Gives the interface a camera's pose and world-to-clip matrix, and finds the object that a ray
 * through a pixel hits.
 */
#include "engine/ui/viewpoint.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace Tavrisk {

std::optional<Viewpoint> Viewpoint::Of(Ref<Object> cameraObject) {
    // The main camera stands in only when no object is given; an object without a camera yields no
    // viewpoint.
    const Ref<Camera> camera = cameraObject ? cameraObject->Get<Camera>() : Camera::Main();
    if (!camera) return std::nullopt;
    return Viewpoint{{camera->Eye(), camera->Rotation()},
                     camera->ProjectionMatrix(Camera::Aspect()) * camera->ViewMatrix()};
}

Ref<Object> WorldObjectAt(Vec2 pixel) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return nullptr;
    const ViewRay ray = camera->ScreenRay(pixel);
    const auto hit = Physics::CastRay(ray.origin, ray.direction, camera->farClip, LayerMask().WithTriggers());
    return hit ? hit->object : nullptr;
}

}  // namespace Tavrisk
