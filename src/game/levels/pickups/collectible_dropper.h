#pragma once

#include "engine/net/net_component.h"
#include "game/levels/pickups/droppable.h"  // IWYU pragma: export

namespace Tavrisk {

/// Rolls a drop table and leaves the pickups where its object stands.
class CollectibleDropper : public NetComponent {
public:
    static constexpr int NO_CAP = -1;

    /// How many entries may succeed.
    int maxDropCount = NO_CAP;
    std::vector<Droppable> droppables;

    /// Pickups are networked, so only one peer calls it.
    void Drop();
    /// The roll is in tenths from 1 to 9: 0.9 always succeeds, and less than 0.1 never does.
    static bool Success(float probability);

    static void Describe(Type<CollectibleDropper>& type);
};

}  // namespace Tavrisk
