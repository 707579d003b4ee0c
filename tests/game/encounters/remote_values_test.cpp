/*
 * Lets the master send extreme values through the ordinary remote call and the streamed health
 * fields, then looks at the guest to see which were taken over. Each table mixes refused values
 * with honest ones, so a guest that ignored everything would fail as well. Both tests switch peers
 * within a round, since sending happens on the master and checking on the guest.
 */
#include "engine/net/net_view.h"
#include "game/encounters/enemy_health.h"
#include "game/encounters/spawners/enemy_spawner.h"
#include "support/room_test.h"

namespace Tavrisk {
namespace {

/// The master of a room of two sends what no honest game sends; the guest must not act on it.
class RemoteEncounterValues : public RoomTest {
protected:
    static constexpr int kMaster = 0;
    static constexpr int kGuest = 1;

    // A spawn count of 0 keeps the chute from making boxes itself, so any box the guest has came
    // from a call in the test. The barrel's starting values, 5 health and 3 armour, are the upper
    // limits for the streamed points.
    RemoteEncounterValues() {
        Define("templates", R"({"box": {},
            "barrel": {"NetView": {}, "EnemyHealth": {"startingHealth": 5, "hasArmor": true, "startingArmorLife": 3}}})");
        Define("scenes", R"({"Depot": {"children": {"Chute": {"NetView": {"viewId": 0},
                             "EnemySpawner": {"enemy": "box", "spawnCount": 0}}}}})");
        OpenRoom(2);
        Open("Depot");
    }
};

TEST_F(RemoteEncounterValues, ASpawnOutsideTheWorldOrTurnedByNothingIsNotCopied) {
    struct Case {
        const char* name;
        Vec3 position;
        Quat rotation;
        bool copied;
    };
    const Case cases[] = {
        {"far past the world", {0, 0, 1e9f}, kIdentity, false},
        {"below everything", {0, -1e6f, 0}, kIdentity, false},
        {"turned by nothing", {1, 0, 1}, Quat{0, 0, 0, 0}, false},
        {"on the floor", {1, 0, 1}, kIdentity, true},
    };
    // Goes up for refused spawns too, so every case looks for a name of its own; the accepted
    // fourth one is box_Chute_4.
    int number = 0;
    for (const Case& spawn : cases) {
        On(kMaster);
        FindObject("Chute")->Get<EnemySpawner>()->SendToOthers<&EnemySpawner::RPCSpawn>(spawn.position, spawn.rotation,
                                                                                        ++number);
        Step(2);
        On(kGuest);
        EXPECT_EQ(FindObject(fmt::format("Chute/box_Chute_{}", number)) != nullptr, spawn.copied) << spawn.name;
    }
}

TEST_F(RemoteEncounterValues, StreamedPointsAboveTheStartKeepTheLastGoodOnes) {
    const int id = On(kMaster).Instantiate("barrel", kZero)->Get<NetView>()->Id();
    Step(2);
    struct Case {
        float health;
        float armor;
        float seenHealth;
        float seenArmor;
    };
    // The rows build on each other: the second and third expect the 4 and 2 left by the first. In
    // the third, 3 health would be acceptable alone, but the armour of 40 is not, and the pair is
    // refused as a whole. There is no lower limit, as the last row shows.
    const Case cases[] = {
        {4, 2, 4, 2},     // honest
        {1e9f, 2, 4, 2},  // more health than it started with
        {3, 40, 4, 2},    // more armour than it started with
        {-2, 0, -2, 0},   // a hit that took it below zero
    };
    for (const Case& points : cases) {
        On(kMaster);
        const Ref<EnemyHealth> owner = CopyOn<EnemyHealth>(kMaster, id);
        owner->currentHealth = points.health;
        owner->currentArmorLife = points.armor;
        // Gives the changed values time to be streamed to the guest.
        Wait(0.2f);
        const Ref<EnemyHealth> copy = CopyOn<EnemyHealth>(kGuest, id);
        EXPECT_EQ(copy->currentHealth, points.seenHealth) << points.health << " " << points.armor;
        EXPECT_EQ(copy->currentArmorLife, points.seenArmor) << points.health << " " << points.armor;
    }
}

}  // namespace
}  // namespace Tavrisk
