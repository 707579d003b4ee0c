/*
 * Decides which bonuses can be offered and applies a chosen one to the local player's Health.
 * Plain types change Health directly, while the item types go through kItemBonuses, which ties
 * each to an item kind; NextLocked then picks the item from the catalogue and the saved ids.
 * IsAvailable and Lend each ask NextLocked afresh, so the bonus itself holds no item.
 */
#include "game/meta/bonus/yorv_bonus.h"

#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/levels/level_manager.h"
#include "game/levels/pickups/collectible_type.h"
#include "game/meta/customization_manager.h"
#include "game/player_gear/inventory/player_inventory.h"

namespace Tavrisk {
namespace {

using enum YorvBonusType;

/// A full gauge is offered once this level is completed.
constexpr LevelId kKarmaLevel = LevelId::Of(1, 5);
constexpr int kOrbMultiplier = 5;

template <class Item>
bool Is(const Purchasable& item) {
    return dynamic_cast<const Item*>(&item) != nullptr;
}

// Swords and guns are both CharWeapon, so the cast alone can't tell them apart and the type field
// has to match as well.
template <WeaponManager::WEAPON_TYPE Kind>
bool IsWeapon(const Purchasable& item) {
    const auto* weapon = dynamic_cast<const CharWeapon*>(&item);
    return weapon && weapon->type == Kind;
}

constexpr ItemBonus kItemBonuses[] = {
    {NEW_SWORD, ItemKind::Sword, "New_Sword", &IsWeapon<WeaponManager::WEAPON_TYPE::Sword>},
    {NEW_GUN, ItemKind::Gun, "New_Gun", &IsWeapon<WeaponManager::WEAPON_TYPE::Gun>},
    {NEW_SUPER, ItemKind::Super, "New_Super", &Is<CharSuperAttack>},
    {NEW_MASK, ItemKind::Mask, "New_Mask", &Is<CharMask>},
    {NEW_BRACELET, ItemKind::Bracelet, "New_Bracelet", &Is<CharBracelet>},
    {NEW_COMBO, ItemKind::Combo, "New_Combo", &Is<CharCombo>},
};

// Hands the item to the fighter's inventory; no saved list of owned ids is written here. The
// static casts rely on the table pairing each bonus type with the kind whose list holds that
// class.
void Lend(const YorvBonus& bonus, const ItemBonus& lent, Health& health) {
    const ItemPtr item = lent.NextLocked();
    const Ref<PlayerInventory> inventory = health.Get<PlayerInventory>();
    if (!item || lent.IsEquipped(item) || !inventory || bonus.type == NEW_COMBO) return;
    // Stores a copy, so the record doesn't depend on how long the caller's bonus lives.
    LevelManager::Statics().currentYorvBonus = std::make_shared<YorvBonus>(bonus);
    health.InitProperties();
    if (bonus.type == NEW_SWORD) inventory->ReplaceSword(std::static_pointer_cast<CharWeapon>(item));
    if (bonus.type == NEW_GUN) inventory->ReplaceGun(std::static_pointer_cast<CharWeapon>(item));
    if (bonus.type == NEW_MASK) inventory->ReplaceMask(std::static_pointer_cast<CharMask>(item));
    if (bonus.type == NEW_BRACELET) inventory->ReplaceBracelet(std::static_pointer_cast<CharBracelet>(item));
    if (const auto attack = std::dynamic_pointer_cast<CharSuperAttack>(item)) {
        health.startingSuper = attack->orbCost;
        inventory->ReplaceSuper(attack);
    }
}

}  // namespace

std::span<const ItemBonus> ItemBonuses() { return kItemBonuses; }

const ItemBonus* FindItemBonus(YorvBonusType type) {
    const auto* found = std::ranges::find(kItemBonuses, type, &ItemBonus::type);
    return found == std::end(kItemBonuses) ? nullptr : found;
}

ItemPtr ItemBonus::NextLocked() const {
    const std::shared_ptr<CharacterInfo>& character = CustomizationManager::Statics().currentCharacter;
    if (!character) return nullptr;
    const ItemKindInfo& info = InfoOf(kind);
    // Ownership comes from the saved ids, not from the items' locked flags, and "default" items
    // are passed over.
    return CustomizationManager::GetFirstLocked(info.items(*character), DataManager::CurrentCharacter().*info.ownedIds);
}

void YorvBonus::Describe(Type<YorvBonus>& description) {
    using T = YorvBonus;
    description.Fields<&T::type, &T::icon, &T::bgColor, &T::titleKey, &T::descKey>();
}

bool YorvBonus::IsAvailable() const {
    if (type == KARMA_CHARGE) return LevelManager::IsLevelCompleted(kKarmaLevel);
    const ItemBonus* lent = FindItemBonus(type);
    if (!lent || type == NEW_COMBO) return true;
    const ItemPtr item = lent->NextLocked();
    // Only the next locked item counts: if its minimum level isn't reached, later ones aren't
    // tried.
    return item && item->IsMinLevelAvailable();
}

void YorvBonus::Give() const {
    const Ref<Health> health = GameManager::LocalPlayerHealth();
    if (!health) return;
    switch (type) {
        case HEALTH: ++health->startingHealth; break;
        case STAMINA: ++health->startingDashCount; break;
        case ARMOR: ++health->startingArmorLife; break;
        case KARMA_CHARGE: health->currentSuper = health->startingSuper; break;
        // Assigned rather than added, so giving it twice still leaves 5.
        case MONEY: health->moneyBonus = kOrbMultiplier; return;
        case SPEED_PERK: health->AddPerk(CollectibleType::PERK_SPEED); return;
        // Each type without a case above needs a row in kItemBonuses, because the pointer found is
        // dereferenced here.
        default: return Lend(*this, *FindItemBonus(type), *health);
    }
    health->RefreshStatusBars();
}

}  // namespace Tavrisk
