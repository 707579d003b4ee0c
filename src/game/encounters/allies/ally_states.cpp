/*
 * Moves an ally between standing, following the local fighter and walking to a set place. The
 * states steer the navigation agent and choose the animation to match. Following and walking
 * switch the agent on when entered and off when left, and their climb listeners are added and
 * removed at the same points, so a state that has been left does not restart its animation.
 */
#include "game/encounters/allies/ally_states.h"

#include "engine/navigation/nav_agent.h"
#include "game/core/game_manager.h"
#include "game/levels/battles/battle_manager.h"
#include "game/levels/dialogs/dialog_ai.h"
#include "game/player/movement/state_mc_climb.h"

namespace Tavrisk {
namespace {

const Register<State_NPC_Follow, State_NPC_Idle, State_NPC_Move> types;

constexpr float kFade = 0.2f;
constexpr float kFollowingDistance = 3;
constexpr float kBattleDistance = 5;

void AfterEachClimb(State& listener, std::function<void()> act) {
    // The listener is registered under the state's address, the key by which `IgnoreClimbs`
    // removes it.
    if (const auto climb = listener.Get<State_MC_Climb>()) climb->onClimbEnd.Add(&listener, std::move(act));
}

void IgnoreClimbs(State& listener) {
    if (const auto climb = listener.Get<State_MC_Climb>()) climb->onClimbEnd.RemoveAll(&listener);
}

}  // namespace

void AllyDefaultState::Describe(Type<AllyDefaultState>& type) {
    type.Base<State>().Fields<&AllyDefaultState::isDefault>().Operations<&AllyDefaultState::SetDefault>();
}

void AllyDefaultState::SetDefault(bool on) {
    if (on && stateMachine) stateMachine->defaultState = this;
    isDefault = on;
}

void State_NPC_Follow::Describe(Type<State_NPC_Follow>& type) {
    type.Base<AllyDefaultState>().Fields<&State_NPC_Follow::run>();
}

void State_NPC_Follow::OnInit() { AllowEach({"State_MC_Climb", "State_NPC_Hit", "State_NPC_Death"}); }

void State_NPC_Follow::OnEnter() {
    EnableAgent(true);
    ShowWalking(true);
    // The walk is replayed directly because `currentlyWalking` may still be true after a climb,
    // and `OnUpdate` would then see no change.
    AfterEachClimb(*this, [this] { ShowWalking(true); });
}

void State_NPC_Follow::OnUpdate() {
    // Without a local player the agent keeps its last destination.
    if (const Ref<Health> player = GameManager::LocalPlayerHealth()) nav->SetDestination(player->Position());
    // With 4 units left to go, the ally walks on outside a battle, where it stops at 3, but stands
    // during one, where it stops at 5.
    nav->stoppingDistance = BattleManager::Statics().battleInProgress ? kBattleDistance : kFollowingDistance;
    const bool walking = nav->RemainingDistance() > nav->stoppingDistance;
    // The fade starts only on a change; otherwise it would begin anew every frame.
    if (walking != currentlyWalking) ShowWalking(walking);
}

void State_NPC_Follow::OnExit() {
    EnableAgent(false);
    IgnoreClimbs(*this);
}

void State_NPC_Follow::ShowWalking(bool walking) {
    const char* moveAnim = run ? "Run" : "Walk";
    CrossFade(walking ? moveAnim : "Idle", kFade);
    currentlyWalking = walking;
}

void State_NPC_Idle::Describe(Type<State_NPC_Idle>& type) {
    using T = State_NPC_Idle;
    type.Base<AllyDefaultState>().Fields<&T::idleAnim>().Operations<&T::SetIdleAnim, &T::SetLookAt>();
}

void State_NPC_Idle::OnInit() { AllowEach({"State_NPC_Move", "State_NPC_Hit", "State_NPC_Death"}); }

void State_NPC_Idle::OnEnter() { CrossFade(idleAnim, kFade); }

void State_NPC_Move::Describe(Type<State_NPC_Move>& type) {
    using T = State_NPC_Move;
    type.Base<State>()
        .Fields<&T::destination, &T::onLocationReached, &T::minDistance, &T::stateOnReach, &T::lookAt>()
        .Fields<&T::animName, &T::navSpeed, &T::allowClimb, &T::dialog>()
        .Operations<&T::SetDestination, &T::SetLookAt, &T::SetLookAtPlayer, &T::SetDialog>();
}

void State_NPC_Move::SetLookAtPlayer() { lookAt = GameManager::LocalPlayerObject(); }

void State_NPC_Move::SetDialog(Ref<DialogAI> dialogAI) { dialog = dialogAI; }

void State_NPC_Move::OnEnter() {
    EnableAgent(true);
    // The old speed is kept for `OnExit`, since the agent is shared with the ally's other states.
    previousSpeed = std::exchange(nav->speed, navSpeed);
    nav->stoppingDistance = minDistance;
    if (destination) nav->SetDestination(destination->Position());
    CrossFade(animName, kFade);
    if (allowClimb) AfterEachClimb(*this, [this] { CrossFade(animName, kFade); });
}

void State_NPC_Move::OnUpdate() {
    // `IsValid` holds while the ally is still on its way. Without a destination it is false, so
    // the first update already counts as an arrival.
    if (IsValid()) return;
    // The dialog is taken out of the field before it plays, so a later walk raises
    // `onLocationReached` unless a new dialog is set.
    if (const Ref<DialogAI> talk = std::exchange(dialog, nullptr))
        talk->PlayDialog();
    else
        onLocationReached();
    // `lookAt` and `stateOnReach` are read after the dialog or event has been started, so a
    // listener can still change them.
    LookAtObject(lookAt);
    if (stateOnReach.empty())
        stateMachine->Pop();
    else
        stateMachine->Set(stateOnReach);
}

void State_NPC_Move::OnExit() {
    nav->speed = previousSpeed;
    EnableAgent(false);
    // Called even when `allowClimb` is off; there is then nothing to remove.
    IgnoreClimbs(*this);
}

}  // namespace Tavrisk
