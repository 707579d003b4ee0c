#pragma once

#include <memory>

namespace Tavrisk {

struct CharCombo;

/// The combo in slot 0 or 1, from the level's loadout when it imposes one; none for an empty slot.
std::shared_ptr<CharCombo> SelectedCombo(int slot);

}  // namespace Tavrisk
