/*
 * An upward swipe turns the switch and starts the walking clip, StepPush then waits until the
 * switch no longer rotates, and leaving the state passes the exit on to the switch.
 */
#include "game/player/puzzles/state_mc_rotator_move.h"

#include "engine/animation/animator.h"
#include "game/levels/mechanisms/rotator_switch.h"

namespace Tavrisk {

const Register<State_MC_RotatorMove> types;

void State_MC_RotatorMove::Describe(Type<State_MC_RotatorMove>& type) {
    type.Base<PuzzleState>().Fields<&State_MC_RotatorMove::isWalking>();
}

void State_MC_RotatorMove::Push(Swipe type) {
    if (type == Swipe::UP && rotatorSwitch) {
        rotatorSwitch->Rotate();
        animator->CrossFade("block_walk_front", kPushFade);
        isWalking = true;
    }
    // A swipe in another direction starts no turn, yet during one it is still recorded.
    if (isWalking) BeginEffort(type);
}

void State_MC_RotatorMove::StepPush() {
    // A switch that has vanished counts as finished, so the effort still ends.
    if (!isWalking || (rotatorSwitch && rotatorSwitch->rotating)) return;
    isWalking = false;
    EndEffort();
}

void State_MC_RotatorMove::OnExit() {
    isWalking = false;
    PuzzleState::OnExit();
    if (rotatorSwitch) rotatorSwitch->OnExit();
}

}  // namespace Tavrisk
