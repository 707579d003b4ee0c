#pragma once

#include "game/meta/items/items.h"
#include "game/meta/items/weapon_perk.h"

namespace Tavrisk {

/// The model of a character that a screen shows, and the bones its items hang on.
struct CharacterDisplay {
    Ref<Object> gameObject;
    Ref<Object> rightHand;
    Ref<Object> leftHand;
    Ref<Object> maskBone;
    Ref<Object> leftEarBone;
    Ref<Object> rightEarBone;
    Ref<Object> braceletBone;

    static void Describe(Type<CharacterDisplay>& type);
};

/// The catalogue entry of a playable character: its stats and everything it can wear.
struct CharacterInfo : Purchasable {
    int defaultHealth = 3;
    int maxHealth = 8;
    int defaultDash = 2;
    int maxDash = 10;
    int defaultSpeed = 1;
    int maxSpeed = 3;
    int defaultShield = 0;
    int maxShield = 3;

    ListOf<CharColor> colors;
    ListOf<CharColor> tieColors;
    ListOf<CharCloth> cloths;
    // The lists below are unlocked in order.
    /// Swords.
    ListOf<CharWeapon> weaponRight;
    /// Guns.
    ListOf<CharWeapon> weaponLeft;
    ListOf<CharMask> masks;
    ListOf<CharBracelet> bracelets;
    ListOf<CharCombo> combos;
    ListOf<CharSuperAttack> supers;

    /// Given by the screen that read the catalogue.
    CharacterDisplay display;

    // Each answers none for an id that its list lacks.
    std::shared_ptr<CharColor> GetColor(std::string_view itemId) const { return FindItem(colors, itemId); }
    std::shared_ptr<CharColor> GetTieColor(std::string_view itemId) const { return FindItem(tieColors, itemId); }
    std::shared_ptr<CharCloth> GetCloth(std::string_view itemId) const { return FindItem(cloths, itemId); }
    std::shared_ptr<CharWeapon> GetSword(std::string_view itemId) const { return FindItem(weaponRight, itemId); }
    std::shared_ptr<CharWeapon> GetGun(std::string_view itemId) const { return FindItem(weaponLeft, itemId); }
    std::shared_ptr<CharMask> GetMask(std::string_view itemId) const { return FindItem(masks, itemId); }
    std::shared_ptr<CharBracelet> GetBracelet(std::string_view itemId) const { return FindItem(bracelets, itemId); }
    std::shared_ptr<CharCombo> GetCombo(std::string_view itemId) const { return FindItem(combos, itemId); }
    std::shared_ptr<CharSuperAttack> GetSuper(std::string_view itemId) const { return FindItem(supers, itemId); }

    static void Describe(Type<CharacterInfo>& type);
};

/// Everything in content/items/: the characters with their items, the upgrades and the perk badges.
struct ItemCatalogue {
    ListOf<CharacterInfo> characters;
    ListOf<CharUpgrade> upgrades;
    std::vector<WeaponPerkImage> weaponPerkImages;

    /// New records with their authored flags.
    static ItemCatalogue ReadFresh();

    void OnRead(Reader& reader) const;
    static void Describe(Type<ItemCatalogue>& type);
};

}  // namespace Tavrisk
