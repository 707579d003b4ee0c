/*
 * Blocks and frees the local fighter by switching its state machine. A dead or absent fighter is
 * left alone, so neither call replaces the state of a dead one.
 */
#include "game/levels/interaction/fighter_hold.h"

#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/core/state_machine.h"

namespace Tavrisk {
namespace {

void SwitchFighterTo(std::string_view stateId) {
    const Ref<Health> fighter = GameManager::LocalPlayerHealth();
    if (fighter && fighter->IsAlive() && fighter->stateMachine) fighter->stateMachine->Set(stateId);
}

}  // namespace

void HoldFighter() { SwitchFighterTo("State_MC_Blocked"); }

void ReleaseFighter() { SwitchFighterTo("State_MC_Idle"); }

}  // namespace Tavrisk
