/*
 * Drives the fox companion by following the local fighter, waiting for its power-up clip to end,
 * and matching the walking flag to the agent's real pace. The following state owns the agent's
 * switch, so AgentGait reports standing once that state has been left.
 */
#include "game/player/fox/fox_states.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/core/game_manager.h"

namespace Tavrisk {
namespace {

/// In metres a second.
constexpr float kSlowestWalk = 0.3f;

const Register<State_Fox_Move, State_Fox_PowerUp, AgentGait> types;

}  // namespace

void State_Fox_Move::Describe(Type<State_Fox_Move>& type) { type.Base<State>().Fields<&State_Fox_Move::minDistance>(); }

void State_Fox_Move::OnInit() { nav = Get<NavAgent>(); }

void State_Fox_Move::OnEnter() { nav->SetEnabled(true); }

void State_Fox_Move::OnUpdate() {
    // The goal is diagonal: with minDistance 1 it lies about 1.41 from the fighter.
    if (const Ref<Object> player = GameManager::LocalPlayerObject())
        nav->SetDestination(player->Position() - (player->Forward() + player->Right()) * minDistance);
}

void State_Fox_Move::OnExit() { nav->SetEnabled(false); }

void State_Fox_PowerUp::Describe(Type<State_Fox_PowerUp>& type) {
    type.Base<State>().Fields<&State_Fox_PowerUp::onCompleted>();
}

void State_Fox_PowerUp::OnUpdate() {
    const Ref<Animator> playerAnim = GameManager::LocalPlayer<Animator>();
    if (!playerAnim || completed) return;
    // The clip must be seen running before its absence counts as the end; otherwise a frame before
    // it starts would complete the state.
    if (playerAnim->IsIn("power_up")) {
        seen = true;
    } else if (seen) {
        // Set before the event, so a handler that leads back here cannot raise it twice.
        completed = true;
        onCompleted();
    }
}

void AgentGait::OnFrame() {
    const Ref<NavAgent> agent = Get<NavAgent>();
    Get<Animator>()->SetBool("IsWalking", agent->IsEnabled() && Length(agent->Velocity()) > kSlowestWalk);
}

}  // namespace Tavrisk
