/*
 * Turns the campaign content into the catalogue of worlds and levels, and counts the stars won in
 * it. `ReadWorlds` loads each world entry, `MakeWorld` numbers its levels by their order in the
 * list, and `MakeLevel` fills in one level. Saved progress is not read here; the caller adds it to
 * the levels afterwards.
 */
#include "game/levels/level.h"

#include <algorithm>

#include "engine/content/content.h"

namespace Tavrisk {
namespace {

constexpr const char* kCampaignFolder = "campaign";

/// A level as content writes it; its place in the list gives its number.
struct LevelEntry {
    std::string scene;
    /// The second and third goal.
    std::array<GOAL_ID, 2> goals{GOAL_ID::SAVE_3_RABBITS, GOAL_ID::TAKE_NO_DAMAGE};
    bool comingSoon = false;
    bool named = true;
    bool canPlayerRevive = true;

    static void Describe(Type<LevelEntry>& type) {
        using T = LevelEntry;
        type.Fields<&T::scene, &T::goals, &T::comingSoon, &T::named, &T::canPlayerRevive>();
    }
};

/// A world as content writes it.
struct WorldEntry {
    int id = 0;
    std::string name;
    Color color;
    bool comingSoon = false;
    std::vector<LevelEntry> levels;

    static void Describe(Type<WorldEntry>& type) {
        using T = WorldEntry;
        type.Fields<&T::id, &T::name, &T::color, &T::comingSoon, &T::levels>();
    }
};

const RegisterAsset<WorldEntry> campaign(kCampaignFolder);

std::shared_ptr<Level> MakeLevel(const LevelEntry& entry, int world, int number) {
    auto level = std::make_shared<Level>();
    level->id = LevelId::Of(world, number);
    // Content chooses only the second and third goal; the first is fixed.
    level->goals = {Goal{GOAL_ID::COMPLETE_LEVEL}, Goal{entry.goals[0]}, Goal{entry.goals[1]}};
    level->sceneName = entry.scene;
    level->comingSoon = entry.comingSoon;
    level->canPlayerRevive = entry.canPlayerRevive;
    // The twelfth level of world 2 gets the key "LEVEL_2_12".
    if (entry.named) level->name = fmt::format("LEVEL_{}_{}", world, number);
    return level;
}

World MakeWorld(const WorldEntry& entry) {
    World world{.id = entry.id, .name = entry.name, .comingSoon = entry.comingSoon, .color = entry.color, .levels = {}};
    int number = 0;
    for (const LevelEntry& levelEntry : entry.levels) {
        // Counted up before use, so the first entry is number 1. Inserting or moving an entry
        // changes the ids of the levels after it, and saves know levels by id.
        const std::shared_ptr<Level> level = MakeLevel(levelEntry, entry.id, ++number);
        world.levels[level->id] = level;
    }
    return world;
}

}  // namespace

int Level::StarCount() const { return static_cast<int>(std::ranges::count_if(goals, &Goal::completed)); }

int World::GetCompletion() const {
    int stars = 0;
    int possible = 0;
    for (const auto& [levelId, level] : levels) {
        stars += level->StarCount();
        possible += static_cast<int>(level->goals.size());
    }
    // Multiplied before the whole-number division, which rounds down: 7 stars of 60 give 700 / 60
    // = 11. A world without levels gives 0 instead of dividing by zero.
    return possible > 0 ? stars * 100 / possible : 0;
}

std::map<int, World> ReadWorlds() {
    const Content& content = Engine::Current().GetContent();
    std::map<int, World> worlds;
    for (const std::string& name : content.Names(kCampaignFolder)) {
        const auto& entry = content.Load<WorldEntry>(kCampaignFolder, name);
        // If two entries share an id, the one loaded later replaces the other.
        worlds[entry.id] = MakeWorld(entry);
    }
    return worlds;
}

}  // namespace Tavrisk
