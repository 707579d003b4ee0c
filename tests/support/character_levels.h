#pragma once

#include "game/core/data_manager.h"
#include "game/meta/customization_manager.h"
#include "game/meta/items/character_info.h"

namespace Tavrisk {

/// Gives the selected peer the current character's health, dash, speed and shield levels from its save, as the
/// wardrobe of the boot scene does before any level opens.
inline void TakeCharacterLevels() {
    DataManager::Initialize();
    const ItemCatalogue catalogue = ItemCatalogue::ReadFresh();
    CustomizationManager::TakeLevelsOf(*catalogue.characters.at(DataManager::Statics().curCharacterId));
}

}  // namespace Tavrisk
