#pragma once

#include "game/levels/level_id.h"

namespace Tavrisk {

/// Turns an empty save into that of a player who has just come to `level`: the earlier levels are completed, and the
/// gems of two goals in each, without any orbs, chests or videos, are spent on swords, guns and health.
/// A save that has been played is left alone.
void EquipForLevel(LevelId level);

}  // namespace Tavrisk
