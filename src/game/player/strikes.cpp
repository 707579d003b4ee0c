/*
 * A view id is resolved through the game manager and a prop's path through the table of
 * destructibles, and the damage itself is left to Health.
 */
#include "game/player/strikes.h"

#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/encounters/destructible_manager.h"

namespace Tavrisk {

Ref<Health> OwnedHealth(int netId) {
    const Ref<Health> health = GameManager::FindHealth(netId);
    return health && health->IsMine() ? health : nullptr;
}

void StrikeProp(const std::string& path, const Hit& hit) {
    const auto& props = DestructibleManager::Statics().destructibles;
    const auto found = props.find(path);
    // A key can outlast its prop, so the reference is tested too.
    if (found == props.end() || !found->second) return;
    if (const Ref<Health> health = found->second->Get<Health>()) health->TakeDamage(hit);
}

}  // namespace Tavrisk
