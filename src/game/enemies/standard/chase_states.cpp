/*
 * Decides what a standard enemy does between strikes: it idles without a target, guards with one
 * in reach, and otherwise walks after one. Each of these states has its own target tracker, whose
 * periodic refresh starts on entry and must be stopped on exit. Idle and guard send their clips to
 * all peers, while the chase sets its animator flag locally and steers the navigation agent.
 */
#include "game/enemies/standard/chase_states.h"

#include "engine/navigation/nav_agent.h"

namespace Tavrisk {
namespace {

const Register<State_ERC_Idle, State_ERC_Idle_Atk, State_ERC_Move> types;

// Seconds between two looks for a target.
constexpr float kIdleRefresh = 0.5f;
constexpr float kGuardRefresh = 0.2f;
constexpr float kChaseRefresh = 0.1f;

constexpr float kStanceFade = 0.5f;

}  // namespace

void State_ERC_Idle::Describe(Type<State_ERC_Idle>& type) {
    type.Base<State>().OwnerRemotes<&State_ERC_Idle::RpcPlayIdle>();
}

void State_ERC_Idle::OnInit() {
    serverOnly = true;
    target.TakeClosest();
    AllowEach({EnemyStateId::HIT, EnemyStateId::DEATH});
}

/// Looks again only when its target has died; one that never had a target idles until the refresh finds one.
bool State_ERC_Idle::IsValid() {
    if (target && !target->IsAlive()) target.TakeClosest();
    return !target;
}

void State_ERC_Idle::OnEnter() {
    target.StartRefreshing(kIdleRefresh);
    if (HasView()) SendToAll<&State_ERC_Idle::RpcPlayIdle>();
}

void State_ERC_Idle::OnUpdate() {
    // The refresh started on entry is what can fill `target`, so a found opponent ends the idling
    // at the next update.
    if (target) Exit();
}

void State_ERC_Idle::OnExit() { target.StopRefreshing(); }

void State_ERC_Idle::RpcPlayIdle() { SetAnimatorTrigger("Idle"); }

void CloseRangeState::Describe(Type<CloseRangeState>& type) {
    type.Base<State>().Fields<&CloseRangeState::minAttackDistance>();
}

void CloseRangeState::OnInit() {
    id = EnemyStateId::GUARD;
    serverOnly = true;
    AllowEach({EnemyStateId::HIT, EnemyStateId::DEATH});
}

// The periodic refresh does not run before entry, so the check picks the closest opponent itself
// before it measures the reach.
bool CloseRangeState::IsValid() {
    target.TakeClosest();
    return IsPlayerInRange();
}

// A target with a negative `teamId` does not count, however near it is.
bool CloseRangeState::IsPlayerInRange() const { return target.IsInReach(minAttackDistance) && target->teamId >= 0; }

void CloseRangeState::ShowStance(bool on) {
    // The flag is the inverse of the stance: showing it clears the flag before the fade starts,
    // and ending it sets the flag and plays no clip from here.
    SetAnimatorBool("EndIdleAtk", !on);
    if (on) CrossFade("idle_atk", kStanceFade);
}

void State_ERC_Idle_Atk::Describe(Type<State_ERC_Idle_Atk>& type) {
    type.Base<CloseRangeState>().OwnerRemotes<&State_ERC_Idle_Atk::RpcPlayIdleAtk>();
}

void State_ERC_Idle_Atk::OnInit() {
    // The base call must stay, as it sets the guard id, the server flag and the ways out to hit
    // and death.
    CloseRangeState::OnInit();
    AllowEach({EnemyStateId::IDLE, EnemyStateId::ATTACK});
}

void State_ERC_Idle_Atk::OnEnter() {
    target.StartRefreshing(kGuardRefresh);
    SendToAll<&State_ERC_Idle_Atk::RpcPlayIdleAtk>(true);
}

void State_ERC_Idle_Atk::OnUpdate() {
    if (IsPlayerInRange())
        LookAtObject(target.GetObject());
    else
        Exit();
}

void State_ERC_Idle_Atk::OnExit() {
    target.StopRefreshing();
    SendToAll<&State_ERC_Idle_Atk::RpcPlayIdleAtk>(false);
}

void State_ERC_Move::Describe(Type<State_ERC_Move>& type) {
    using T = State_ERC_Move;
    type.Base<State>()
        .Fields<&T::bestTargetDist, &T::crossFadeTime, &T::isDefault>()
        .Operations<&T::SetDefault>()
        .OwnerRemotes<&T::RpcPlayAnim>();
}

void State_ERC_Move::OnInit() {
    serverOnly = true;
    target.TakeClosest();
    // The agent belongs to the peer that steps the chase; elsewhere it would fight the streamed position.
    if (!IsMine()) EnableAgent(false);
    AllowEach({EnemyStateId::HIT, EnemyStateId::DEATH, EnemyStateId::GUARD, EnemyStateId::IDLE, EnemyStateId::VANISH});
}

void State_ERC_Move::SetDefault(bool on) {
    // Switching this off changes the flag alone; the machine's `defaultState` is left as it was.
    if (on && stateMachine) stateMachine->defaultState = this;
    isDefault = on;
}

void State_ERC_Move::OnEnter() {
    SetAnimatorBool("IsWalking", true);
    EnableAgent(true);
    target.StartRefreshing(kChaseRefresh);
}

void State_ERC_Move::OnUpdate() {
    if (!target) return;
    if (nav) nav->SetDestination(target->Position());
    // Up close the enemy sticks to its target. With the default of 4, a target at distance 3 is
    // kept here, while one at 5 is weighed against the closest opponent in every frame.
    if (target.Distance() > bestTargetDist) target.TakeClosest();
}

void State_ERC_Move::OnExit() {
    EnableAgent(false);
    target.StopRefreshing();
    SetAnimatorBool("IsWalking", false);
}

}  // namespace Tavrisk
