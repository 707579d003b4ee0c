/*
 * Connects a state to its machine and supplies the target searches and turning that states share.
 * At start a state finds its machine and health, settles its id, lets OnInit fill the list of
 * allowed states and then registers; from then on the machine walks that list, while Set and Exit
 * ask the machine for a switch from the state's side. The searches all draw on one candidate list
 * and differ in how they filter and rank it.
 */
#include "game/core/state.h"

#include <algorithm>

#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/core/utils.h"
#include "game/enemies/props/state_ed_hit.h"
#include "game/levels/battles/battle_manager.h"

namespace Tavrisk {
namespace {

constexpr float kTurnInterval = 0.1f;
constexpr float kTurnTolerance = 5;

bool IsSparedProp(const Health& candidate, bool skipDestructibleInBattle) {
    return skipDestructibleInBattle && candidate.isDestructible && BattleManager::Statics().battleInProgress;
}

// A candidate without a machine, or whose machine has not entered a state yet, counts as standing.
bool IsKnockedDown(const Health& candidate) {
    const Ref<State> state = candidate.stateMachine ? candidate.stateMachine->currentState : nullptr;
    return state && state->GetType().IsA("State_ERC_Down");
}

bool CanAimAt(const Health& candidate, bool skipDestructibleInBattle) {
    if (!candidate.IsAlive() || !candidate.autoAim) return false;
    // The prop component is optional: only a candidate that has one with allowGun off is refused
    // here.
    if (const Ref<State_ED_Hit> prop = candidate.Get<State_ED_Hit>(); prop && !prop->allowGun) return false;
    return !IsSparedProp(candidate, skipDestructibleInBattle) && Utils::IsPositionVisible(candidate.Position());
}

}  // namespace

void State::Describe(Type<State>& type) {
    using T = State;
    type.Fields<&T::id, &T::serverOnly>().Property<&T::IsCurrent>("isCurrent").Operations<&T::Set, &T::Exit>();
}

void State::OnStart() {
    PreStart();
    stateMachine = Get<StateMachine>();
    health = Get<Health>();
    // Set before OnInit so that an override can replace it, and final before Register, which files
    // the state under this id.
    id = GetType().name;
    OnInit();
    // Registration can enter the state at once, when it is the default or was already asked for.
    // OnInit must therefore have finished, and OnEnter may run before PostStart. The object must
    // carry a StateMachine.
    stateMachine->Register(*this, IsDefault());
    PostStart();
}

void State::Allow(std::string_view stateId, AllowCallback allowCallback) {
    // A repeated id keeps the first entry, with its place in the priority order and its predicate.
    if (FindAllowed(stateId)) {
        LogWarning("State Id '{}' already exists", stateId);
        return;
    }
    allowedStates.push_back({.id = std::string(stateId), .callback = std::move(allowCallback)});
}

void State::AllowEach(std::initializer_list<std::string_view> stateIds) {
    for (const std::string_view stateId : stateIds) Allow(stateId);
}

void State::AllowParallel(std::string_view stateId) {
    Allow(stateId);
    // The search cannot fail, because Allow leaves an entry for the id either way. An id that was
    // already listed is thus upgraded to parallel, after the warning.
    std::ranges::find(allowedStates, stateId, &Allowed::id)->parallel = true;
}

const State::Allowed* State::FindAllowed(std::string_view stateId) const {
    const auto found = std::ranges::find(allowedStates, stateId, &Allowed::id);
    // Points into the vector, so a later Allow may invalidate it.
    return found == allowedStates.end() ? nullptr : &*found;
}

bool State::IsAllowed() const {
    if (!stateMachine || !stateMachine->currentState) return false;
    // The permission comes from the current state's list, not from this state's own. A current
    // state that lists itself is therefore subject to its predicate like any other.
    const Allowed* entry = stateMachine->currentState->FindAllowed(id);
    if (!entry) return IsCurrent();
    return !entry->callback || entry->callback("");
}

bool State::IsCurrent() const { return stateMachine && stateMachine->currentState == this; }

void State::Set() {
    // Before its start a state has neither machine nor id; it then waits under its class name.
    if (const Ref<StateMachine> machine = stateMachine ? stateMachine : Get<StateMachine>())
        machine->Set(id.empty() ? GetType().name : id);
}

void State::Exit() {
    // A late call from a state that has already been left does nothing, so it cannot throw out its
    // successor.
    if (IsCurrent()) stateMachine->Pop();
}

void State::LookAtObject(Ref<Object> target) {
    if (target) Self().SetForward(Flat(target->Position() - Position()));
}

void State::SmoothLookAt(Ref<Object> target, float rotationSpeed) {
    // Two routines at once would pull the object towards different targets.
    StopSmoothLookAt();
    StartRoutine<&State::SmoothLookAtRoutine>(target, rotationSpeed);
}

void State::StopSmoothLookAt() { StopRoutine<&State::SmoothLookAtRoutine>(); }

Routine State::SmoothLookAtRoutine(Ref<Object> target, float rotationSpeed) {
    while (true) {
        co_await Seconds(kTurnInterval);
        // Checked after every wait, since the target may vanish between two steps.
        if (!target) co_return;
        const Quat goal = LookAlong(Flat(target->Position() - Position()), Rotation());
        Self().SetRotation(Slerp(Rotation(), goal, rotationSpeed * Clock::Delta()));
        if (Angle(Rotation(), goal) <= kTurnTolerance) co_return;
    }
}

std::vector<Ref<Health>> State::GetTaggedAndPlayerHealth(std::string_view tag) const {
    std::vector<Ref<Health>> candidates;
    for (const Ref<Object>& tagged : FindAllWithTag(tag)) {
        const Ref<Health> candidate = tagged->Get<Health>();
        // The searching object may carry the tag itself and must not become its own target.
        if (candidate && tagged != &Self()) candidates.push_back(candidate);
    }
    // Without its own health there is no team to compare with, so only the tagged objects are
    // returned.
    if (!health) return candidates;
    for (const auto& [netId, player] : GameManager::Statics().playerHealths)
        if (player && player != health && player->teamId != health->teamId) candidates.push_back(player);
    return candidates;
}

Ref<Object> State::GetClosestObject(std::string_view tag, bool skipDestructibleInBattle) const {
    const Ref<Health> nearest = Utils::Nearest(GetTaggedAndPlayerHealth(tag), Position(), [&](const Health& candidate) {
        return candidate.IsAlive() && !candidate.skipFoe && !IsSparedProp(candidate, skipDestructibleInBattle) &&
               !IsKnockedDown(candidate);
    });
    return nearest ? &nearest->Self() : nullptr;
}

Ref<Health> State::GetClosestHealth(std::string_view tag, int teamIdPriority, float maxDistance,
                                    bool skipDestructibleInBattle) const {
    Ref<Health> best;
    // Holds a squared distance from the start: a maxDistance of 100 admits candidates less than 10
    // units away.
    float bound = maxDistance;
    for (const Ref<Health>& candidate : GetTaggedAndPlayerHealth(tag)) {
        if (!CanAimAt(*candidate, skipDestructibleInBattle)) continue;
        const float distance = SquaredDistance(candidate->Position(), Position());
        // Lets the preferred team win over a nearer rival; 0 turns the preference off. With the
        // best at squared distance 16, a candidate of the preferred team at 49 takes its place and
        // the bound becomes 49.
        const bool outranks =
            teamIdPriority != 0 && best && best->teamId != teamIdPriority && candidate->teamId == teamIdPriority;
        if (distance >= bound && !outranks) continue;
        best = candidate;
        bound = distance;
    }
    return best;
}

Ref<Health> State::NextVisibleHealth(std::string_view tag, Ref<Health> curHealth, bool skipDestructibleInBattle) const {
    if (!curHealth) return nullptr;
    const std::vector<Ref<Health>> candidates = GetTaggedAndPlayerHealth(tag);
    const auto start = static_cast<std::size_t>(std::ranges::find(candidates, curHealth) - candidates.begin());
    if (start == candidates.size()) return nullptr;
    for (std::size_t step = 1; step < candidates.size(); ++step) {
        // Wraps past the end: with three candidates and the current one at index 2, the steps
        // visit 0 and then 1.
        const Ref<Health>& candidate = candidates[(start + step) % candidates.size()];
        // A player of another team who also carries the tag is in the list twice, so stepping past
        // the starting index is not enough to rule out curHealth.
        if (candidate != curHealth && CanAimAt(*candidate, skipDestructibleInBattle)) return candidate;
    }
    return curHealth;
}

}  // namespace Tavrisk
