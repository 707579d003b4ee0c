/*
 * Runs a kind's Die on the first entry alone, and lends its heirs the steps that let others pass
 * through the body and lower it into the ground.
 */
#include "game/enemies/shared/enemy_death_state.h"

#include "engine/physics/collider.h"

namespace Tavrisk {

void EnemyDeathState::Describe(Type<EnemyDeathState>& type) {
    using T = EnemyDeathState;
    type.Base<State>().Fields<&T::sinkSpeed, &T::deathClip>();
}

void EnemyDeathState::OnInit() {
    id = EnemyStateId::DEATH;
    serverOnly = true;
}

void EnemyDeathState::OnEnter() {
    // The flag is set before Die runs, so an entry made from within Die does nothing.
    if (!std::exchange(entered, true)) Die();
}

void EnemyDeathState::MakePassable() {
    if (const Ref<CapsuleCollider> capsule = Get<CapsuleCollider>()) capsule->isTrigger = true;
}

void EnemyDeathState::Sink() { Self().Move(-Self().Up() * sinkSpeed * Clock::Delta()); }

}  // namespace Tavrisk
