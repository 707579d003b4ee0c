#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class Health;

/// The end of a part of a level, and the snapshot that carries the player into the next part.
class Checkpoint : public Component {
public:
    /// Copies the player's points, unstarted perks and the run's tallies into the snapshot.
    static void SaveHealthState(const Health& health);
    /// Restores the snapshot, or starts the run afresh when there is none.
    static void LoadHealthState(Health& health);
    /// Empties the snapshot.
    static void Reset();
};

}  // namespace Tavrisk
