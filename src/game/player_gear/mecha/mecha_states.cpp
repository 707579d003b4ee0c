/*
 * Holds what the mecha's states share, and the three states in which it stands still: idle, off
 * and blocked. Their OnEnter sends a remote call, and each peer then sets its own animators for
 * body, turret and pilot. The permissions set in OnInit decide which states may follow.
 */
#include "game/player_gear/mecha/mecha_states.h"

#include "engine/animation/animator.h"
#include "game/player_gear/mecha/mecha_interactible.h"
#include "game/player_gear/mecha/state_mecha_shoot.h"

namespace Tavrisk {
namespace {

const Register<State_Mecha_Idle, State_Mecha_Off, State_Mecha_Blocked> types;

constexpr float kPilotFade = 0.4f;
constexpr float kOffFade = 1;

}  // namespace

void MechaState::Describe(Type<MechaState>& type) { type.Base<State>().Fields<&MechaState::topAnim>(); }

// Cached at creation, so the field is there when the states are initialised and asked whether they
// are valid.
void MechaState::OnCreate() { mecha = Get<Mecha_Interactible>(); }

void MechaState::ResetTurret() const {
    if (const Ref<State_Mecha_Shoot> shoot = Get<State_Mecha_Shoot>()) shoot->ForceResetRotation();
}

void MechaState::TurnOn(bool on) {
    SetAnimatorBool("TurnOn", on);
    if (topAnim) topAnim->SetBool("TurnOn", on);
}

void MechaState::CrossFadeBoth(std::string_view clip, float normalizedDuration) {
    CrossFade(clip, normalizedDuration);
    if (topAnim) topAnim->CrossFade(clip, normalizedDuration);
}

bool MechaState::PosePilot(std::string_view clip) const {
    const Ref<Animator> pose = mecha->pilot ? mecha->pilot->Get<Animator>() : nullptr;
    if (pose) pose->CrossFade(clip, kPilotFade);
    // The result lets a caller add steps that make sense just with a pilot, as the end of a walk
    // does with its idle clip.
    return bool(pose);
}

void State_Mecha_Idle::Describe(Type<State_Mecha_Idle>& type) {
    type.Base<MechaState>().OwnerRemotes<&State_Mecha_Idle::RpcMechaPlayIdle>();
}

void State_Mecha_Idle::OnInit() {
    AllowEach({MechaStateId::MOVE, MechaStateId::SHOOT, MechaStateId::HIT, MechaStateId::EXPLODE});
}

bool State_Mecha_Idle::IsValid() { return bool(mecha->pilot); }

void State_Mecha_Idle::OnEnter() {
    ResetTurret();
    // As the default state this can also be entered with an empty seat, and then the mecha is not
    // switched on.
    if (mecha->pilot) SendToAll<&State_Mecha_Idle::RpcMechaPlayIdle>();
}

void State_Mecha_Idle::RpcMechaPlayIdle() {
    TurnOn(true);
    PosePilot("Pilot_Idle");
}

void State_Mecha_Off::Describe(Type<State_Mecha_Off>& type) {
    type.Base<MechaState>().OwnerRemotes<&State_Mecha_Off::RpcMechaPlayOff>();
}

// MOVE and SHOOT are absent, so a mecha that is off has to pass through IDLE before it can walk or
// fire.
void State_Mecha_Off::OnInit() { AllowEach({MechaStateId::IDLE, MechaStateId::HIT, MechaStateId::EXPLODE}); }

void State_Mecha_Off::OnEnter() { SendToAll<&State_Mecha_Off::RpcMechaPlayOff>(); }

void State_Mecha_Off::RpcMechaPlayOff() {
    TurnOn(false);
    CrossFadeBoth("Off", kOffFade);
}

void State_Mecha_Blocked::Describe(Type<State_Mecha_Blocked>& type) {
    type.Base<MechaState>().OwnerRemotes<&State_Mecha_Blocked::RpcMechaPlayIdleBlocked>();
}

void State_Mecha_Blocked::OnEnter() {
    mecha->ShowExitButton(false);
    // The button is hidden in any case, but an empty mecha is not switched on.
    if (mecha->pilot) SendToAll<&State_Mecha_Blocked::RpcMechaPlayIdleBlocked>();
}

void State_Mecha_Blocked::OnExit() { mecha->ShowExitButton(true); }

}  // namespace Tavrisk
