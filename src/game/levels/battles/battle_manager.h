#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// An arena battle inside a level.
class BattleManager : public Component {
public:
    struct Shared {
        bool battleInProgress = false;
        /// The battle that runs or ran last.
        Ref<BattleManager> currentBattleManager;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }
};

}  // namespace Tavrisk
