/*
 * Fills a screen with one bonus and, where the bonus stands for an item, with that item's model or
 * picture, figures and perks. `SetBonus` first removes the last model and sets the plain texts,
 * then `ShowItem` adds to them for an item that is not yet equipped. A claim goes back through the
 * button that was passed in.
 */
#include "game/meta/bonus/tobrek_bonus_desc.h"

#include "game/core/utils.h"
#include "game/meta/bonus/tobrek_bonus_button.h"
#include "game/meta/shop/item_texts.h"
#include "game/meta/shop/perk_badges.h"

namespace Tavrisk {
namespace {

const Register<TobrekBonusDesc> types;

constexpr int kInterfaceLayer = 5;
constexpr std::string_view kStatSeparator = "      ";

std::string OnOneLine(std::string lines) {
    // The closing line break goes first, or it would leave a separator at the end: two lines that
    // each end in a break become one line with a single separator between them.
    if (lines.ends_with('\n')) lines.pop_back();
    for (auto end = lines.find('\n'); end != std::string::npos; end = lines.find('\n'))
        lines.replace(end, 1, kStatSeparator);
    return lines;
}

}  // namespace

void TobrekBonusDesc::Describe(Type<TobrekBonusDesc>& type) {
    using T = TobrekBonusDesc;
    type.Fields<&T::image, &T::title, &T::desc, &T::perkGroup, &T::perkButtons, &T::weaponDesc, &T::swordRoot,
                &T::gunRoot, &T::maskRoot, &T::braceletRoot>()
        .Operations<&T::Claim>();
}

ItemPtr TobrekBonusDesc::SetBonus(Ref<TobrekBonusButton> button, const YorvBonus& bonus) {
    // The last model is destroyed here, and the reference is cleared because the next bonus may
    // create none.
    if (weaponInstance) weaponInstance->Destroy();
    weaponInstance = nullptr;
    bonusButton = button;
    perkGroup->SetActive(false);
    image->sprite = bonus.icon;
    title->SetText(bonus.Title());
    title->color = bonus.bgColor;
    desc->SetText(bonus.Description());

    const ItemBonus* lent = FindItemBonus(bonus.type);
    // The picture gives way to the model for a kind that has a root. A kind without one, or whose
    // root the scene leaves unset, keeps the picture.
    Utils::SetActive(image, !lent || !RootOf(lent->kind));
    const ItemPtr item = lent ? lent->NextLocked() : nullptr;
    // An item that is already equipped is still returned, though no details of it are shown.
    if (item && !lent->IsEquipped(item)) ShowItem(*lent, *item);
    return item;
}

Ref<Object> TobrekBonusDesc::RootOf(ItemKind kind) const {
    switch (kind) {
        case ItemKind::Sword: return swordRoot;
        case ItemKind::Gun: return gunRoot;
        case ItemKind::Mask: return maskRoot;
        case ItemKind::Bracelet: return braceletRoot;
        default: return nullptr;
    }
}

// This adds to what `SetBonus` has just set: the item's name is appended to the title, and a combo
// returns early with `perkGroup` still hidden.
void TobrekBonusDesc::ShowItem(const ItemBonus& bonus, const Purchasable& item) {
    title->text += ": " + Localize(item.name);
    if (const auto* combo = dynamic_cast<const CharCombo*>(&item)) {
        image->sprite = combo->image;
        return;
    }
    const auto* attack = dynamic_cast<const CharSuperAttack*>(&item);
    if (attack) image->sprite = attack->icon;
    // A kind without a root gets no model, and `weaponInstance` stays null for the perk badges
    // below.
    if (const Ref<Object> root = RootOf(bonus.kind)) weaponInstance = InstantiateUnder(item.templateId, root);
    if (weaponInstance) SetLayerRecursively(*weaponInstance, kInterfaceLayer);
    perkGroup->SetActive(true);
    ShowPerkBadgesOf(perkButtons, weaponInstance);
    weaponDesc->SetText(OnOneLine(attack ? SuperStatLines(*attack) : WeaponStatLines("RewardBox", weaponInstance)));
}

void TobrekBonusDesc::Claim() {
    // The button decides whether the offer still stands; the screen closes either way.
    if (bonusButton) bonusButton->Claim();
    Self().SetActive(false);
}

// A layer is set object by object, so the whole tree is walked and not just its top.
void TobrekBonusDesc::SetLayerRecursively(Object& object, int layer) {
    object.SetLayer(layer);
    for (Object* child : object.ChildSpan()) SetLayerRecursively(*child, layer);
}

}  // namespace Tavrisk
