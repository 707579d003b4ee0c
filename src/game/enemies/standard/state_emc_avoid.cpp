/*
 * Plays a leap backwards, rests for a second and then returns to the default state. The clip's
 * event gives the push through `JumpBack`, and the end of the clip schedules the exit.
 */
#include "game/enemies/standard/state_emc_avoid.h"

#include "engine/physics/body.h"

namespace Tavrisk {
namespace {

const Register<State_EMC_Avoid> types;

constexpr const char* kLeapClip = "escape_beast";
constexpr float kLeapSpeed = 15;
constexpr float kRestAfterLeap = 1;

}  // namespace

void State_EMC_Avoid::Describe(Type<State_EMC_Avoid>& type) {
    type.Base<State>().Operations<&State_EMC_Avoid::JumpBack, &State_EMC_Avoid::ExitState>();
}

void State_EMC_Avoid::OnEnter() {
    exitScheduled = false;
    PlayAnimation(kLeapClip);
    EnableAgent(true);
}

void State_EMC_Avoid::OnUpdate() {
    // The flag allows one scheduled exit per entry; without it, every frame of the rest would
    // schedule another.
    if (exitScheduled || IsPlaying(kLeapClip)) return;
    exitScheduled = true;
    CallAfter<&State_EMC_Avoid::ExitState>(kRestAfterLeap);
}

void State_EMC_Avoid::OnExit() {
    CancelCalls<&State_EMC_Avoid::ExitState>();
    EnableAgent(false);
}

void State_EMC_Avoid::JumpBack() {
    if (rigidbody) rigidbody->velocity = -kLeapSpeed * Forward();
}

}  // namespace Tavrisk
