/*
 * Builds the yard that the fighter tests run in and gives them short ways to act on the fighter. A
 * test calls OpenYard or OpenYardForTwo first, because `player` is null until then and The, Arm
 * and CurrentState rely on it. Opening a yard takes the character levels, loads the scene, steps
 * until the fighter exists and then arms it. Posts placed afterwards report their hits into the
 * shared `hits` list.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/input/touch_driver.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/core/state_machine.h"
#include "game/player_gear/controls/controls_manager.h"
#include "game/player_gear/inventory/player_inventory.h"
#include "support/character_levels.h"
#include "support/room_test.h"

namespace Tavrisk {

/// The shipped fighter at the origin of a bare floor, facing +z, with the first sword and gun.
class FighterFixture : public RoomTest {
protected:
    FighterFixture() {
        // A post has 100 health, enough to survive many strokes and shots, and a heavy agent.
        Define("templates", R"({
            "post": {"tag": "Foe", "layer": "Foe", "NetView": {}, "Health": {"teamId": 2, "startingHealth": 100},
                     "NavAgent": {"radius": 0.55, "weight": 100}, "Body": {"drag": 6},
                     "CapsuleCollider": {"radius": 0.45, "height": 1.6, "center": [0, 0.8, 0]}},
            "drill_yard": {"children": {
                "Camera": {"extends": "level_camera"},
                "Floor": {"extends": "ground", "with": {"size": [30, 30]}},
                "PlayerStart": {},
                "Systems": {"extends": "level_systems", "with": {"player": "fighter"}}}}})");
        // Both scenes share drill_yard. The online one only adds a second start 8 to the side and
        // switches GameManager to online mode.
        Define("scenes", R"({
            "DrillYard": {"extends": "drill_yard"},
            "DrillYardOnline": {"extends": "drill_yard", "children": {
                "Second": {"position": [8, 0, 0]},
                "Systems": {"children": {"GameManager": {"GameManager": {
                    "onlineMode": true, "spawnPointsOnline": ["/PlayerStart", "/Second"]}}}}}}})");
    }

    void OpenYard(int controlMode = 0) {
        On(0).EnterOfflineRoom();
        // Comes before Open, so that the levels are in place when the scene creates the fighter.
        TakeCharacterLevels();
        Open("DrillYard");
        Step(2);
        ControlsManager::SetMode(controlMode);
        player = GameManager::LocalPlayerHealth();
        Arm(*player);
    }
    /// Two peers, each with its fighter; `player` is the first's.
    void OpenYardForTwo() {
        OpenRoom(2);
        // Peer 0 comes last and so is the current one when the scene opens. That makes `player`
        // the fighter of peer 0.
        for (const int peer : {1, 0}) {
            On(peer);
            TakeCharacterLevels();
        }
        Open("DrillYardOnline");
        Step(10);
        player = GameManager::LocalPlayerHealth();
        const int id = player->netId;
        // Weapons are given to the fighter on both peers, since Arm changes just the copy it is
        // handed.
        for (const int peer : {1, 0}) Arm(*CopyOn<Health>(peer, id));
    }
    void Arm(const Health& fighter, const std::string& gun = "gun_default") {
        fighter.inventory->SpawnWeapons(TemplateId("sword_default"), TemplateId(gun), {}, {});
        // Spawning the weapons is not enough: each component that uses the inventory has to load
        // from it again, or it would go on with what it had before.
        fighter.Self().ForEachComponent([](Component& part) {
            if (auto* user = dynamic_cast<InventoryUser*>(&part)) user->LoadFromInventory();
        });
        EngineTest::Step();
    }
    /// An enemy that only stands there; its hits are added to `hits`.
    Ref<Health> Post(Vec3 position, const std::string& kind = "post") {
        const Ref<Health> post = Network::Current().Instantiate(TemplateId(kind), position, kIdentity)->Get<Health>();
        // All posts share one list, in the order the hits land. It is never emptied here, so a
        // test that counts hits more than once clears it itself.
        post->Damaged.Add(post.Pointer(), [this](const Hit& hit) { hits.push_back(hit); });
        Step(2);
        return post;
    }

    template <class T>
    T& The() const {
        // The component must exist on the fighter, as the result is not checked for null.
        return *player->Get<T>();
    }
    std::string CurrentState() const { return player->stateMachine->CurrentStateId(); }

    Ref<Health> player;
    std::vector<Hit> hits;
};

}  // namespace Tavrisk
