/*
 * Holds two constant tables that let shared code handle item kinds and stat upgrades without a
 * branch for each. A row joins member pointers into the save's `CharacterData`, the catalogue's
 * `CharacterInfo` and the shown `CharacterDisplay` with functions that reach the current state in
 * `CustomizationManager::Shared`. That state is fetched through `PerEngine` at each call, so the
 * tables themselves hold no state.
 */
#include "game/meta/items/item_kinds.h"

#include "game/core/data_manager.h"
#include "game/meta/customization_manager.h"

namespace Tavrisk {
namespace {

using Data = CharacterData;
using Display = CharacterDisplay;
using Info = CharacterInfo;
using Worn = CustomizationManager::Shared;

constexpr bool kInOrder = true;
constexpr bool kAnyOrder = false;

// `List` and `Current` are template arguments because the lambdas must capture nothing to become
// plain function pointers. `Item` is the type that `Current` points to, such as `CharMask` for
// `curMask`.
template <auto List, auto Current>
constexpr ItemKindInfo Kind(ItemKind kind, IdList Data::* ownedIds, std::string Data::* wornId,
                            Ref<Object> Display::* bone, bool ordered) {
    using Item = typename detail::Member<decltype(Current)>::Field::element_type;
    // `items` builds a new list of base pointers at each call: adding to it leaves the character's
    // list alone, but the records in it are shared. `setCurrent` casts back to `Item`, so an item
    // of another kind, or null, clears the current one.
    return {
        .kind = kind,
        .items = [](const Info& character) { return ItemList((character.*List).begin(), (character.*List).end()); },
        .ownedIds = ownedIds,
        .wornId = wornId,
        .bone = bone,
        .ordered = ordered,
        .current = []() -> ItemPtr { return PerEngine<Worn>().*Current; },
        .setCurrent = [](const ItemPtr& item) { PerEngine<Worn>().*Current = std::dynamic_pointer_cast<Item>(item); },
    };
}

// The rows must follow the order of `ItemKind`, because `InfoOf` uses the enum value as the index:
// `ItemKind::Sword` is 3 and must find the `weaponRight` row fourth.
constexpr ItemKindInfo kKinds[] = {
    Kind<&Info::colors, &Worn::curColor>(ItemKind::Color, &Data::unlockedColorIds, &Data::colorId, nullptr, kAnyOrder),
    Kind<&Info::tieColors, &Worn::curTieColor>(ItemKind::TieColor, &Data::unlockedTieColorIds, &Data::tieColorId,
                                               nullptr, kAnyOrder),
    Kind<&Info::cloths, &Worn::curCloth>(ItemKind::Cloth, &Data::unlockedClothIds, &Data::clothId, nullptr, kAnyOrder),
    Kind<&Info::weaponRight, &Worn::curSword>(ItemKind::Sword, &Data::unlockedSwordIds, &Data::swordId,
                                              &Display::rightHand, kInOrder),
    Kind<&Info::weaponLeft, &Worn::curGun>(ItemKind::Gun, &Data::unlockedGunIds, &Data::gunId, &Display::leftHand,
                                           kInOrder),
    Kind<&Info::masks, &Worn::curMask>(ItemKind::Mask, &Data::unlockedMaskIds, &Data::maskId, &Display::maskBone,
                                       kInOrder),
    Kind<&Info::bracelets, &Worn::curBracelet>(ItemKind::Bracelet, &Data::unlockedBraceletIds, &Data::braceletId,
                                               &Display::braceletBone, kInOrder),
    Kind<&Info::combos, &Worn::curCombo>(ItemKind::Combo, &Data::unlockedComboIds, nullptr, nullptr, kInOrder),
    Kind<&Info::supers, &Worn::curSuperAttack>(ItemKind::Super, &Data::unlockedSuperIds, &Data::superId, nullptr,
                                               kInOrder),
};

// Makes a plain function for each level member, since the table needs an address but the object is
// known only at run time.
template <int Worn::* Level>
int& LevelOf() {
    return PerEngine<Worn>().*Level;
}

constexpr UpgradeTrack kTracks[] = {
    {"health", &Data::healthUpgradeCount, &Info::defaultHealth, &Info::maxHealth, &LevelOf<&Worn::curHealthLevel>},
    {"dash", &Data::dashUpgradeCount, &Info::defaultDash, &Info::maxDash, &LevelOf<&Worn::curDashLevel>},
    {"speed", &Data::speedUpgradeCount, &Info::defaultSpeed, &Info::maxSpeed, &LevelOf<&Worn::curSpeedLevel>},
    {"shield", &Data::shieldUpgradeCount, &Info::defaultShield, &Info::maxShield, &LevelOf<&Worn::curShieldLevel>},
};

}  // namespace

const ItemKindInfo& InfoOf(ItemKind kind) { return kKinds[static_cast<int>(kind)]; }

std::span<const ItemKindInfo> ItemKinds() { return kKinds; }

// Both counters move together, so that the saved purchases and the level in use stay in step.
// Neither is compared with `maximum` here.
void UpgradeTrack::Raise() const {
    ++(DataManager::CurrentCharacter().*count);
    ++level();
}

std::span<const UpgradeTrack> UpgradeTracks() { return kTracks; }

const UpgradeTrack* FindUpgradeTrack(std::string_view id) {
    for (const UpgradeTrack& track : kTracks) {
        if (track.id == id) return &track;
    }
    return nullptr;
}

}  // namespace Tavrisk
