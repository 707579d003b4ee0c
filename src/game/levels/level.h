#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "game/levels/goal.h"
#include "game/levels/level_id.h"

namespace Tavrisk {

/// One story level of the catalogue, with the player's progress in it.
struct Level {
    /// Every level is open from the start; only `comingSoon` bars one. Saves still carry the flag.
    static constexpr bool locked = false;
    LevelId id;
    bool completed = false;
    /// The first is always `COMPLETE_LEVEL`.
    std::array<Goal, 3> goals;
    /// Its first part scene.
    std::string sceneName;
    bool comingSoon = false;
    /// Its entry in the string table "LevelNames"; empty for a placeholder.
    std::string name;
    bool canPlayerRevive = true;

    int StarCount() const;
};

/// One world of the catalogue and its levels.
struct World {
    static constexpr bool locked = false;
    int id = 0;
    /// Shown as it stands, in every language.
    std::string name;
    bool comingSoon = false;
    /// Tints the world's level buttons.
    Color color;
    std::map<LevelId, std::shared_ptr<Level>> levels;

    /// The stars won, in whole percent; coming-soon levels count as stars still to win.
    int GetCompletion() const;
};

/// The worlds of content/campaign/, by id, without any progress.
std::map<int, World> ReadWorlds();

}  // namespace Tavrisk
