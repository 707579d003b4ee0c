#pragma once

#include <string>
#include <vector>

namespace Tavrisk {

using IdList = std::vector<std::string>;

/// What the player owns and wears on one character, as it is saved.
struct CharacterData {
    bool unlocked = false;

    // Worn; always owned items.
    std::string colorId;
    std::string tieColorId;
    std::string clothId;
    std::string swordId;
    std::string gunId;
    std::string maskId;
    std::string braceletId;
    std::string superId;

    int healthUpgradeCount = 0;
    int dashUpgradeCount = 0;
    int speedUpgradeCount = 0;
    int shieldUpgradeCount = 0;

    // Bought or won; "default" items are owned without being listed.
    IdList unlockedColorIds;
    IdList unlockedTieColorIds;
    IdList unlockedClothIds;
    IdList unlockedSwordIds;
    IdList unlockedGunIds;
    IdList unlockedMaskIds;
    IdList unlockedBraceletIds;
    IdList unlockedComboIds;
    IdList unlockedSuperIds;
    /// At most two, in slot order.
    IdList selectedComboIds;
};

bool ContainsId(const IdList& ids, std::string_view id);
/// Appends `id` unless it is there; true when it was not.
bool AddId(IdList& ids, const std::string& id);

}  // namespace Tavrisk
