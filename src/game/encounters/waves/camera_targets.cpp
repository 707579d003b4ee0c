/*
 * Both functions edit the main camera's target list in place and tell objects apart by identity,
 * not by name or position.
 */
#include "game/encounters/waves/camera_targets.h"

#include "game/player_gear/camera/camera_follow.h"

namespace Tavrisk {

void AddCameraTarget(Object& target) {
    const Ref<CameraFollow> camera = CameraFollow::Main();
    if (!camera) return;
    const auto isTarget = [&](const Ref<Object>& framed) { return framed == &target; };
    if (std::ranges::none_of(camera->targets, isTarget)) camera->targets.emplace_back(target);
}

void RemoveCameraTarget(const Object& target) {
    // Removing an object that is not in the list changes nothing.
    if (const Ref<CameraFollow> camera = CameraFollow::Main())
        std::erase_if(camera->targets, [&](const Ref<Object>& framed) { return framed == &target; });
}

}  // namespace Tavrisk
