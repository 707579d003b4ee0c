#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

enum class WEAPON_PERK_TYPE {
    LIFE_MINUS_1,
    LIFE_MINUS_2,
    LIFE_PLUS_1,
    LIFE_PLUS_2,
    DASH_MINUS_1,
    DASH_MINUS_2,
    DASH_PLUS_1,
    DASH_PLUS_2,
    DASH_FASTER,
    KARMA_MINUS_1,
    KARMA_PLUS_1,
    KARMA_PLUS_2,
    SWORD_DAMAGE_MINUS_1,
    SWORD_DAMAGE_MINUS_2,
    SWORD_DAMAGE_PLUS_1,
    SWORD_DAMAGE_PLUS_2,
    GUN_DAMAGE_MINUS_1,
    GUN_DAMAGE_MINUS_2,
    GUN_DAMAGE_PLUS_1,
    GUN_DAMAGE_PLUS_2,
    SUMMON_COUNT_PLUS_1,
    SUMMON_DURATION_PLUS_1,
    SUMMON_HEALTH_PLUS_1,
    SUPER_DAMAGE_PLUS_1,
    COMBO_DAMAGE_PLUS_1,
    COMBO_DURATION_PLUS_1,
    DASH_DAMAGE_PLUS_1,
    SUMMON_DAMAGE_PLUS_1,
    COMBO_DURATION_PLUS_2,
    SUMMON_COUNT_PLUS_2,
};

/// What a perk changes.
enum class PerkStat {
    Life,
    Dash,
    DashSpeed,
    Karma,
    Sword,
    Gun,
    SummonCount,
    SummonDuration,
    SummonHealth,
    SummonDamage,
    SuperDamage,
    ComboDamage,
    ComboDuration,
    DashDamage,
};

/// A row of the perk table.
struct PerkRule {
    PerkStat stat;
    int amount;
    /// Its explanation in the string table "Character", whose argument is the amount without its sign; "" for none.
    std::string_view descriptionEntry;
};

/// One stat modifier of a sword, gun, mask or bracelet.
struct WeaponPerk {
    WEAPON_PERK_TYPE type;

    const PerkRule& Rule() const;
    /// What it adds to `stat`; 0 when it changes another.
    int Bonus(PerkStat stat) const;
    /// Multiplies the speed at which dashes come back.
    float GetDashSpeedFactor() const;

    int GetBonusLife() const { return Bonus(PerkStat::Life); }
    int GetBonusDash() const { return Bonus(PerkStat::Dash); }
    int GetBonusKarma() const { return Bonus(PerkStat::Karma); }
    int GetBonusSword() const { return Bonus(PerkStat::Sword); }
    int GetBonusGun() const { return Bonus(PerkStat::Gun); }
    int GetBonusSummonCount() const { return Bonus(PerkStat::SummonCount); }
    int GetBonusSummonDuration() const { return Bonus(PerkStat::SummonDuration); }
    int GetBonusSummonHealth() const { return Bonus(PerkStat::SummonHealth); }
    int GetBonusSummonDamage() const { return Bonus(PerkStat::SummonDamage); }
    int GetBonusSuperDamage() const { return Bonus(PerkStat::SuperDamage); }
    int GetBonusComboDamage() const { return Bonus(PerkStat::ComboDamage); }
    int GetBonusComboDuration() const { return Bonus(PerkStat::ComboDuration); }
    int GetBonusDashDamage() const { return Bonus(PerkStat::DashDamage); }
};

/// How one perk type looks as a badge.
struct WeaponPerkImage {
    WEAPON_PERK_TYPE type = WEAPON_PERK_TYPE::LIFE_MINUS_1;
    std::string bonusTxt = "+1";
    /// Rich text.
    std::string label = "<sprite name=\"PerkIcon_Sword\">";
    Color color;

    static void Describe(Type<WeaponPerkImage>& type);
};

/// The base of `Sword`, `Gun`, `Mask` and `Bracelet`: an item's model that carries perks.
class PerkCarrier : public Component {
public:
    std::vector<WEAPON_PERK_TYPE> perkTypes;

    /// One for each entry of `perkTypes`, in order.
    std::vector<WeaponPerk> Perks() const;
    /// The sum of its perks' bonuses to `stat`.
    int Bonus(PerkStat stat) const;
    /// The product of its perks' factors.
    float DashSpeedFactor() const;

    static void Describe(Type<PerkCarrier>& type);
};

}  // namespace Tavrisk
