/*
 * Turns perk types into numbers by way of one table. A `WeaponPerk` looks up its row by type and
 * answers for a single stat, while a `PerkCarrier` combines the perks of one item. Bonuses are
 * added, but dash speed factors are multiplied, so 0 and 1 are the answers that change nothing.
 */
#include "game/meta/items/weapon_perk.h"

namespace Tavrisk {
namespace {

using enum PerkStat;

constexpr float kFasterDashFactor = 1.8f;

/// In the order of `WEAPON_PERK_TYPE`.
constexpr PerkRule kRules[] = {
    {Life, -1, "Perk_Desc_Life_Minus"},
    {Life, -2, "Perk_Desc_Life_Minus"},
    {Life, 1, "Perk_Desc_Life_Plus"},
    {Life, 2, "Perk_Desc_Life_Plus"},
    {Dash, -1, "Perk_Desc_Stamina_Minus"},
    {Dash, -2, "Perk_Desc_Stamina_Minus"},
    {Dash, 1, "Perk_Desc_Stamina_Plus"},
    {Dash, 2, "Perk_Desc_Stamina_Plus"},
    {DashSpeed, 1, "Perk_Desc_Stamina_Speed"},
    {Karma, -1, "Perk_Desc_Super_Minus"},
    {Karma, 1, "Perk_Desc_Super_Plus"},
    {Karma, 2, "Perk_Desc_Super_Plus"},
    {Sword, -1, "Perk_Desc_Sword_Minus"},
    {Sword, -2, "Perk_Desc_Sword_Minus"},
    {Sword, 1, "Perk_Desc_Sword_Plus"},
    {Sword, 2, "Perk_Desc_Sword_Plus"},
    {Gun, -1, "Perk_Desc_Gun_Minus"},
    {Gun, -2, "Perk_Desc_Gun_Minus"},
    {Gun, 1, "Perk_Desc_Gun_Plus"},
    {Gun, 2, "Perk_Desc_Gun_Plus"},
    {SummonCount, 1, "Perk_Desc_Summon_count_Plus"},
    {SummonDuration, 1, ""},
    {SummonHealth, 1, ""},
    {SuperDamage, 1, "Perk_Desc_Super_Damage_Plus"},
    {ComboDamage, 1, "Perk_Desc_Combo_Damage_Plus"},
    {ComboDuration, 1, "Perk_Desc_Combo_Duration_Plus"},
    {DashDamage, 1, "Perk_Desc_Dash_Damage_Plus"},
    {SummonDamage, 1, "Perk_Desc_Summon_Damage_Plus"},
    {ComboDuration, 2, "Perk_Desc_Combo_Duration_Plus"},
    {SummonCount, 2, "Perk_Desc_Summon_count_Plus"},
};
// Catches a missing or extra row while `SUMMON_COUNT_PLUS_2` is the last type: its value 29 plus 1
// gives 30 rows. Two swapped rows would still pass, and a type added at the end must replace the
// name here.
static_assert(std::size(kRules) == static_cast<int>(WEAPON_PERK_TYPE::SUMMON_COUNT_PLUS_2) + 1);

}  // namespace

const PerkRule& WeaponPerk::Rule() const { return kRules[static_cast<int>(type)]; }

// `SWORD_DAMAGE_MINUS_2` answers -2 for `Sword` and 0 for `Gun`.
int WeaponPerk::Bonus(PerkStat stat) const { return Rule().stat == stat ? Rule().amount : 0; }

// The row's amount plays no part here; matching `DashSpeed` is enough to get the factor.
float WeaponPerk::GetDashSpeedFactor() const { return Rule().stat == DashSpeed ? kFasterDashFactor : 1; }

void WeaponPerkImage::Describe(Type<WeaponPerkImage>& type) {
    using T = WeaponPerkImage;
    type.Fields<&T::type, &T::bonusTxt, &T::label, &T::color>();
}

void PerkCarrier::Describe(Type<PerkCarrier>& type) { type.Fields<&PerkCarrier::perkTypes>(); }

std::vector<WeaponPerk> PerkCarrier::Perks() const {
    std::vector<WeaponPerk> perks;
    perks.reserve(perkTypes.size());
    for (const WEAPON_PERK_TYPE perkType : perkTypes) perks.push_back({perkType});
    return perks;
}

// Perks of opposite sign offset each other: `SWORD_DAMAGE_PLUS_2`, `SWORD_DAMAGE_MINUS_1` and
// `GUN_DAMAGE_PLUS_1` give 2 - 1 + 0 = 1 for `Sword`.
int PerkCarrier::Bonus(PerkStat stat) const {
    int sum = 0;
    for (const WeaponPerk& perk : Perks()) sum += perk.Bonus(stat);
    return sum;
}

float PerkCarrier::DashSpeedFactor() const {
    // Starts at 1 so that a carrier without perks leaves the speed as it is. Two `DASH_FASTER`
    // perks give 1.8 * 1.8 = 3.24.
    float factor = 1;
    for (const WeaponPerk& perk : Perks()) factor *= perk.GetDashSpeedFactor();
    return factor;
}

}  // namespace Tavrisk
