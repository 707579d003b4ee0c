// The pilot against the bosses: it steps out of what they announce, and strikes when they are open.
#include "engine/navigation/navigation.h"
#include "game/core/utils.h"
#include "game/encounters/bosses/caster/caster_states.h"
#include "game/encounters/bosses/warlord/warlord_states.h"
#include "game/encounters/bosses/worm/worm_states.h"
#include "game/levels/level_manager.h"
#include "game/player/gun/state_mc_shoot.h"
#include "playtest/autopilot/fight.h"
#include "playtest/autopilot/gestures.h"

namespace Tavrisk {
namespace {

/// From the middle of a giant: within the sword's reach, and out of the way of its body with the gun.
constexpr float kHuggingDistance = 2.6f;
constexpr float kSwordDistance = 3;
constexpr float kGunDistance = 5.5f;
constexpr float kDistanceSlack = 1.5f;
/// A minion this near is dealt with first.
constexpr float kMinionDistance = 4;
constexpr float kRocketSight = 9;
/// Degrees from where a giant faces within which its blows are dodged.
constexpr float kWideBlow = 85;
constexpr float kNarrowBlow = 55;
constexpr int kBombsWanted = 22;

bool IsGiant(const Health& foe) { return foe.Get<State_CKG_Default>() || foe.Get<State_ESW_Default>(); }

bool IsPestered(const Health& boss) {
    return std::ranges::any_of(Fight::Foes(), [&](const Ref<Health>& foe) {
        return foe != &boss && Pilot::DistanceTo(foe->Position()) < kMinionDistance;
    });
}

/// Runs round a boss at about that distance, towards the side that it does not face, or else the side that is open.
void Circle(Fight& fight, const Health& boss, float distance) {
    constexpr float kLookAhead = 1.2f;
    const Vec3 outwards = Normalized(Flat(Pilot::Position() - boss.Position()));
    const float side = SignedAngle(Flat(boss.Forward()), outwards, kUp) < -1 ? -90.0f : 90.0f;
    const Vec3 correction = outwards * Clamp(distance - Pilot::DistanceTo(boss.Position()), -0.8f, 0.8f);
    for (const Vec3& lean : {correction, -outwards * 0.6f, -outwards * 1.5f}) {
        const Vec3 way = Normalized(AroundAxis(kUp, side) * outwards + lean);
        if (Navigation::IsStraightWalk(Pilot::Position(), Pilot::Position() + way * kLookAhead))
            return fight.pilot.Steer(way);
    }
    fight.pilot.Steer(AroundAxis(kUp, side) * outwards);
}

/// The boss is in one of these attacks and the fighter is within `arc` degrees of where it faces.
bool Threatens(const Health& boss, std::initializer_list<std::string_view> attacks, float arc) {
    const auto isUnderWay = [&](std::string_view attack) { return boss.stateMachine->IsIn(attack); };
    return std::ranges::any_of(attacks, isUnderWay) &&
           Angle(Flat(boss.Forward()), Flat(Pilot::Position() - boss.Position())) < arc;
}

bool NeedsMoreBombs() {
    const LevelManager::Shared& run = LevelManager::Statics();
    return run.currentLevel && run.destroyedBombs < kBombsWanted &&
           std::ranges::count(run.currentLevel->goals, GOAL_ID::DESTROY_20_BOMBS, &Goal::id) > 0;
}

Ref<Health> NearestRocket() {
    const Ref<Object> rocket = Utils::Nearest(FindAllWithTag("Foe"), Pilot::Position(),
                                              [](const Object& foe) { return bool(foe.Get<E_Projectile>()); });
    return rocket && Pilot::DistanceTo(rocket->Position()) < kRocketSight ? rocket->Get<Health>() : nullptr;
}

/// Shoots when the gun is locked on `target`, and until then double-presses its button for the next one.
void ShootAt(Fight& fight, const Health& target) {
    if (ActsByGestures() || Pilot::Fighter()->Get<State_MC_Shoot>()->targetedHealth == &target)
        fight.Shoot(&target);
    else
        fight.Drum("GunButton");
}

/// Rockets come first, and the boss is spared while the level's goal needs more of them.
void ShootAmongHives(Fight& fight, const Health& boss) {
    if (const Ref<Health> rocket = NearestRocket())
        ShootAt(fight, *rocket);
    else if (NeedsMoreBombs())
        fight.LetGo();
    else
        ShootAt(fight, boss);
}

bool IsAboutToBeHit(const Health& giant) {
    return Threatens(giant, {"State_CKG_Atk_DoubleHands", "State_ESW_Atk_Tail"}, kWideBlow) ||
           Threatens(giant, {"State_CKG_Atk_Punch", "State_CKG_Atk_FireBalls", "State_ESW_Atk_Rush"}, kNarrowBlow) ||
           giant.stateMachine->IsIn("State_ESW_Atk_Poison");
}

void KeepDistance(Fight& fight, const Health& giant, float wanted) {
    const float distance = Pilot::DistanceTo(giant.Position());
    if (distance > wanted)
        fight.pilot.SteerTowards(giant.Position() +
                                 Normalized(Pilot::Position() - giant.Position()) * kHuggingDistance);
    else if (distance < wanted - kDistanceSlack)
        Circle(fight, giant, wanted);
    else
        fight.pilot.Halt();
}

bool FightGiants(Fight& fight, Health& boss) {
    if (!IsGiant(boss)) return false;
    // A rocket that is cut down goes off in the fighter's face.
    const bool amongHives = Fight::MayShoot() && FindObject("Hives");
    const bool closesIn = Fight::MayStrike() && !amongHives;
    if (IsAboutToBeHit(boss)) {
        Circle(fight, boss, closesIn ? kSwordDistance : kGunDistance - kDistanceSlack);
        amongHives ? ShootAmongHives(fight, boss) : fight.LetGo();
    } else if (IsPestered(boss)) {
        return false;
    } else if (closesIn && Pilot::DistanceTo(boss.Position()) < kSwordDistance) {
        fight.pilot.Halt();
        fight.Drum("SwordButton");
    } else {
        KeepDistance(fight, boss, closesIn ? kHuggingDistance : kGunDistance);
        if (amongHives)
            ShootAmongHives(fight, boss);
        else
            Fight::MayShoot() ? fight.Shoot() : fight.LetGo();
    }
    return true;
}

/// A blow at the idle caster only sends it elsewhere, so the pilot waits beside it for an attack.
bool FightCaster(Fight& fight, Health& boss) {
    if (!boss.Get<State_MRC_Idle>() || IsPestered(boss)) return false;
    const bool warded = !boss.allowsHit || boss.invincible;
    if (warded && Threatens(boss, {"State_MRC_Laser", "State_MRC_Shoot", "State_MRC_Throw"}, 120)) {
        Circle(fight, boss, kHuggingDistance - 0.6f);
        fight.LetGo();
    } else if (!warded) {
        fight.Attack(boss);
    } else if (Fight::Foes().size() > 1) {
        const std::vector<Ref<Health>> foes = Fight::Foes();
        fight.Attack(*foes[foes.front() == &boss ? 1 : 0]);
    } else {
        if (Pilot::DistanceTo(boss.Position()) > kHuggingDistance)
            fight.pilot.SteerTowards(boss.Position());
        else
            fight.pilot.Halt();
        fight.LetGo();
    }
    return true;
}

const RegisterTactic giants(FightGiants);
const RegisterTactic caster(FightCaster);

}  // namespace
}  // namespace Tavrisk
