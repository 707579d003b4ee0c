#pragma once

#include <memory>

#include "engine/ui/graphics.h"
#include "game/levels/level_id.h"
#include "game/player/super/super_combo.h"
#include "services/localization.h"

namespace Tavrisk {

class Texture;

/// The id of the item of each kind that a new save wears.
inline constexpr const char* kDefaultItemId = "default";

/// Anything that gems can buy. Records are shared, since levels read them after the scene that made them is gone.
struct Purchasable : Described {
    std::string id;
    TextId name;
    int cost = 1;
    int costFactor = 1;
    /// Not owned. It is cleared once the id is found among the character's unlocked ones.
    bool locked = true;
    bool showLock = true;
    /// It may be priced and bought now.
    bool showPrice = true;
    /// False once an upgrade is at its maximum.
    bool canBuy = true;
    /// The level to complete before it can be bought, or none.
    LevelId minLevelId;
    /// Its model, "template" in content; colours and cloths have none.
    TemplateId templateId;

    int Price() const { return cost * costFactor; }
    /// `name` in the selected language, each ";" a line break.
    std::string DisplayName() const;
    bool IsMinLevelAvailable() const;

    static void Describe(Type<Purchasable>& type);
};

using ItemPtr = std::shared_ptr<Purchasable>;
template <class Item>
using ListOf = std::vector<std::shared_ptr<Item>>;
using ItemList = ListOf<Purchasable>;

/// A body colour or a scarf colour.
struct CharColor : Purchasable {
    Color color;

    static void Describe(Type<CharColor>& type);
};

/// An outfit: the top layer of the body texture.
struct CharCloth : Purchasable {
    Asset<Texture> texture;

    static void Describe(Type<CharCloth>& type);
};

/// The home of the kinds of weapon.
struct WeaponManager {
    enum class WEAPON_TYPE { Gun, Sword };
};

enum class HAND_TYPE { ONE_HAND, TWO_HANDS };

/// A sword or a gun; its template carries the `Sword` or `Gun`.
struct CharWeapon : Purchasable {
    /// A note for designers: every weapon is held in one hand.
    HAND_TYPE handType = HAND_TYPE::ONE_HAND;
    WeaponManager::WEAPON_TYPE type = WeaponManager::WEAPON_TYPE::Gun;

    static void Describe(Type<CharWeapon>& type);
};

/// A mask; its template carries a `Mask`.
struct CharMask : Purchasable {};

/// A bracelet; its template carries a `Bracelet`.
struct CharBracelet : Purchasable {};

/// A record whose text is `desc`, or the entry `descLocalId` of the string table "Character".
struct DescribedItem : Purchasable {
    std::string desc;
    std::string descLocalId;

    std::string Description() const;

    static void Describe(Type<DescribedItem>& type);
};

/// A sword combo; its id is the stroke name that triggers it.
struct CharCombo : DescribedItem {
    int dashCost = 1;
    Sprite image;
    /// Tells how to draw it.
    TextId gestureDesc;

    static void Describe(Type<CharCombo>& type);
};

/// A super attack as the screens show it.
struct CharSuperAttack : Purchasable {
    SuperCombo::SUPER_TYPE type = SuperCombo::SUPER_TYPE::SLASH;
    /// The karma points that fill its gauge.
    int orbCost = 2;
    int damage = 5;
    Sprite buttonIcon;
    Sprite buttonIcon_Disable;
    Sprite icon;
    /// The allies it calls; -1 for an attack.
    int summonCount = -1;

    static void Describe(Type<CharSuperAttack>& type);
};

/// One of the stat upgrades "health", "dash", "speed" and "shield".
struct CharUpgrade : DescribedItem {};

/// The first item with that id, or none.
template <class Item>
std::shared_ptr<Item> FindItem(const ListOf<Item>& items, std::string_view id) {
    for (const auto& item : items) {
        if (item->id == id) return item;
    }
    return nullptr;
}

}  // namespace Tavrisk
