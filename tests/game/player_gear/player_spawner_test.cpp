#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/player_gear/scripting/player_automator.h"
#include "support/engine_test.h"

namespace Tavrisk {
namespace {

class PlayerSpawnerTest : public EngineTest {
protected:
    PlayerSpawnerTest() {
        Define("templates", R"({"qorn": {"Health": {}}, "slash": {"Health": {}}, "canvas": {"tag": "HUD"}})");
    }
};

TEST_F(PlayerSpawnerTest, MakesTheNamedCharacterOrElseTheFirstAndTheHudInAnyCase) {
    const struct {
        const char* characterName;
        bool disableSpawn;
        const char* made;
    } cases[] = {{"SLASH", false, "slash"}, {"ZASK", false, "qorn"}, {"SLASH", true, nullptr}};
    for (const auto& [characterName, disableSpawn, made] : cases) {
        SCOPED_TRACE(characterName);
        const std::size_t canvases = FindAllWithTag("HUD").size();
        const Ref<Object> spawner = Spawn(fmt::format(R"({{"PlayerSpawner": {{
            "characterTemplates": ["qorn", "slash"], "characterName": "{}", "HUDCanvasTemplate": "canvas",
            "disableSpawn": {}}}}})",
                                                      characterName, disableSpawn),
                                          {.position = Vec3{3, 0, 2}, .rotation = AroundAxis(kUp, 90)});
        Step();
        EXPECT_EQ(FindAllWithTag("HUD").size(), canvases + 1);
        const std::vector<Ref<Object>> children = spawner->Children();
        if (!made) {
            EXPECT_TRUE(children.empty());
            continue;
        }
        ASSERT_EQ(children.size(), 1);
        EXPECT_EQ(children[0]->TemplateName(), made);
        // A local character, which the level's own spawn does not know as its player.
        EXPECT_NE(GameManager::LocalPlayerHealth(), children[0]->Get<Health>());
        EXPECT_TRUE(Near(children[0]->Position(), {3, 0, 2}));
        EXPECT_LT(Angle(children[0]->Rotation(), spawner->Rotation()), 0.1f);
    }
}

}  // namespace
}  // namespace Tavrisk
