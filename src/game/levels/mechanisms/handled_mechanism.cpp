/*
 * Brings the fighter to a mechanism's handle and puts it into the state that works it. OnClicked
 * only requests the walk; OnLocationReached does the grabbing, with the derived class supplying
 * the state, the link and the last step.
 */
#include "game/levels/mechanisms/handled_mechanism.h"

#include "engine/physics/collider.h"
#include "game/levels/battles/battle_manager.h"
#include "game/levels/mechanisms/mechanism_parts.h"
#include "game/player/puzzles/puzzle_state.h"

namespace Tavrisk {
namespace {

/// A walk that ends further off was cut short.
constexpr float kHandleReach = 1.5f;

}  // namespace

void HandledMechanism::Describe(Type<HandledMechanism>& type) { type.Fields<&HandledMechanism::startObj>(); }

Ref<Object> HandledMechanism::OnClicked() {
    const Ref<PuzzleState> state = WorkingState();
    if (!IsWorkable() || !state || state->IsCurrent() || BattleManager::Statics().battleInProgress) return {};
    return AwaitArrivalAt(startObj);
}

void HandledMechanism::OnLocationReached() {
    const Ref<PuzzleState> state = WorkingState();
    if (!state || !startObj || !AcceptArrivalCloserThan(startObj->Position(), kHandleReach)) return;
    Object& fighter = state->Self();
    // Linked before Set, so the state knows its mechanism from the moment it is entered.
    Link(*state);
    state->Set();
    SetEnabledOn<CapsuleCollider>(fighter, false);
    fighter.SetPosition(startObj->Position());
    fighter.SetForward(startObj->Forward());
    OnGrabbed(fighter);
}

}  // namespace Tavrisk
