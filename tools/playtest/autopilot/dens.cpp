// Waits at a den until it has sent out all its enemies, so that goals that count kills can be reached.
#include "game/encounters/spawners/enemy_spawner.h"
#include "playtest/autopilot/pilot.h"

namespace Tavrisk {
namespace {

void EmptyDen(Pilot& pilot, EnemySpawner& den) {
    constexpr float kNear = 4.5f;
    if (den.spawnCount == EnemySpawner::ENDLESS || den.spawnPoints.empty()) return;
    pilot.WalkTo(den.spawnPoints.front()->Position(), kNear);
    while (den.IsEnabled() && den.spawnCount > 0) {
        const int left = den.spawnCount;
        if (!pilot.WaitUntil([&] { return den.spawnCount < left; }, den.spawnTime + 1)) return;
    }
}

const RegisterTask<EnemySpawner> dens(EmptyDen);

}  // namespace
}  // namespace Tavrisk
