/*
 * Entering idle drops what is left of a sword combo, sets the animator and has the resting clip
 * faded in on all peers, by way of CmdPlayIdle and then RpcPlayIdle. The blocked state sends
 * nothing: it stops the body and fades the same kind of clip directly. A dead fighter gets no
 * resting clip on entering either state.
 */
#include "game/player/state_mc_idle.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/levels/battles/battle_manager.h"
#include "game/player/sword/state_mc_slash.h"

namespace Tavrisk {
namespace {

const Register<State_MC_Idle, State_MC_Blocked> types;

constexpr float kIdleFade = 0.2f;
constexpr float kBlockedFade = 0.5f;

// RpcPlayIdle calls this where it runs, so each peer chooses the clip by its own battle flag.
const char* RestingClip() { return BattleManager::Statics().battleInProgress ? "Idle_fight" : "Idle_w"; }

}  // namespace

void State_MC_Idle::Describe(Type<State_MC_Idle>& type) {
    using T = State_MC_Idle;
    type.Base<State>().Operations<&T::CmdPlayIdle>().OwnerRemotes<&T::RpcPlayIdle>();
}

void State_MC_Idle::OnInit() {
    AllowEach({"State_MC_Dash", "State_MC_Move", "State_MC_Hit", "State_MC_Stunned", "State_MC_Death", "State_MC_Shoot",
               "State_MC_Slash", "State_MC_Super_Charge", "State_MC_Slash_Charge"});
}

void State_MC_Idle::OnEnter() {
    // Slashes still queued would otherwise outlive the combo they belong to.
    if (const Ref<State_MC_Slash> slash = Get<State_MC_Slash>()) {
        slash->pendingSlashes.clear();
        slash->StopTrail();
    }
    animator->SetBool("IdleFight", BattleManager::Statics().battleInProgress || GameManager::IsOnline());
    animator->SetTrigger("GoIdle");
    if (health->IsAlive()) CmdPlayIdle();
}

void State_MC_Idle::CmdPlayIdle() { SendToAll<&State_MC_Idle::RpcPlayIdle>(); }

void State_MC_Idle::RpcPlayIdle() {
    // The remote looks the animator up itself when this copy has none yet.
    if (!animator) animator = GetBelow<Animator>();
    if (animator) animator->CrossFade(RestingClip(), kIdleFade);
}

void State_MC_Blocked::Describe(Type<State_MC_Blocked>& type) { type.Base<State>(); }

void State_MC_Blocked::OnEnter() {
    if (!health->IsAlive()) return;
    if (body) body->Stop();
    animator->CrossFade(RestingClip(), kBlockedFade);
}

}  // namespace Tavrisk
