/*
 * Shows a hit by a clip cross-faded on all peers, chosen by whether the blow was blocked.
 */
#include "game/enemies/shared/fading_hit_state.h"

namespace Tavrisk {

void FadingHitState::Describe(Type<FadingHitState>& type) {
    type.Base<EnemyHitState>().OwnerRemotes<&FadingHitState::RpcPlayAnim>();
}

void FadingHitState::OnInit() {
    id = EnemyStateId::HIT;
    Listen();
    AllowEach({EnemyStateId::HIT, EnemyStateId::DEATH});
}

void FadingHitState::ShowReaction(const std::string& blockClip) {
    SendToAll<&FadingHitState::RpcPlayAnim>(blockedHit ? blockClip : "hit");
    if (!blockedHit) BlinkWhite();
}

void FadingHitState::OnExit() {
    EnableAgent(false);
    // Only OnInit listens, so a living enemy must leave without unsubscribing, or later hits would
    // go unheard.
    if (!health->IsAlive()) StopListening();
}

}  // namespace Tavrisk
