#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tavrisk {

/// Recognises one sequence of strokes as a combo.
struct SlashCombo {
    std::vector<std::string_view> slashSequence;
    std::string_view gestureName;
    std::size_t matchingIndex = 0;

    /// Feeds it the next stroke; true when that completes the sequence.
    bool IsComboComplete(std::string_view slashName);
    void Reset() { matchingIndex = 0; }
};

/// Every sequence that makes a combo. Of two that one stroke completes, the later wins.
std::vector<SlashCombo> MakeSlashCombos();
/// The level's loadout, or else the player's choice, holds that combo.
bool IsComboEnabled(std::string_view name);

}  // namespace Tavrisk
