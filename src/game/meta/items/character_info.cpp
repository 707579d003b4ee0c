/*
 * Declares how the catalogue and its characters are read from content, and checks the result.
 * `ReadFresh` reads one definition into a new `ItemCatalogue`; `OnRead` then holds the rules for
 * such a catalogue, running each character through `CheckList` once for each kind in the
 * `ItemKinds` table. Problems are reported through the `Reader`.
 */
#include "game/meta/items/character_info.h"

#include <set>

#include "engine/content/content.h"
#include "game/meta/items/item_kinds.h"

namespace Tavrisk {
namespace {

constexpr const char* kItemsFolder = "items";
constexpr const char* kCatalogueName = "catalogue";

const RegisterAsset<ItemCatalogue> catalogues(kItemsFolder);

// The id set lives for one call, so two kinds, or two characters, may use the same id. Within one
// list a second copy would be unreachable, since `FindItem` returns the first match.
void CheckList(const ItemKindInfo& kind, const CharacterInfo& character, Reader& reader) {
    const ItemList items = kind.items(character);
    std::set<std::string> ids;
    for (const ItemPtr& item : items) {
        if (!ids.insert(item->id).second) reader.Fail(fmt::format("two items of one kind have the id {}", item->id));
    }
    const ItemPtr base = FindItem(items, kDefaultItemId);
    // A kind without `wornId` needs no default item. For the others an empty list fails too, as
    // `FindItem` then finds nothing.
    if (kind.wornId && (!base || base->locked)) {
        reader.Fail(fmt::format("the {} list needs an unlocked \"default\" item", EnumName(kind.kind)));
    }
}

}  // namespace

void CharacterDisplay::Describe(Type<CharacterDisplay>& type) {
    using T = CharacterDisplay;
    type.Fields<&T::gameObject, &T::rightHand, &T::leftHand, &T::maskBone, &T::leftEarBone, &T::rightEarBone,
                &T::braceletBone>();
}

void CharacterInfo::Describe(Type<CharacterInfo>& type) {
    using T = CharacterInfo;
    // `display` is left out here because a screen fills it, not the catalogue.
    type.Base<Purchasable>()
        .Fields<&T::defaultHealth, &T::maxHealth, &T::defaultDash, &T::maxDash, &T::defaultSpeed, &T::maxSpeed,
                &T::defaultShield, &T::maxShield>()
        .Fields<&T::colors, &T::tieColors, &T::cloths, &T::weaponRight, &T::weaponLeft, &T::masks, &T::bracelets,
                &T::combos, &T::supers>();
}

void ItemCatalogue::Describe(Type<ItemCatalogue>& type) {
    using T = ItemCatalogue;
    type.Fields<&T::characters, &T::upgrades, &T::weaponPerkImages>();
}

void ItemCatalogue::OnRead(Reader& reader) const {
    if (characters.empty()) reader.Fail("there must be a character");
    for (const auto& character : characters) {
        for (const ItemKindInfo& kind : ItemKinds()) CheckList(kind, *character, reader);
    }
    // One set for the whole catalogue: a perk type may have one badge at most, though a type
    // without a badge passes.
    std::set<WEAPON_PERK_TYPE> badges;
    for (const WeaponPerkImage& image : weaponPerkImages) {
        if (!badges.insert(image.type).second) reader.Fail(fmt::format("{} has two badges", EnumName(image.type)));
    }
}

ItemCatalogue ItemCatalogue::ReadFresh() {
    const Content& content = Engine::Current().GetContent();
    Reader reader(content, content.Origin(kItemsFolder, kCatalogueName));
    ItemCatalogue catalogue;
    Read(content.Definition(kItemsFolder, kCatalogueName), catalogue, reader);
    return catalogue;
}

}  // namespace Tavrisk
