#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class Health;

/// Releases a scheduled group of enemies and counts how many are left.
class EnemyWave : public Component {
public:
    /// An enemy that falls more than 1 m below the local player dies.
    bool autoKillIfBellow = true;
    int remainingSpawns = -1;
    int aliveCount = 0;
    SceneEvent onDeath;

    void OnSpawn(Health& /*health*/) {}
    void OnUnSpawn(Health& /*health*/) {
        if (aliveCount == 0) return;
        --aliveCount;
        --remainingSpawns;
        onDeath();
    }
};

}  // namespace Tavrisk
