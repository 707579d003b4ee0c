/*
 * Lists the content fields of each purchasable record and works out the few values that depend on
 * language or progress. Each record type names its base, so the shared fields are declared once in
 * `Purchasable`.
 */
#include "game/meta/items/items.h"

#include <algorithm>

#include "game/levels/level_manager.h"

namespace Tavrisk {

void Purchasable::Describe(Type<Purchasable>& type) {
    using T = Purchasable;
    type.Fields<&T::id, &T::name, &T::cost, &T::costFactor, &T::locked, &T::showLock, &T::showPrice, &T::canBuy,
                &T::minLevelId>()
        .Field<&T::templateId>("template");
}

std::string Purchasable::DisplayName() const {
    std::string text = Localize(name);
    // Done after the lookup, so each translation can place its own breaks: "Red;Scarf" becomes two
    // lines.
    std::ranges::replace(text, ';', '\n');
    return text;
}

bool Purchasable::IsMinLevelAvailable() const {
    // An item that is already unlocked passes whatever its level says, and the level is looked up
    // only for a locked item that names one.
    return minLevelId.IsNone() || !locked || LevelManager::IsLevelCompleted(minLevelId);
}

void CharColor::Describe(Type<CharColor>& type) { type.Base<Purchasable>().Fields<&CharColor::color>(); }

void CharCloth::Describe(Type<CharCloth>& type) { type.Base<Purchasable>().Fields<&CharCloth::texture>(); }

void CharWeapon::Describe(Type<CharWeapon>& type) {
    type.Base<Purchasable>().Fields<&CharWeapon::handType, &CharWeapon::type>();
}

void DescribedItem::Describe(Type<DescribedItem>& type) {
    type.Base<Purchasable>().Fields<&DescribedItem::desc, &DescribedItem::descLocalId>();
}

std::string DescribedItem::Description() const {
    // The string table entry wins when both texts are set; `desc` is used only without one.
    return descLocalId.empty() ? desc : Localize("Character", descLocalId);
}

void CharCombo::Describe(Type<CharCombo>& type) {
    type.Base<DescribedItem>().Fields<&CharCombo::dashCost, &CharCombo::image, &CharCombo::gestureDesc>();
}

void CharSuperAttack::Describe(Type<CharSuperAttack>& type) {
    using T = CharSuperAttack;
    type.Base<Purchasable>()
        .Fields<&T::type, &T::orbCost, &T::damage, &T::buttonIcon, &T::buttonIcon_Disable, &T::icon, &T::summonCount>();
}

}  // namespace Tavrisk
