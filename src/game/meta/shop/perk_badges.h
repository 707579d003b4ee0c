#pragma once

#include "game/meta/items/weapon_perk.h"

namespace Tavrisk {

class Image;
class PerkDescriptor;
class Text;

/// The badge of one perk; a tap on it opens the perk's description. Its template is "perk_badge".
class PerkBonusButton : public Component {
public:
    Ref<Image> btnBg;
    Ref<Text> label;
    Ref<Text> bonusTxt;
    Ref<PerkDescriptor> perkDescriptor;
    WeaponPerkImage perkInfo;

    void SetPerk(const WeaponPerkImage& perk);
    void ShowPerkDescription();

    static void Describe(Type<PerkBonusButton>& type);
};

/// The window that repeats a badge and explains its perk. Its template is "perk_window".
class PerkDescriptor : public Component {
public:
    Ref<PerkBonusButton> perkImg;
    Ref<Text> description;

    void SetPerk(const WeaponPerkImage& perkInfo);
    /// A sentence in English only; the badges use the string table instead.
    static std::string GetDescription(std::string_view perkType, int bonus, std::string_view comment);

    static void Describe(Type<PerkDescriptor>& type);
};

/// Shows one badge for each of the first perks and hides the others. A perk that has no badge is passed over.
void ShowPerkBadges(const std::vector<Ref<PerkBonusButton>>& badges, const std::vector<WEAPON_PERK_TYPE>& perkTypes);
/// The same for the perks of an item's model, which may be absent.
void ShowPerkBadgesOf(const std::vector<Ref<PerkBonusButton>>& badges, Ref<Object> model);

}  // namespace Tavrisk
