// `Checkpoint`: the snapshot that carries the player from one part of a level into the next.
#include "game/core/health.h"
#include "game/levels/checkpoints/checkpoint.h"
#include "game/levels/level_manager.h"
#include "game/levels/pickups/score_manager.h"
#include "game/meta/perks/perk.h"
#include "game/player_gear/inventory/player_inventory.h"

namespace Tavrisk {
namespace {

// Saving and loading both walk this list by index, so `points[3]` is `currentHealth` in both
// directions. A field added here is carried with no other change than the count: too small a count
// does not compile, and too large a one leaves null member pointers at the end.
constexpr std::array<int Health::*, 9> kCarriedPoints{
    &Health::startingHealth,   &Health::startingDashCount, &Health::startingSuper,
    &Health::currentHealth,    &Health::currentDashCount,  &Health::currentSuper,
    &Health::currentArmorLife, &Health::startingArmorLife, &Health::moneyBonus};

/// As it is made, it holds the tallies of a fresh run.
struct Snapshot {
    // Tells a saved snapshot from an empty one, since zeros in `points` could be either.
    bool taken = false;
    std::array<int, kCarriedPoints.size()> points{};
    int score = 0;
    int rescuedRabbits = 0;
    bool playerHit = false;
    bool npcHit = false;
    bool revived = false;
    std::vector<CollectibleType> perks;
};

}  // namespace

void Checkpoint::SaveHealthState(const Health& health) {
    const LevelManager::Shared& run = LevelManager::Statics();
    // Built from nothing each time, so perks from an earlier save do not pile up in the new one.
    Snapshot snapshot{.taken = true,
                      .score = ScoreManager::Statics().score,
                      .rescuedRabbits = run.rescuedCages,
                      .playerHit = run.playerHit,
                      .npcHit = run.npcHit,
                      .revived = run.revived};
    for (std::size_t i = 0; i < kCarriedPoints.size(); ++i) snapshot.points[i] = health.*kCarriedPoints[i];
    // Perks are carried by type alone; null entries and perks already started are left behind.
    for (const Ref<Perk>& perk : health.collectedPerks)
        if (perk && !perk->started) snapshot.perks.push_back(perk->collectibleType);
    PerEngine<Snapshot>() = snapshot;
}

void Checkpoint::LoadHealthState(Health& health) {
    const Snapshot& snapshot = PerEngine<Snapshot>();
    LevelManager::Shared& run = LevelManager::Statics();
    // The tallies are written before `taken` is tested, because an empty snapshot's zeros and
    // falses are what a fresh run needs.
    ScoreManager::Statics().score = snapshot.score;
    run.rescuedCages = snapshot.rescuedRabbits;
    run.playerHit = snapshot.playerHit;
    run.npcHit = snapshot.npcHit;
    run.revived = snapshot.revived;
    if (!snapshot.taken) {
        // Of the carried points only `moneyBonus` is set for a fresh run; the others keep the
        // values `health` came with.
        health.moneyBonus = 1;
        PlayerInventory::Statics() = {};
        return;
    }
    for (std::size_t i = 0; i < kCarriedPoints.size(); ++i) health.*kCarriedPoints[i] = snapshot.points[i];
    // The snapshot is read and not emptied, so loading twice restores the same state until `Reset`
    // or another save.
    health.perksToRestore = snapshot.perks;
}

void Checkpoint::Reset() { PerEngine<Snapshot>() = {}; }

}  // namespace Tavrisk
