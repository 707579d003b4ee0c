#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// What a hit was made with. The numbers travel over the network.
enum class DamageType { GUN, SWORD, SWORD_LEFT, SWORD_RIGHT, SWORD_DOWN, SWORD_UP, DASH, SUPER, EXPLOSION, FINISHER };

/// One blow on its way from an attacker to a `Health`: `health->TakeDamage({.amount = 2, .type = DamageType::DASH})`.
struct Hit {
    /// Lengthens the target's invulnerability window.
    static constexpr const char* INFO_COMBO = "combo";
    /// Passes the invulnerability window, so that every pellet of a volley counts.
    static constexpr const char* INFO_SHOTGUN = "shotgun";
    /// Beyond what any blow of the game deals or pushes: what arrives from another peer stays below them.
    static constexpr int kMostAmount = 100000;
    static constexpr float kMostKnockBack = 100;

    int amount = 0;
    Vec3 point = kZero;
    DamageType type = DamageType::GUN;
    /// The same id twice in a row is one attack arriving twice; -1 is never a repeat.
    int id = -1;
    /// The knock-back.
    Vec3 effect = kZero;
    /// The attacker's view id, or -1.
    int sourceId = -1;
    /// A free tag of the attack: one of the two above, or a combo's name.
    std::string info;

    /// `SWORD` or one of its four directions.
    bool IsSword() const { return type >= DamageType::SWORD && type <= DamageType::SWORD_UP; }

    static void Describe(Type<Hit>& description);
};

}  // namespace Tavrisk
