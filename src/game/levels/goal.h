#pragma once

#include <string>

namespace Tavrisk {

enum class GOAL_ID {
    COMPLETE_LEVEL,
    TAKE_NO_DAMAGE,
    LESS_THAN_3_MIN,
    LESS_THAN_5_MIN,
    NO_GUN,
    NO_SWORD,
    COLLECT_100_COINS,
    COLLECT_200_COINS,
    SAVE_3_RABBITS,
    KILL_BOSS,
    MAKE_CRAZY_COMBO,
    USE_SUPER_ATTACK,
    DONT_DIE,
    KILL_ALL_ENEMIES,
    PROTECTOR,
    USE_GUN_SWORD,
    KILL_100_SPIDERS,
    DESTROY_20_BOMBS,
};

/// One objective of a level; once reached it is a star for good.
struct Goal {
    GOAL_ID id = GOAL_ID::COMPLETE_LEVEL;
    bool completed = false;

    /// Its text in the selected language; empty for the kinds that no level uses.
    std::string GetName() const;
    /// Whether the current run meets it at this moment.
    bool IsAchieved() const;
};

}  // namespace Tavrisk
