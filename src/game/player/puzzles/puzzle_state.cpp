/*
 * Holds what puzzle states share while the fighter grips something and moves it by swipes.
 * Entering raises the moving flag, switches the navigation agent off and hides the weapons, and
 * leaving undoes this. A swipe is passed to `Push`, `StepPush` advances it in each frame, and
 * `BeginEffort` and `EndEffort` frame one effort with its clip and sound.
 */
#include "game/player/puzzles/puzzle_state.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/core/utils.h"
#include "game/levels/battles/battle_manager.h"
#include "game/player_gear/inventory/player_inventory.h"

namespace Tavrisk {
namespace {

constexpr float kSwipeInterval = 0.2f;
constexpr float kGrabFade = 0.8f;
constexpr float kRestFade = 0.2f;
constexpr const char* kWalkingFlag = "IsBlockWalking";

}  // namespace

void PuzzleState::Describe(Type<PuzzleState>& type) { type.Base<State>().Fields<&PuzzleState::moveClip>(); }

void PuzzleState::OnInit() {
    MovingFlag() = false;
    Allow("State_MC_Move", [this](const std::string&) { return IsStateMoveAllowed(); });
    AllowEach({"State_MC_Hit", "State_MC_Death"});
    if (const Ref<SlashGestureRecognizer> recognizer = Get<SlashGestureRecognizer>())
        recognizer->Updated.Add(this, &PuzzleState::OnSwipeDetected);
}

void PuzzleState::OnDestroy() {
    // A fighter destroyed in the middle of a puzzle must not leave the flag raised.
    if (IsCurrent()) MovingFlag() = false;
}

void PuzzleState::OnEnter() {
    SetFree(false);
    animator->CrossFade("block_idle", kGrabFade);
}

void PuzzleState::OnSwipeDetected(Swipe type) {
    // Counted from the start of the last effort: after one at 10.0 seconds, a swipe at 10.15 is
    // dropped and one at 10.25 gets through.
    if (IsCurrent() && Clock::Time() - lastTime > kSwipeInterval) Push(type);
}

void PuzzleState::OnUpdate() {
    StepPush();
    if (BattleManager::Statics().battleInProgress) Exit();
}

void PuzzleState::OnExit() {
    if (const Ref<CapsuleCollider> capsule = Get<CapsuleCollider>()) capsule->SetEnabled(true);
    SetFree(true);
    // Scale alone would not bring back a gun that had been deactivated.
    if (inventory) Utils::SetActive(inventory->gun, true);
    animator->SetBool(kWalkingFlag, false);
}

void PuzzleState::SetFree(bool free) {
    MovingFlag() = !free;
    navMeshAgent->updateRotation = free;
    navMeshAgent->SetEnabled(free);
    if (!inventory) return;
    for (const Ref<Object>& weapon : {inventory->sword, inventory->gun}) {
        // Weapons are shrunk to nothing, which leaves their active state untouched.
        if (weapon) weapon->SetLocalScale(free ? kOne : kZero);
    }
}

void PuzzleState::BeginEffort(Swipe type) {
    lastTime = Clock::Time();
    currentDirection = type;
    animator->SetBool(kWalkingFlag, true);
    PlayOnce(moveClip);
}

void PuzzleState::EndEffort() {
    animator->SetBool(kWalkingFlag, false);
    animator->CrossFade("block_idle", kRestFade);
}

}  // namespace Tavrisk
