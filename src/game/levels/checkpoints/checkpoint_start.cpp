/*
 * Lowers the player by animation and then lets go. `Spawn` blocks the player and starts the clock,
 * and `OnFrame` waits out the descent, pops the blocking state and raises `onLand`.
 */
#include "game/levels/checkpoints/checkpoint_start.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/core/health.h"
#include "game/core/state.h"

namespace Tavrisk {
namespace {

const Register<CheckpointStart> types;
constexpr float kDescentSeconds = 1.2f;

}  // namespace

void CheckpointStart::Describe(Type<CheckpointStart>& type) {
    using T = CheckpointStart;
    type.Fields<&T::animator, &T::onLand, &T::landed>();
}

void CheckpointStart::Spawn(Ref<Health> health) {
    // With no animator nothing is blocked, and `stateMachine` stays unset, so `OnFrame` has
    // nothing to pop.
    if (!animator || !health) return;
    playerHealth = health;
    stateMachine = health->Get<StateMachine>();
    if (const Ref<NavAgent> agent = health->Get<NavAgent>()) agent->SetEnabled(false);
    health->Self().SetParent(Self());
    // The player's states have not started yet, so the machine cannot be asked for this one by its id.
    if (stateMachine) stateMachine->currentState = health->Self().GetNamed("State_MC_Blocked").As<State>();
    animator->Play("Checkpoint_down");
    startTime = Clock::Time();
    landed = false;
    if (const Ref<AudioSource> audioSource = Get<AudioSource>()) audioSource->Play();
}

void CheckpointStart::OnFrame() {
    // `landed` starts true, so a start with an animator idles until `Spawn`. Spawned at 10 s, it
    // still waits at 11.1 s and lands at 11.3 s.
    if (animator && (landed || Clock::Time() - startTime <= kDescentSeconds)) return;
    landed = true;
    if (stateMachine) stateMachine->Pop();
    // Raised once in the component's life, also when there is no animator and this line runs every
    // frame.
    if (!std::exchange(onLandedTriggered, true)) onLand();
}

}  // namespace Tavrisk
