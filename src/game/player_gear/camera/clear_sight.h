#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// Sees through the things tagged "Transparent" that stand between the camera and the player.
class ClearSight : public Component {
public:
    Ref<Object> player;

    static void Describe(Type<ClearSight>& type);

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Tavrisk
