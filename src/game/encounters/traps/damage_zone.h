#pragma once

#include "game/core/hit.h"

namespace Tavrisk {

class Health;

/// A trigger that hurts what enters it, and goes on hurting a player who stays.
class DamageZone : public Component {
public:
    static constexpr int NO_TEAM = -1;

    int damageCount = 3;
    int sourceId = -1;
    /// Never hurt by this zone.
    Ref<Health> source;
    bool repeatOnPlayer = true;
    bool onlyDamagePlayer = false;
    float repeatTimer = 0.8f;
    /// Only the repeats hurt.
    bool takeDamageAfterTimer = false;
    bool noDamageOnPlayer = false;
    SceneEvent onDealtDamage;
    SceneEvent onDealtDamageToPlayer;
    /// The team that is spared.
    int teamId = NO_TEAM;
    /// Of the entry hit; the repeats are always `SUPER`.
    DamageType damageType = DamageType::SUPER;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    static void Describe(Type<DamageZone>& type);

private:
    void OnStart() override;

    bool Spares(const Health& health) const;
    bool Holds(const Health& health) const;
    void Admit(Health& health);
    Routine Repeat();

    Ref<Collider> triggerBox;
    Ref<Health> playerHealth;
};

/// Gives a list of zones one team when it starts.
class DamageZoneTeamSetter : public Component {
public:
    std::vector<Ref<DamageZone>> damageZones;
    int teamId = DamageZone::NO_TEAM;

    static void Describe(Type<DamageZoneTeamSetter>& type);

private:
    void OnStart() override;
};

}  // namespace Tavrisk
