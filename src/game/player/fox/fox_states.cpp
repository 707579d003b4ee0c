#include "game/player/fox/fox_states.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/core/game_manager.h"

namespace Tavrisk {
namespace {

/// In metres a second.
constexpr float kSlowestWalk = 0.3f;
/// A follower is left behind this far from the fighter when no way leads there, and at the second distance anyhow.
constexpr float kCutOffDistance = 4;
constexpr float kLostDistance = 16;
constexpr float kSecondsBeforeCatchUp = 1;

const Register<State_Fox_Move, State_Fox_PowerUp, CatchUp, AgentGait> types;

}  // namespace

void State_Fox_Move::Describe(Type<State_Fox_Move>& type) { type.Base<State>().Fields<&State_Fox_Move::minDistance>(); }

void State_Fox_Move::OnInit() { nav = Get<NavAgent>(); }

void State_Fox_Move::OnEnter() { nav->SetEnabled(true); }

void State_Fox_Move::OnUpdate() {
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
    if (playerAnim->IsIn("power_up")) {
        seen = true;
    } else if (seen) {
        completed = true;
        onCompleted();
    }
}

void CatchUp::Describe(Type<CatchUp>& type) { type.Fields<&CatchUp::puffTemplate>(); }

void CatchUp::OnFrame() {
    const Ref<NavAgent> agent = Get<NavAgent>();
    const Ref<NavAgent> leader = GameManager::LocalPlayer<NavAgent>();
    secondsApart = leader && IsLeftBehind(*agent, *leader) ? secondsApart + Clock::Delta() : 0;
    if (secondsApart < kSecondsBeforeCatchUp) return;
    secondsApart = 0;
    Instantiate(puffTemplate, Position());
    // The fighter's own spot is the only one that is sure to be on its side of every gate.
    agent->Warp(leader->Position());
    Instantiate(puffTemplate, Position());
}

bool CatchUp::IsLeftBehind(const NavAgent& agent, const NavAgent& leader) const {
    // A fighter that rides or leaps has no ground beside it yet.
    if (!agent.IsEnabled() || !leader.IsEnabled() || leader.IsOnLink()) return false;
    return Distance(Position(), leader.Position()) > (agent.IsPathPartial() ? kCutOffDistance : kLostDistance);
}

void AgentGait::OnFrame() {
    const Ref<NavAgent> agent = Get<NavAgent>();
    Get<Animator>()->SetBool("IsWalking", agent->IsEnabled() && Length(agent->Velocity()) > kSlowestWalk);
}

}  // namespace Tavrisk
