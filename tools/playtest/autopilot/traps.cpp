// Gets past hazards: from the safe spot "Before" one to the one "After" it, as soon as a lull begins.
#include "game/encounters/traps/traps.h"

#include "engine/net/net_view.h"
#include "game/encounters/enemy_health.h"
#include "game/encounters/traps/damage_zone.h"
#include "playtest/autopilot/pilot.h"

namespace Tavrisk {
namespace {

constexpr float kOnTheSpot = 0.45f;
/// Longer than any trap's cycle.
constexpr float kLongestWait = 12;

/// The hazard's nearest ancestor that has the two safe spots.
Ref<Object> CrossingOf(const Component& hazard) {
    const auto isSpot = [](const Object* child) { return child->Name() == "Before"; };
    Ref<Object> holder = hazard.Self();
    while (holder && std::ranges::none_of(holder->ChildSpan(), isSpot)) holder = holder->Parent();
    return holder;
}

/// Without `isDangerous`, the lane between the spots is always safe.
void Cross(Pilot& pilot, const Component& hazard, const std::function<bool()>& isDangerous = {}) {
    const Ref<Object> crossing = CrossingOf(hazard);
    if (!crossing) return;
    const Vec3 before = crossing->Find("Before")->Position();
    const Vec3 after = crossing->Find("After")->Position();
    // A fight may have carried the fighter past it already.
    if (Pilot::Position().z > after.z) return;
    pilot.WalkTo(before, kOnTheSpot);
    if (isDangerous && pilot.WaitUntil(isDangerous, kLongestWait)) {
        if (!pilot.WaitUntil([&] { return !isDangerous(); }, kLongestWait)) pilot.Stuck("a trap never rests");
    }
    pilot.WalkTo(after, kOnTheSpot);
}

bool HasShotInFlight(const CyclingTrap& trap) {
    return trap.HasView() && std::ranges::any_of(E_Projectile::Statics().bulletsFired, [&](const auto& entry) {
               return entry.second && entry.second->ownerView == trap.View();
           });
}

void CrossCyclingTrap(Pilot& pilot, CyclingTrap& trap) {
    Cross(pilot, trap, [&] { return trap.active || HasShotInFlight(trap); });
}

/// Beams and spikes are switched by a clip, and begin switched off; a pool is on for good.
template <class Hazard>
void CrossSwitchedHazard(Pilot& pilot, Hazard& hazard) {
    const Ref<Object> crossing = CrossingOf(hazard);
    if (!crossing || !crossing->GetNamed("Animator")) return Cross(pilot, hazard);
    Cross(pilot, hazard, [&] { return hazard.Self().IsActive(); });
}

void SkirtSnapper(Pilot& pilot, EnemyHealth& snapper) { Cross(pilot, snapper); }

const RegisterTask<CyclingTrap> cannonsAndFlames(CrossCyclingTrap);
const RegisterTask<Trap_Laser> lasers(CrossSwitchedHazard<Trap_Laser>);
const RegisterTask<DamageZone> zones(CrossSwitchedHazard<DamageZone>);
const RegisterTask<EnemyHealth> snappers(SkirtSnapper);

}  // namespace
}  // namespace Tavrisk
