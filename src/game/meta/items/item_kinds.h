#pragma once

#include <span>

#include "game/meta/items/character_data.h"
#include "game/meta/items/character_info.h"

namespace Tavrisk {

enum class ItemKind { Color, TieColor, Cloth, Sword, Gun, Mask, Bracelet, Combo, Super };

/// Where one kind of item is listed, owned, worn and hung: what lets one piece of code serve all nine kinds.
struct ItemKindInfo {
    ItemKind kind;
    ItemList (*items)(const CharacterInfo& character);
    IdList CharacterData::* ownedIds;
    /// Null for combos, which are selected rather than worn.
    std::string CharacterData::* wornId;
    /// Null for the kinds without a model on the character.
    Ref<Object> CharacterDisplay::* bone;
    /// An item can be bought only once the one before it is owned.
    bool ordered;
    /// The kind's current item in `CustomizationManager::Statics()`.
    ItemPtr (*current)();
    void (*setCurrent)(const ItemPtr& item);
};

const ItemKindInfo& InfoOf(ItemKind kind);
/// In the order of `ItemKind`.
std::span<const ItemKindInfo> ItemKinds();

/// Where one stat upgrade keeps its level, its purchases, its start and its limit.
struct UpgradeTrack {
    std::string_view id;
    int CharacterData::* count;
    int CharacterInfo::* initial;
    int CharacterInfo::* maximum;
    /// The current level in `CustomizationManager::Statics()`.
    int& (*level)();

    /// One step up, in the save's record and in the current level.
    void Raise() const;
};

std::span<const UpgradeTrack> UpgradeTracks();
/// Null for an id that is none of the four.
const UpgradeTrack* FindUpgradeTrack(std::string_view id);

}  // namespace Tavrisk
