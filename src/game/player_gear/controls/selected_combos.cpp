/*
 * Turns a slot number into one of the current character's combos, choosing between the level's
 * imposed ids and the player's selected ones.
 */
#include "game/player_gear/controls/selected_combos.h"

#include "game/core/data_manager.h"
#include "game/meta/customization_manager.h"
#include "game/player_gear/inventory/fake_inventory.h"

namespace Tavrisk {

std::shared_ptr<CharCombo> SelectedCombo(int slot) {
    const std::shared_ptr<CharacterInfo>& character = CustomizationManager::Statics().currentCharacter;
    if (!character) return nullptr;
    const FakeInventory* imposed = FakeInventory::Imposed();
    const IdList ids =
        imposed ? IdList{imposed->comboId1, imposed->comboId2} : DataManager::CurrentCharacter().selectedComboIds;
    // An imposed loadout gives two ids, so slot 2 returns null there.
    return slot >= 0 && slot < std::ssize(ids) ? character->GetCombo(ids[slot]) : nullptr;
}

}  // namespace Tavrisk
