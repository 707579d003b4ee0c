/*
 * Matches strokes against the combo sequences one at a time, and tells which combos the loadout or
 * the chosen character enables.
 */
#include "game/player/sword/slash_combo.h"

#include <algorithm>

#include "game/core/data_manager.h"
#include "game/player_gear/inventory/fake_inventory.h"

namespace Tavrisk {

bool SlashCombo::IsComboComplete(std::string_view slashName) {
    if (slashSequence[matchingIndex] != slashName) {
        // A wrong stroke may itself open the sequence. For DiagonalLeft, DiagonalRight,
        // VerticalUp, a second DiagonalLeft leaves the index at 1, so DiagonalRight and VerticalUp
        // still complete it.
        matchingIndex = slashName == slashSequence.front() ? 1 : 0;
        return false;
    }
    if (++matchingIndex < slashSequence.size()) return false;
    Reset();
    return true;
}

std::vector<SlashCombo> MakeSlashCombos() {
    return {{{"DiagonalRight", "DiagonalRight"}, "Slash360"},
            {{"DiagonalLeft", "DiagonalLeft"}, "Slash360"},
            {{"Vertical", "Vertical"}, "ComboSpin"},
            {{"DiagonalLeft", "DiagonalRight", "VerticalUp"}, "Combo"},
            {{"DiagonalRight", "DiagonalLeft", "VerticalUp"}, "Combo"}};
}

bool IsComboEnabled(std::string_view name) {
    if (const FakeInventory* loadout = FakeInventory::Imposed())
        return loadout->comboId1 == name || loadout->comboId2 == name;
    const IdList& selected = DataManager::CurrentCharacter().selectedComboIds;
    return std::ranges::find(selected, name) != selected.end();
}

}  // namespace Tavrisk
