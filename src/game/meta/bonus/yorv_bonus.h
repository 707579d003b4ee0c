#pragma once

#include "game/meta/items/item_kinds.h"

namespace Tavrisk {

enum class YorvBonusType {
    HEALTH,
    STAMINA,
    ARMOR,
    MONEY,
    KARMA_CHARGE,
    SPEED_PERK,
    NEW_SWORD,
    NEW_GUN,
    NEW_SUPER,
    NEW_MASK,
    NEW_BRACELET,
    NEW_COMBO,
};

/// A help that lasts for one level.
struct YorvBonus {
    YorvBonusType type = YorvBonusType::HEALTH;
    Sprite icon;
    Color bgColor = kWhite;
    /// Entries of the string table "TobrekBonus".
    std::string titleKey;
    std::string descKey;

    std::string Title() const { return Localize("TobrekBonus", titleKey); }
    std::string Description() const { return Localize("TobrekBonus", descKey); }
    /// Whether the player has come far enough to be offered it.
    bool IsAvailable() const;
    /// Applies it to the local fighter.
    void Give() const;

    static void Describe(Type<YorvBonus>& description);
};

/// A type of bonus that stands for the next locked item of one kind.
struct ItemBonus {
    YorvBonusType type;
    ItemKind kind;
    /// Announces an item of the kind that has just come on sale.
    const char* titleKey;
    bool (*describes)(const Purchasable& item);

    /// None when the current character owns them all.
    ItemPtr NextLocked() const;
    bool IsEquipped(const ItemPtr& item) const { return InfoOf(kind).current() == item; }
};

/// In the order in which new items are announced.
std::span<const ItemBonus> ItemBonuses();
/// Null for the types that are no item.
const ItemBonus* FindItemBonus(YorvBonusType type);

}  // namespace Tavrisk
