#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class Health;

/// A spawn point that lowers the player into the level.
class CheckpointStart : public Component {
public:
    Ref<Health> playerHealth;

    void Spawn(Ref<Health> health) { playerHealth = health; }
};

}  // namespace Tavrisk
