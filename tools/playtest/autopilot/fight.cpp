/*
 * Makes the pilot fight. FightOn, registered as a reflex, lists the foes worth fighting before
 * each pilot step, nearest first, and offers them to the registered tactics until one returns
 * true; if none does, it attacks the nearest. One Fight lasts through the whole encounter, because
 * the finger on the button and the frame of its next change must carry over between steps. The
 * level's goals decide whether gun and sword may be used.
 */
#include "playtest/autopilot/fight.h"

#include "engine/navigation/navigation.h"
#include "game/core/health.h"
#include "game/core/hexa_shield.h"
#include "game/core/state_machine.h"
#include "game/levels/battles/battle_manager.h"
#include "game/levels/level_manager.h"
#include "playtest/autopilot/gestures.h"

namespace Tavrisk {
namespace {

constexpr float kSwordReach = 3;
constexpr float kGunReach = 9;
/// Outside an arena, enemies farther off than this are left for later.
constexpr float kNoticeDistance = 11;
constexpr float kLongestFight = 10 * 60;

// A local static is built on first use, so RegisterTactic objects in other source files can add to
// it during static initialization, whatever order the files come in. For the same reason, no
// tactic should count on its place in the list.
std::vector<bool (*)(Fight&, Health&)>& Tactics() {
    static std::vector<bool (*)(Fight&, Health&)> tactics;
    return tactics;
}

// False when there is no current level, which leaves both gun and sword allowed.
bool HasGoal(GOAL_ID id) {
    const std::shared_ptr<Level>& level = LevelManager::Statics().currentLevel;
    return level && std::ranges::count(level->goals, id, &Goal::id) > 0;
}

// Needs a living fighter object, which Foes checks for first. The path search comes last, so it
// runs only for foes that pass the cheaper tests.
bool IsWorthFighting(const Health& health) {
    if (!health.IsAlive() || health.isDestructible || health.skipFoe || health.parentHealth) return false;
    if (!health.wave && !health.Get<NavAgent>()) return false;
    if (health.teamId == Pilot::Fighter()->teamId || health.Self().GetNamed("State_Dummy_Idle")) return false;
    const Ref<StateMachine> machine = health.Get<StateMachine>();
    if (!machine || machine->IsIn("State_E_Locked")) return false;
    // During a battle, foes of a wave count at any distance, even with no complete path to them.
    if (BattleManager::Statics().battleInProgress && health.wave) return true;
    return Distance(health.Position(), Pilot::Position()) < kNoticeDistance &&
           Navigation::FindPath(Pilot::Position(), health.Position()).complete;
}

void FightOn(Pilot& pilot) {
    std::vector<Ref<Health>> foes = Fight::Foes();
    if (foes.empty()) return;
    Fight fight(pilot);
    const float start = Clock::Time();
    for (; !foes.empty(); foes = Fight::Foes()) {
        if (Clock::Time() - start > kLongestFight)
            pilot.Stuck(
                fmt::format("cannot beat {} at {}", foes.front()->Self().Name(), ToJson(foes.front()->Position())));
        // Both searches stop at the first true, so one tactic acts per step. A tactic that returns
        // false should have left steering and buttons alone, since another tactic or Attack goes
        // on to use them.
        const auto isAnswered = [&](const Ref<Health>& foe) {
            return std::ranges::any_of(Tactics(), [&](auto tactic) { return tactic(fight, *foe); });
        };
        if (std::ranges::none_of(foes, isAnswered)) fight.Attack(*foes.front());
        pilot.Step();
    }
    pilot.Halt();
}

/// A crawler blows up however it dies: it is shot from afar, or led to light its fuse and then left.
bool KeepOffCrawlers(Fight& fight, Health& foe) {
    if (!foe.Self().GetNamed("State_ECR_Death")) return false;
    const bool lit = foe.Get<StateMachine>()->IsIn("State_ERC_Idle_Atk");
    const float distance = Pilot::DistanceTo(foe.Position());
    // Without the gun, an unlit crawler at 2 fails this test, so the pilot stands and lets it
    // come; once lit, it is backed away from. With the gun, the pilot backs off in either case.
    if (distance < 3.2f && (lit || Fight::MayShoot())) {
        fight.BackAway(foe.Position());
    } else if (Fight::Foes().front() == &foe && distance < kGunReach) {
        fight.pilot.Halt();
    } else {
        return false;
    }
    Fight::MayShoot() ? fight.Shoot() : fight.LetGo();
    return true;
}

/// Only a combo breaks a hexagonal guard.
bool BreakGuards(Fight& fight, Health& foe) {
    if (Pilot::DistanceTo(foe.Position()) > 2 || Pilot::Fighter()->currentDashCount == 0) return false;
    if (!foe.GetBelow<HexaShield>() || !Fight::MayStrike()) return false;
    fight.pilot.Halt();
    fight.Drum("ComboButton1");
    return true;
}

const RegisterReflex fights(Urgency::Fight, FightOn);
const RegisterTactic crawlers(KeepOffCrawlers);
const RegisterTactic guards(BreakGuards);

}  // namespace

RegisterTactic::RegisterTactic(bool (*tactic)(Fight&, Health&)) { Tactics().push_back(tactic); }

bool Fight::MayShoot() { return !HasGoal(GOAL_ID::NO_GUN); }
bool Fight::MayStrike() { return !HasGoal(GOAL_ID::NO_SWORD); }

std::vector<Ref<Health>> Fight::Foes() {
    std::vector<Ref<Health>> foes;
    if (!Pilot::Fighter()) return foes;
    for (const Ref<Object>& object : FindAllWithTag("Foe")) {
        const Ref<Health> health = object->Get<Health>();
        if (health && IsWorthFighting(*health)) foes.push_back(health);
    }
    // Callers take the front as the nearest foe. Foes at equal distances keep their found order.
    std::ranges::stable_sort(foes, {}, [](const Ref<Health>& foe) { return Pilot::DistanceTo(foe->Position()); });
    return foes;
}

// With the sword allowed, the pilot strikes within 3 in sight, or within 1.5 regardless, and
// otherwise closes in. Without it, the pilot backs away below 4, stands from 4 to 9 if in sight,
// and else approaches. The gun fires below 9 even while walking.
void Fight::Attack(const Health& foe) {
    const float distance = Pilot::DistanceTo(foe.Position());
    const bool inSight = Navigation::IsStraightWalk(Pilot::Position(), foe.Position());
    if (MayStrike() && distance < kSwordReach && (inSight || distance < kSwordReach / 2)) {
        pilot.Halt();
        return Drum("SwordButton");
    }
    if (!MayStrike() && distance < kSwordReach + 1) {
        BackAway(foe.Position());
    } else if (!MayStrike() && distance < kGunReach && inSight) {
        pilot.Halt();
    } else {
        pilot.SteerTowards(foe.Position());
    }
    MayShoot() && distance < kGunReach ? Shoot() : LetGo();
}

void Fight::BackAway(Vec3 danger) {
    constexpr int kDirections = 16;
    constexpr float kLookAhead = 2.5f;
    const std::vector<Ref<Health>> foes = Foes();
    // Straight away from the danger is kept only if no direction can be walked.
    Vec3 best = Pilot::Position() - danger;
    float bestRoom = -kInfinity;
    for (int i = 0; i < kDirections; ++i) {
        const Vec3 direction = AroundAxis(kUp, 360.0f * static_cast<float>(i) / kDirections) * kForward;
        const Vec3 point = Pilot::Position() + direction * kLookAhead;
        if (!Navigation::IsStraightWalk(Pilot::Position(), point)) continue;
        float nearestFoe = Distance(point, danger);
        for (const Ref<Health>& foe : foes) nearestFoe = std::min(nearestFoe, Distance(point, foe->Position()));
        // A way that goes on is better than one that ends in a corner.
        const bool goesOn = Navigation::IsStraightWalk(point, point + direction * kLookAhead);
        const float room = nearestFoe + Distance(point, danger) / 2 + (goesOn ? 1.0f : 0.0f);
        if (room <= bestRoom) continue;
        bestRoom = room;
        best = direction;
    }
    pilot.Steer(best);
}

void Fight::Drum(std::string_view button) {
    if (ActsByGestures() && button == "SwordButton") return SwipeStroke(pilot);
    Pulse(button, 3, 7);
}

void Fight::Shoot(const Health* target) {
    // Held long enough not to count as a double press, and let go so that a charge gun fires too.
    if (!ActsByGestures()) return Pulse("GunButton", 24, 2);
    if (target) return HoldFireOn(pilot, target->Position());
    // With gestures and no target given, the nearest foe is aimed at; with no foes nothing
    // happens.
    if (const std::vector<Ref<Health>> foes = Foes(); !foes.empty()) HoldFireOn(pilot, foes.front()->Position());
}

// Advances the press by at most one change per call, so it has to be called every frame to keep
// the rhythm. With 3 down and 7 up, a press at frame 100 is released at 103 and repeated at 110.
void Fight::Pulse(std::string_view button, int framesDown, int framesUp) {
    if (button != heldButton) LetGo();
    heldButton = button;
    if (Clock::Frame() < nextChange) return;
    if (finger) {
        LetGo();
        // Must follow LetGo, which sets a shorter pause of its own.
        nextChange = Clock::Frame() + framesUp;
        return;
    }
    const Ref<Object> object = FindObject(button);
    const std::optional<Vec2> point = object ? TouchDriver::PointOf(*object) : std::nullopt;
    // If the button is not found, no finger goes down, and the next try comes after framesDown.
    if (point) finger = pilot.touch.Press(*point);
    nextChange = Clock::Frame() + framesDown;
}

void Fight::LetGo() {
    if (!finger) return;
    pilot.touch.Release(*std::exchange(finger, std::nullopt));
    // Keeps Pulse from pressing again in the frame of the release, also when it changes buttons.
    nextChange = Clock::Frame() + 1;
}

}  // namespace Tavrisk
