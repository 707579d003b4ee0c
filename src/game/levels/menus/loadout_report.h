#pragma once

#include "game/meta/customization_manager.h"
#include "services/analytics.h"

namespace Tavrisk {

/// The id of the equipped item of a kind; empty before the look is loaded.
inline std::string WornId(ItemKind kind) {
    const ItemPtr item = InfoOf(kind).current();
    return item ? item->id : "";
}

/// The analytics parameters that the start and the end of a level share.
inline Analytics::Parameters LoadoutReport(LevelId level) {
    return {{"level_id", level.value},
            {"player_sword", WornId(ItemKind::Sword)},
            {"player_gun", WornId(ItemKind::Gun)},
            {"player_health_upgrades", CustomizationManager::CurHealthLevel()}};
}

}  // namespace Tavrisk
