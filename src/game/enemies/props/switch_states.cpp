/*
 * Shows players' hits on a switch and ignores hits from other sources.
 */
#include "game/enemies/props/switch_states.h"

#include "game/core/game_manager.h"

namespace Tavrisk {

const Register<State_Switch_Idle, State_Switch_Hit> types;

void State_Switch_Hit::TakeDamage(const Hit& hit) {
    if (!IsAllowed() || !GameManager::FindPlayerNetwork(hit.sourceId)) return;
    ShowEffect(EffectOf(KindOf(hit)), EffectPoint(hit));
    Set();
}

void State_Switch_Hit::OnExit() {
    // While health remains, the subscription outlives the state for further hits.
    if (!health->IsAlive()) StopListening();
}

}  // namespace Tavrisk
