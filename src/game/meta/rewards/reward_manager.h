#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// The reward box, which draws the next locked item.
class RewardManager : public Component {
public:
    struct Shared {
        bool firstReward = false;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }
};

}  // namespace Tavrisk
