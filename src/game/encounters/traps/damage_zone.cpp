/*
 * A collider entering the zone's trigger is traced to its `Health`, filtered by source, team and
 * player flags, and then admitted. Admission deals the entry hit and, for a player, starts a
 * routine that goes on hurting at intervals. That routine ends when the player's collider leaves,
 * or when it finds the box off or the player gone. The setter hands one team to a list of zones,
 * and turns triggers off below itself when the cast is implausible.
 */
#include "game/encounters/traps/damage_zone.h"

#include "engine/physics/collider.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/player/blow_check.h"

namespace Tavrisk {
namespace {

const Register<DamageZone, DamageZoneTeamSetter> types;

}  // namespace

void DamageZone::Describe(Type<DamageZone>& type) {
    using T = DamageZone;
    type.Fields<&T::damageCount, &T::sourceId, &T::source, &T::repeatOnPlayer, &T::onlyDamagePlayer, &T::repeatTimer>()
        .Fields<&T::takeDamageAfterTimer, &T::noDamageOnPlayer, &T::onDealtDamage, &T::onDealtDamageToPlayer>()
        .Fields<&T::teamId, &T::damageType>();
}

/// A zone that appears on top of the local player hurts it whatever its team, and even while its box is off.
void DamageZone::OnStart() {
    triggerBox = Get<Collider>();
    const Ref<Health> player = GameManager::LocalPlayerHealth();
    if (!noDamageOnPlayer && player && triggerBox && triggerBox->WorldBounds().Contains(player->Position()))
        Admit(*player);
}

void DamageZone::OnTriggerEnter(Collider& other) {
    const Ref<Health> health = other.Get<Health>();
    if (health && !Spares(*health)) Admit(*health);
}

void DamageZone::OnTriggerExit(Collider& other) {
    // The zone follows one player at a time, so other things leaving the box do not cut the
    // repeats short.
    if (playerHealth && other.Get<Health>() == playerHealth) StopRoutine<&DamageZone::Repeat>();
}

bool DamageZone::Spares(const Health& health) const {
    // The `NO_TEAM` test comes first because a zone left at -1 would otherwise spare any `Health`
    // whose team is also -1.
    if (source == &health || (teamId != NO_TEAM && teamId == health.teamId)) return true;
    // Each flag is read for one kind of target only; with both set, nobody is hurt on entry.
    return health.isPlayer ? noDamageOnPlayer : onlyDamagePlayer;
}

bool DamageZone::Holds(const Health& health) const {
    return triggerBox && triggerBox->IsEnabled() && triggerBox->WorldBounds().Contains(health.Position());
}

void DamageZone::Admit(Health& health) {
    // With `takeDamageAfterTimer` set, a target that gets no repeats takes no damage from
    // entering.
    if (!takeDamageAfterTimer) {
        health.TakeDamage({.amount = damageCount, .type = damageType, .sourceId = sourceId});
        onDealtDamage();
    }
    if (!health.isPlayer || !repeatOnPlayer) return;
    playerHealth = health;
    onDealtDamageToPlayer();
    // Stopping first keeps a single routine: a second entry restarts the wait instead of doubling
    // the rate of damage.
    StopRoutine<&DamageZone::Repeat>();
    StartRoutine<&DamageZone::Repeat>();
}

Routine DamageZone::Repeat() {
    while (triggerBox && triggerBox->IsEnabled() && playerHealth) {
        // The wait comes before the hit. With the defaults, a player takes 3 on entry, then 3 more
        // at 0.8 s, 1.6 s and so on.
        co_await Seconds(repeatTimer);
        // Player and box are tested again because either may have changed during the wait. A
        // player outside the bounds is skipped for this tick, but the loop goes on.
        if (playerHealth && Holds(*playerHealth))
            playerHealth->TakeDamage({.amount = damageCount, .type = DamageType::SUPER, .sourceId = sourceId});
    }
}

void DamageZoneTeamSetter::Describe(Type<DamageZoneTeamSetter>& type) {
    type.Fields<&DamageZoneTeamSetter::damageZones, &DamageZoneTeamSetter::teamId>();
}

void DamageZoneTeamSetter::OnStart() {
    for (const Ref<DamageZone>& zone : damageZones) {
        if (zone) zone->teamId = teamId;
    }
    // A super that another peer made far from its caster hurts nobody here.
    if (IsPlausibleCast(Self())) return;
    // Solid colliders stay on. For a zone whose box is switched off here, `Holds` turns false, so
    // its repeats stop too.
    for (const Ref<Collider>& trigger : Self().GetAllBelow<Collider>(true))
        if (trigger->isTrigger) trigger->SetEnabled(false);
}

}  // namespace Tavrisk
