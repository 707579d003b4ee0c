/*
 * Checks the shipped campaign in two ways. The survey walks each playable level's definitions from
 * scene to scene and compares what it finds across levels, without playing them. The arena test
 * plays: for each world it equips and boots the first level, lets the pilot walk until a battle
 * shuts the fighter in, then leaves the fighter standing to see that the arena can be lost.
 */
#include "playtest/campaign.h"

#include <gtest/gtest.h>

#include "game/core/flow/intro_loading_manager.h"
#include "game/core/health.h"
#include "game/levels/battles/battle_manager.h"
#include "game/levels/level_manager.h"
#include "playtest/autopilot/pilot.h"
#include "playtest/autopilot/shopping.h"

namespace Tavrisk {
namespace {

/// Every component of that name in an object's definition and in those of its children.
void Collect(const Value& object, std::string_view component, std::vector<const Value*>& found) {
    // The pointers lead into the definition itself, so that must outlive `found`. An object's own
    // component comes before those of its children.
    if (const Value* own = object.Find(component)) found.push_back(own);
    if (!object.Find("children")) return;
    for (const auto& [name, child] : object["children"].Entries()) Collect(child, component, found);
}

/// What a level holds, from its first scene through every checkpoint.
struct Survey {
    explicit Survey(const Level& level) : code(level.id.Code()) { Visit(level.sceneName); }

    std::string code;
    std::vector<std::string> scenes;
    std::vector<std::string> missingScenes;
    std::vector<std::string> rooms;
    std::vector<const Value*> cages;
    std::vector<const Value*> posters;

private:
    void Visit(const std::string& scene) {
        const Content& content = Content::Shipped();
        // `scenes` doubles as the list of visited scenes. A scene is entered there before its
        // checkpoints are followed, so a checkpoint that leads back ends here instead of recursing
        // for ever.
        if (scene == "LevelComplete" || std::ranges::count(scenes, scene) > 0) return;
        // Recorded rather than reported, so the test can name the missing scenes together with the
        // level's code.
        if (!content.HasScene(scene)) return missingScenes.push_back(scene);
        scenes.push_back(scene);
        if (content.Has("levels", scene)) {
            for (const Value& room : content.Definition("levels", scene)["rooms"].Items())
                rooms.push_back(room["room"].Text());
        }
        const Value& definition = content.SceneDefinition(scene);
        Collect(definition, "Cage", cages);
        Collect(definition, "Poster", posters);
        std::vector<const Value*> checkpoints;
        Collect(definition, "Checkpoint", checkpoints);
        for (const Value* checkpoint : checkpoints) Visit((*checkpoint)["targetScene"].Text());
    }
};

TEST(Campaign, EveryLevelIsWholeAndUnlikeTheOthers) {
    const std::vector<LevelId> playable = PlayableLevels();
    ASSERT_EQ(playable.size(), 70u);
    // Created before the level list is built and kept to the end of the test, although nothing
    // below calls it.
    const Playthrough game({});
    LevelManager::InitLevels();
    std::map<std::string, std::string> levelOfScene;
    std::map<std::vector<std::string>, std::string> levelOfRooms;
    for (const LevelId id : playable) {
        const Level& level = *LevelManager::FindLevel(id);
        const Survey survey(level);
        SCOPED_TRACE("level " + survey.code);
        EXPECT_EQ(survey.missingScenes, std::vector<std::string>());
        if (std::ranges::count(level.goals, GOAL_ID::SAVE_3_RABBITS, &Goal::id) > 0) EXPECT_EQ(survey.cages.size(), 3u);
        // A poster is saved under its level's id, so a second one would share it.
        EXPECT_LE(survey.posters.size(), 1u);
        for (const std::string& scene : survey.scenes)
            EXPECT_EQ(levelOfScene.emplace(scene, survey.code).first->second, survey.code) << "shares " << scene;
        // The key is the whole list in order, so levels may share rooms but not the same sequence.
        // Two levels without rooms would clash as well.
        EXPECT_EQ(levelOfRooms.emplace(survey.rooms, survey.code).first->second, survey.code) << "has the same rooms";
    }
}

/// A battle with walls is under way; an ambush has none.
bool IsShutIn() {
    // The progress flag is shared by all battles, so the walls decide which of them holds the
    // fighter. The emptiness check must precede back().
    return std::ranges::any_of(FindAll<BattleManager>(), [](const Ref<BattleManager>& battle) {
        return BattleManager::Statics().battleInProgress && !battle->walls.empty() && battle->walls.back()->IsActive();
    });
}

class FirstArena : public testing::TestWithParam<int> {};

TEST_P(FirstArena, IsLostByAFighterThatStandsStill) {
    constexpr float kLongestWalk = 180;
    constexpr float kLongestStand = 120;
    const LevelId first = LevelId::FromCode(fmt::format("{}-1", GetParam()));
    Playthrough game({});
    EquipForLevel(first);
    game.Restart();
    game.Wait(1);
    LevelManager::SetCurrentLevel(first);
    LevelManager::ResetLevelInfo();
    IntroLoadingManager::BootInto(LevelManager::FindLevel(first)->sceneName);
    // The pilot is a temporary and ends with this statement, so from here on nothing steers the
    // fighter.
    Pilot(game).PlayUntil(IsShutIn, kLongestWalk);

    const Ref<Health> fighter = Pilot::Fighter();
    ASSERT_TRUE(fighter->IsAlive());
    // This also ends if the walls open with the fighter still alive, so the next check has to tell
    // a lost battle from a finished one.
    EXPECT_TRUE(game.WaitUntil([&] { return !fighter->IsAlive() || !IsShutIn(); }, kLongestStand));
    EXPECT_FALSE(fighter->IsAlive());
    EXPECT_EQ(game.Errors(), 0);
}

// Names each case after its world number, so one can be run by itself.
INSTANTIATE_TEST_SUITE_P(Worlds, FirstArena, testing::Values(1, 2, 3, 4), testing::PrintToStringParamName());

}  // namespace
}  // namespace Tavrisk
