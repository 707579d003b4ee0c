#pragma once

#include "game/core/hit.h"
#include "game/meta/items/weapon_perk.h"

namespace Tavrisk {

class Health;

/// The sword's hit box, on the template of every sword.
class Sword : public PerkCarrier {
public:
    /// The fighter that carries it; set by the inventory.
    Ref<Object> player;
    /// Of one contact; the equipped items' perks add to it.
    float damage = 3;
    /// The animation speed of strokes.
    float speedFactor = 1;
    int range = 3;

    // Set by the stroke states for each stroke.
    /// The charge level, 0 to 2: the damage is multiplied by one more than it.
    int damageBonus = 0;
    DamageType damageType = DamageType::SWORD;
    /// The knock-back.
    Vec3 effect = kZero;
    int sourceId = 0;
    std::string gestureName;

    /// The number of the current swing, and the enemy it hit last.
    int currentHitID = 0;
    int previousNetId = -1;

    /// A contact with a registered actor, by its view id, and with a prop, by its path.
    Event<int, const Hit&> OnEnemyHit;
    Event<const std::string&, const Hit&> OnDestructibleHit;

    /// Starts a new swing.
    void ResetHit();
    void DisableTrigger();
    void OnTriggerEnter(Collider& other) override;

    static void Describe(Type<Sword>& type);

private:
    void Strike(Health& target);
    void StrikeDirectly(Health& target, int amount) const;
};

}  // namespace Tavrisk
