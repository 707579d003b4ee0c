/*
 * Finds the loadout that the running level imposes, if any, and describes the struct's fields.
 */
#include "game/player_gear/inventory/fake_inventory.h"

#include "game/core/game_manager.h"

namespace Tavrisk {

const FakeInventory* FakeInventory::Imposed() {
    const Ref<GameManager> level = GameManager::Statics().instance;
    // Points into the level's own data, so fetch it afresh instead of keeping it.
    return level && level->overrideInventory ? &level->levelInventory : nullptr;
}

void FakeInventory::Describe(Type<FakeInventory>& type) {
    using T = FakeInventory;
    type.Fields<&T::swordId, &T::gunId, &T::maskId, &T::braceletId, &T::superId, &T::healthLevel, &T::dashLevel,
                &T::speedLevel, &T::comboId1, &T::comboId2>();
}

}  // namespace Tavrisk
