/*
 * Supplies a small level, offline and online, in which HUD and perk tests can run without a full
 * character. The constructor only defines templates and scenes; a test then calls OpenLevel for
 * the offline level, or opens a room itself and loads "BareOnline".
 */
#pragma once

#include "engine/input/touch_driver.h"
#include "engine/ui/graphics.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/core/hud_manager.h"
#include "support/character_levels.h"
#include "support/room_test.h"

namespace Tavrisk {

/// The shipped level systems and HUD around a fighter that has only health and perks.
class BareLevelTest : public RoomTest {
protected:
    BareLevelTest() {
        // Quitting is wired to open the empty "Outside" scene, so a test can tell from the scene
        // name that the player has left.
        Define("templates", R"({"bare_fighter": {"tag": "Player", "NetView": {}, "CapsuleCollider": {},
            "Health": {"isPlayer": true}, "LifePerk": {"image": "heart"}, "ShieldPerk": {"image": "shield"},
            "SpeedPerk": {"image": "flash"}},
            "bare_level": {"children": {
                "Camera": {"position": [0, 0, -20], "Camera": {}},
                "PlayerStart": {"position": [1, 0, 2], "rotation": [0, 90, 0]},
                "Systems": {"extends": "level_systems", "with": {"player": "bare_fighter",
                            "onQuit": [["tag:LevelManager", "LevelManager.OpenScene", "Outside"]]}}}}})");
        Define("scenes", R"({
            "Bare": {"extends": "bare_level"},
            "BareOnline": {"extends": "bare_level", "children": {
                "First": {"position": [5, 0, 0]},
                "Systems": {"children": {"GameManager": {"GameManager": {"onlineMode": true, "spawnPointsOnline": ["/First"]}}}}}},
            "Outside": {}})");
    }

    // May be called again within a test to start afresh. The references are looked up after the
    // first frame and turn empty when their scene is unloaded, as on a retry.
    void OpenLevel() {
        On(0).EnterOfflineRoom();
        TakeCharacterLevels();
        EngineTest::Open("Bare");
        Step();
        player = GameManager::LocalPlayerHealth();
        hud = HUDManager::Find();
    }
    void Tap(const Object& element) { EXPECT_TRUE(TouchDriver(*engine).Tap(element)) << element.Path(); }
    // The path must lead to an existing object, since the result is dereferenced unchecked.
    void Tap(std::string_view path) { Tap(*FindObject(path)); }

    Ref<Health> player;
    Ref<HUDManager> hud;
};

}  // namespace Tavrisk
