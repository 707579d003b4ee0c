#pragma once

namespace Tavrisk {

// Both leave an absent or dead fighter alone.

/// Keeps the local fighter still, and out of harm's way.
void HoldFighter();
/// Gives the local fighter back to the player.
void ReleaseFighter();

}  // namespace Tavrisk
