#pragma once

namespace Tavrisk {

/// The kinds of pickups and timed perks.
enum class CollectibleType {
    LIFE,
    SUPER,
    MONEY,
    DASH,
    MIX,
    PERK_LIFE,
    PERK_SHIELD,
    PERK_INVISIBLE,
    PERK_SPEED,
    AMMO_SMALL,
    AMMO_MEDIUM,
    AMMO_BIG,
    PERK_SPEED_JETPACK,
    PERK_SHIELD_JETPACK,
    PERK_LIFE_JETPACK,
    LIFE_JETPACK,
    SUPER_JETPACK,
    MONEY_JETPACK,
};

}  // namespace Tavrisk
