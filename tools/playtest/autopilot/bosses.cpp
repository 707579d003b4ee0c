// The pilot against the bosses: it steps out of what they announce, and strikes when they are open.
#include "engine/navigation/navigation.h"
#include "game/core/utils.h"
#include "game/encounters/bosses/caster/caster_states.h"
#include "game/encounters/bosses/warlord/warlord_states.h"
#include "game/encounters/bosses/worm/worm_states.h"
#include "game/levels/level_manager.h"
#include "game/player/gun/state_mc_shoot.h"
#include "playtest/autopilot/fight.h"

namespace Tavrisk {
namespace {

/// From the middle of a giant: within the sword's reach, and out of the way of its body with the gun.
constexpr float kHuggingDistance = 2.6f;
constexpr float kGunDistance = 5.5f;
/// A minion this near is dealt with first.
constexpr float kMinionDistance = 4;
constexpr float kBombSight = 7;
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

/// Locks the gun on the nearest bomb with a tap, unless it is on one; true once it is.
bool AimAtBomb(Fight& fight) {
    const Ref<Health> aimedAt = Pilot::Fighter()->Get<State_MC_Shoot>()->targetedHealth;
    if (aimedAt && aimedAt->Get<E_Projectile>()) return true;
    const Ref<Object> bomb = Utils::Nearest(FindAllWithTag("Foe"), Pilot::Position(),
                                            [](const Object& foe) { return bool(foe.Get<E_Projectile>()); });
    if (!bomb || Pilot::DistanceTo(bomb->Position()) > kBombSight) return false;
    fight.LetGo();
    fight.pilot.touch.Tap(*bomb);
    return false;
}

void ShootIf(Fight& fight, bool wanted) { wanted&& Fight::MayShoot() ? fight.Shoot() : fight.LetGo(); }

bool FightGiants(Fight& fight, Health& boss) {
    if (!IsGiant(boss)) return false;
    const float distance = Pilot::DistanceTo(boss.Position());
    const bool sparesBoss = NeedsMoreBombs() && FindObject("Hives");
    const bool closesIn = Fight::MayStrike() && !sparesBoss;
    if (Threatens(boss, {"State_CKG_Atk_DoubleHands", "State_ESW_Atk_Tail"}, 85) ||
        Threatens(boss, {"State_CKG_Atk_Punch", "State_CKG_Atk_FireBalls", "State_ESW_Atk_Rush"}, 55) ||
        Threatens(boss, {"State_ESW_Atk_Poison"}, 180)) {
        Circle(fight, boss, closesIn ? kHuggingDistance + 0.5f : kGunDistance - 1.5f);
        fight.LetGo();
    } else if (IsPestered(boss)) {
        return false;
    } else if (closesIn && distance < kHuggingDistance + 0.4f) {
        fight.pilot.Halt();
        fight.Drum("SwordButton");
    } else {
        const float wanted = closesIn ? kHuggingDistance : kGunDistance;
        if (distance > wanted)
            fight.pilot.SteerTowards(boss.Position() +
                                     Normalized(Pilot::Position() - boss.Position()) * kHuggingDistance);
        else if (distance < wanted - 1.5f)
            Circle(fight, boss, wanted);
        else
            fight.pilot.Halt();
        ShootIf(fight, !sparesBoss || AimAtBomb(fight));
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
