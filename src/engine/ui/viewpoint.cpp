#include "engine/ui/viewpoint.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace Tavrisk {

std::optional<Viewpoint> Viewpoint::Of(Ref<Object> cameraObject) {
    const Ref<Camera> camera = cameraObject ? cameraObject->Get<Camera>() : Camera::Main();
    if (!camera) return std::nullopt;
    return Viewpoint{{camera->Eye(), camera->Rotation()},
                     camera->ProjectionMatrix(Camera::Aspect()) * camera->ViewMatrix()};
}

// Colliders take no touches until ray casts are there.
Ref<Object> WorldObjectAt(Vec2 /*pixel*/) { return nullptr; }

}  // namespace Tavrisk
