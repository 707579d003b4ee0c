#include "game/enemies/swordsman/state_ebc_follow.h"

#include "engine/navigation/nav_agent.h"
#include "game/core/game_manager.h"
#include "game/levels/battles/battle_manager.h"
#include "game/player/movement/state_mc_climb.h"

namespace Tavrisk {
namespace {

const Register<State_EBC_Follow> types;

constexpr float kGaitFade = 0.2f;
constexpr float kDistanceOnTheWay = 3;
constexpr float kDistanceInBattle = 5;

}  // namespace

void State_EBC_Follow::Describe(Type<State_EBC_Follow>& type) {
    using T = State_EBC_Follow;
    type.Base<State>().Fields<&T::isDefault>().Operations<&T::SetDefault>();
}

void State_EBC_Follow::OnInit() {
    stateClimb = Get<State_MC_Climb>();
    AllowEach({"State_MC_Climb", EnemyStateId::HIT, EnemyStateId::DEATH});
}

void State_EBC_Follow::SetDefault(bool on) {
    if (on && stateMachine) stateMachine->defaultState = this;
    isDefault = on;
}

void State_EBC_Follow::OnEnter() {
    EnableAgent(true);
    ShowWalking(false);
    if (stateClimb) stateClimb->onClimbEnd.Add(this, &State_EBC_Follow::OnClimbEnded);
}

void State_EBC_Follow::OnUpdate() {
    const Ref<Health> fighter = GameManager::LocalPlayerHealth();
    if (!fighter || !nav) return;
    nav->SetDestination(fighter->Position());
    nav->stoppingDistance = BattleManager::Statics().battleInProgress ? kDistanceInBattle : kDistanceOnTheWay;
    const bool isBehind = nav->RemainingDistance() > nav->stoppingDistance;
    if (isBehind != currentlyWalking) ShowWalking(isBehind);
}

void State_EBC_Follow::OnExit() {
    EnableAgent(false);
    if (stateClimb) stateClimb->onClimbEnd.RemoveAll(this);
}

void State_EBC_Follow::ShowWalking(bool walking) {
    currentlyWalking = walking;
    CrossFade(walking ? "walk" : "idle", kGaitFade);
}

}  // namespace Tavrisk
