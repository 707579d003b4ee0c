#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// The fixed loadout that a level may impose in place of the player's own.
struct FakeInventory {
    std::string swordId = "default";
    std::string gunId = "default";
    std::string maskId = "default";
    std::string braceletId = "default";
    std::string superId = "default";
    int healthLevel = 3;
    int dashLevel = 2;
    int speedLevel = 1;
    std::string comboId1;
    std::string comboId2;

    /// The loadout of the current level, or null when it imposes none.
    static const FakeInventory* Imposed();

    static void Describe(Type<FakeInventory>& type);
};

}  // namespace Tavrisk
