/*
 * Holds a loadout as plain ids and levels, and names its fields to the type system; a fresh one
 * has empty ids and zero levels.
 */
#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// The fixed loadout that a level may impose.
struct FakeInventory {
    std::string swordId;
    std::string gunId;
    std::string maskId;
    std::string braceletId;
    std::string superId;
    int healthLevel = 0;
    int dashLevel = 0;
    int speedLevel = 0;
    std::string comboId1;
    std::string comboId2;

    static void Describe(Type<FakeInventory>& type) {
        using T = FakeInventory;
        type.Fields<&T::swordId, &T::gunId, &T::maskId, &T::braceletId, &T::superId>()
            .Fields<&T::healthLevel, &T::dashLevel, &T::speedLevel, &T::comboId1, &T::comboId2>();
    }
};

}  // namespace Tavrisk
