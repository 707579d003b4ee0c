/*
 * Fills perk badges from a table of images keyed by perk type, and opens a window that explains
 * the tapped perk. Each badge keeps the data it was last given, and a tap passes that data on to
 * the window. The window shows it through a badge of its own and adds a sentence from the perk's
 * rule.
 */
#include "game/meta/shop/perk_badges.h"

#include "game/core/utils.h"
#include "game/meta/customization_manager.h"

namespace Tavrisk {
namespace {
const Register<PerkBonusButton, PerkDescriptor> types;
}

void PerkBonusButton::Describe(Type<PerkBonusButton>& type) {
    using T = PerkBonusButton;
    type.Fields<&T::btnBg, &T::label, &T::bonusTxt, &T::perkDescriptor>().Operations<&T::ShowPerkDescription>();
}

void PerkBonusButton::SetPerk(const WeaponPerkImage& perk) {
    perkInfo = perk;
    btnBg->color = perk.color;
    label->SetText(perk.label);
    bonusTxt->SetText(perk.bonusTxt);
}

void PerkBonusButton::ShowPerkDescription() {
    if (!perkDescriptor) return;
    perkDescriptor->Self().SetActive(true);
    perkDescriptor->SetPerk(perkInfo);
}

void PerkDescriptor::Describe(Type<PerkDescriptor>& type) {
    type.Fields<&PerkDescriptor::perkImg, &PerkDescriptor::description>();
}

void PerkDescriptor::SetPerk(const WeaponPerkImage& perkInfo) {
    perkImg->SetPerk(perkInfo);
    const PerkRule& rule = WeaponPerk{perkInfo.type}.Rule();
    const bool explained = !rule.descriptionEntry.empty();
    // The sign of the amount is dropped, so -2 is passed on as 2 and the localised entry itself
    // has to say whether the perk raises or lowers. A rule without an entry clears the text of the
    // perk shown before.
    description->SetText(explained ? Localize("Character", rule.descriptionEntry, std::abs(rule.amount)) : "");
}

std::string PerkDescriptor::GetDescription(std::string_view perkType, int bonus, std::string_view comment) {
    // The sign only picks the verb: -2 reads "reduces your ... by 2 points!" and 1 reads
    // "increases your ... by 1 point!".
    const int points = std::abs(bonus);
    return fmt::format("This item {} your {} by {} point{}!\n{}", bonus > 0 ? "increases" : "reduces", perkType, points,
                       points >= 2 ? "s" : "", comment);
}

void ShowPerkBadges(const std::vector<Ref<PerkBonusButton>>& badges, const std::vector<WEAPON_PERK_TYPE>& perkTypes) {
    const auto& images = CustomizationManager::Statics().weaponPerkImagesDic;
    for (std::size_t i = 0; i < badges.size(); ++i) {
        // Badge and perk share an index. With three badges and two perks the third badge is
        // hidden, and a perk without an image leaves a gap at its place instead of moving the
        // later ones up.
        const auto image = i < perkTypes.size() ? images.find(perkTypes[i]) : images.end();
        const bool shown = badges[i] && image != images.end();
        Utils::SetActive(badges[i], shown);
        if (shown) badges[i]->SetPerk(image->second);
    }
}

void ShowPerkBadgesOf(const std::vector<Ref<PerkBonusButton>>& badges, Ref<Object> model) {
    const Ref<PerkCarrier> carrier = model ? model->Get<PerkCarrier>() : nullptr;
    // An empty list hides the badges, so none stay behind from the item shown before.
    ShowPerkBadges(badges, carrier ? carrier->perkTypes : std::vector<WEAPON_PERK_TYPE>());
}

}  // namespace Tavrisk
