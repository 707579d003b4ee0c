// The answers to the kinds of cat that a plain attack does not beat, or that punish it.
#include "engine/navigation/navigation.h"
#include "engine/physics/body.h"
#include "game/core/health.h"
#include "game/core/state_machine.h"
#include "game/encounters/projectiles/e_projectile.h"
#include "game/enemies/shared/melee_attack_state.h"
#include "game/enemies/shared/reacting_hit_state.h"
#include "playtest/autopilot/fight.h"

namespace Tavrisk {
namespace {

constexpr float kDashReach = 3.2f;
constexpr float kShockReach = 3;
constexpr float kBladeReach = 2.9f;
/// The gap to keep from the line of a charge, and of a bullet.
constexpr float kChargeLane = 2;
constexpr float kBulletLane = 1.1f;
/// Seconds ahead that a bullet is minded.
constexpr float kBulletForesight = 0.55f;
constexpr float kStrokeTime = 0.3f;
constexpr float kRocketAlarm = 4;
constexpr float kBlastMargin = 0.7f;

bool IsIn(const Health& foe, std::string_view state) { return foe.stateMachine->IsIn(state); }
bool IsNearest(const Health& foe) { return Fight::Foes().front() == &foe; }

void KeepShooting(Fight& fight) { Fight::MayShoot() ? fight.Shoot() : fight.LetGo(); }

/// Steps out of the lane that starts at `from`, to its nearer side where there is room; false when already clear.
bool LeaveLane(Fight& fight, Vec3 from, Vec3 heading, float halfWidth, float length) {
    const Vec3 along = Normalized(Flat(heading));
    const Vec3 across = glm::cross(kUp, along);
    const Vec3 offset = Pilot::Position() - from;
    const float ahead = glm::dot(offset, along);
    const float aside = glm::dot(offset, across);
    if (ahead < 0 || ahead > length || std::abs(aside) > halfWidth) return false;
    const Vec3 nearer = aside < 0 ? -across : across;
    const Vec3 refuge = Pilot::Position() + nearer * (halfWidth - std::abs(aside));
    fight.pilot.Steer(Navigation::IsStraightWalk(Pilot::Position(), refuge) ? nearer : -nearer);
    fight.LetGo();
    return true;
}

/// Where something that is falling will be when it is level with the fighter's feet.
Vec3 LandingOf(const Body& body) {
    constexpr float kGravity = 9.81f;
    const float height = std::max(body.Position().y - Pilot::Position().y, 0.0f);
    const float rise = body.velocity.y;
    const float time = (rise + std::sqrt(rise * rise + 2 * kGravity * height)) / kGravity;
    return body.Position() + Flat(body.velocity) * time;
}

bool DodgeProjectiles(Fight& fight, Health& foe) {
    if (!IsNearest(foe)) return false;
    for (const Ref<E_Projectile>& shot : FindAll<E_Projectile>()) {
        const Ref<Body> body = shot->Get<Body>();
        if (!body || !shot->targetPlayer || !shot->ownerView) continue;
        if (shot->humming) {
            if (Pilot::DistanceTo(shot->Position()) > kRocketAlarm) continue;
            fight.BackAway(shot->Position());
            KeepShooting(fight);
            return true;
        }
        if (!body->useGravity) {
            const float reach = Length(body->velocity) * kBulletForesight;
            if (reach > 0 && LeaveLane(fight, shot->Position(), body->velocity, kBulletLane, reach)) return true;
        } else if (Pilot::DistanceTo(LandingOf(*body)) < shot->explosionDistance + kBlastMargin) {
            fight.BackAway(LandingOf(*body));
            KeepShooting(fight);
            return true;
        }
    }
    return false;
}

/// A charger follows its target until it runs, so the fighter must be circling it by then.
bool DodgeCharges(Fight& fight, Health& foe) {
    constexpr float kLongestCharge = 14;
    if (!IsIn(foe, "State_ECC_ChargeInit") && !IsIn(foe, "State_ECC_Charge")) return false;
    if (!LeaveLane(fight, foe.Position(), foe.Forward(), kChargeLane, kLongestCharge)) return false;
    KeepShooting(fight);
    return true;
}

bool FlinchesFromStrokes(const Health& foe) {
    const Ref<ReactingHitState> hit = foe.Get<ReactingHitState>();
    return hit && hit->reactToHit && !hit->hexaShield;
}

/// A blow that strokes cannot stop is stepped away from, and no stroke is begun just before it.
bool DodgeSureBlows(Fight& fight, Health& foe) {
    const Ref<MeleeAttackState> attack = foe.Get<MeleeAttackState>();
    if (!attack || FlinchesFromStrokes(foe) || Pilot::DistanceTo(foe.Position()) > kBladeReach) return false;
    if (attack->IsCurrent()) {
        fight.BackAway(foe.Position());
    } else if (Fight::MayStrike() && IsIn(foe, EnemyStateId::GUARD) && !foe.hasShield &&
               attack->timeBetweenAttacks - attack->timer < kStrokeTime) {
        fight.pilot.Halt();
    } else {
        return false;
    }
    fight.LetGo();
    return true;
}

/// A vanished sword fighter cannot be hit, and its drop must be left.
bool OutwaitVanishes(Fight& fight, Health& foe) {
    if (!IsIn(foe, EnemyStateId::VANISH)) return false;
    if (Pilot::DistanceTo(foe.Position()) < kShockReach) {
        fight.BackAway(foe.Position());
        fight.LetGo();
        return true;
    }
    if (!IsNearest(foe)) return false;
    const std::vector<Ref<Health>> foes = Fight::Foes();
    const auto present = std::ranges::find_if(foes, [](const Ref<Health>& other) { return other->autoAim; });
    if (present != foes.end()) {
        fight.Attack(**present);
    } else {
        fight.pilot.Halt();
        fight.LetGo();
    }
    return true;
}

/// A dash knocks the shield aside; until one is ready there is nothing to do but keep away.
bool DashIntoShields(Fight& fight, Health& foe) {
    if (!foe.Self().GetNamed("State_ESC_Hit") || !IsNearest(foe)) return false;
    const float distance = Pilot::DistanceTo(foe.Position());
    if (IsIn(foe, EnemyStateId::STUNNED)) {
        if (Fight::MayStrike()) return false;
        fight.pilot.Halt();
        fight.Shoot();
    } else if (Pilot::Fighter()->currentDashCount == 0) {
        distance < kDashReach + 1 ? fight.BackAway(foe.Position()) : fight.pilot.Halt();
        fight.LetGo();
    } else if (distance < kDashReach && Navigation::IsStraightWalk(Pilot::Position(), foe.Position())) {
        fight.pilot.Halt();
        fight.Drum("DashButton");
    } else {
        fight.pilot.SteerTowards(foe.Position());
        fight.LetGo();
    }
    return true;
}

const RegisterTactic projectiles(DodgeProjectiles);
const RegisterTactic charges(DodgeCharges);
const RegisterTactic blows(DodgeSureBlows);
const RegisterTactic vanishes(OutwaitVanishes);
const RegisterTactic shields(DashIntoShields);

}  // namespace
}  // namespace Tavrisk
