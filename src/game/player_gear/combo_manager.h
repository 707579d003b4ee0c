#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// Counts the local player's consecutive hits.
class ComboManager : public Component {
public:
    struct Shared {
        int hitCount = 0;
        /// The bonus points of the running battle.
        int battleBonus = 0;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }

    static void Init() { Statics() = {}; }
    void Hit() { ++Statics().hitCount; }
};

}  // namespace Tavrisk
