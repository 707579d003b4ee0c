#pragma once

#include "engine/scene/scene.h"
#include "game/levels/pickups/collectible_type.h"  // IWYU pragma: export

namespace Tavrisk {

/// One entry of a drop table.
struct Droppable {
    /// Read only in the `DestructibleManager`'s list; a dropper names the kind alone.
    TemplateId collectibleTemplate;
    CollectibleType collectibleType = CollectibleType::LIFE;
    /// Pickups for each success.
    int count = 1;
    float probability = 1;

    static void Describe(Type<Droppable>& type);
};

}  // namespace Tavrisk
