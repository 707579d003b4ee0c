#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// The level camera, which follows the fighter and frames its targets.
class CameraFollow : public Component {
public:
    struct Shared {
        bool playingCinematic = false;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }

    Ref<Object> player;
    /// The camera's position relative to what it looks at.
    Vec3 positionOffset{0, 20, -29};
    std::vector<Ref<Object>> targets;
};

}  // namespace Tavrisk
