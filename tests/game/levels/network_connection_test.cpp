/*
 * Follows the connection manager through offline and online attempts and checks which reports,
 * scenes and flags come out of each. An offline connect enters a room at once and either tells the
 * roomJoined listeners or, if there are none, opens a scene itself. An online connect only reaches
 * the server and leaves joining to others.
 */
#include "game/core/game_manager.h"
#include "game/levels/network/network_connection_manager.h"
#include "services/analytics.h"
#include "support/room_test.h"

namespace Tavrisk {
namespace {

class NetworkConnection : public RoomTest {
protected:
    Ref<NetworkConnectionManager> NewConnection() {
        return Spawn(R"({"NetworkConnectionManager": {"noUI": true}})")->Get<NetworkConnectionManager>();
    }
    /// Gives a scene that the code opens by name, unless the game ships it.
    void Provide(const std::string& scene) {
        if (!content.HasScene(scene)) Define("scenes", fmt::format(R"({{"{}": {{"children": {{}}}}}})", scene));
    }
};

TEST_F(NetworkConnection, EachConnectReportsTheOfflineRoomOnceAndOnlyTheFirstCopyIsKept) {
    Provide("Yard");
    const auto first = NewConnection();
    int reports = 0;
    first->roomJoined.Add(nullptr, [&] { ++reports; });
    first->Connect(true);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(On(0).IsOfflineMode() && On(0).InRoom());
    EXPECT_EQ(On(0).gameVersion, "v1");

    Open("Yard");
    const auto second = NewConnection();
    // The listener was added to the first copy, so a second report shows that the kept manager is
    // that one. The spawned copy is gone only after the next step.
    NetworkConnectionManager::Kept()->Connect(true);
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(On(0).nickName, "PlayerName0.01666667");
    EXPECT_EQ(engine->RequestedScene(), "");
    Step();
    EXPECT_FALSE(second);
    // The join asked for inside the room is refused, and no report ends it.
    EXPECT_TRUE(first->triesToConnectToRoom);
    On(0).Disconnect();
    EXPECT_FALSE(first->triesToConnectToRoom);

    engine->Quit();
    EXPECT_EQ(PerEngine<Analytics>().Sent("game_closed").size(), 1u);
}

TEST_F(NetworkConnection, WithoutAListenerItOpensThePendingSceneOrTheTutorial) {
    Provide("Yard");
    Provide("Tutorial");
    for (const auto& [pending, opened] : {std::pair{"", "Tutorial"}, {"Yard", "Yard"}}) {
        // Restarting for each row keeps a connection or a requested scene from the row before from
        // deciding the result. An empty nextLevel falls back to Tutorial.
        Restart();
        GameManager::Statics().nextLevel = pending;
        NewConnection()->Connect(true);
        EXPECT_EQ(engine->RequestedScene(), opened);
    }
}

TEST_F(NetworkConnection, OnlineItConnectsButJoinsNothingAndADisconnectionEndsTheAttempt) {
    const auto connection = NewConnection();
    server.SetDown(true);
    connection->Connect(false);
    EXPECT_TRUE(connection->triesToConnectToMaster);
    // The attempt is still open right after Connect; the failure arrives with the next frame and
    // ends it.
    Step();
    EXPECT_FALSE(connection->triesToConnectToMaster);

    server.SetDown(false);
    connection->Connect(false);
    Step(3);
    EXPECT_TRUE(On(0).IsConnected());
    EXPECT_FALSE(On(0).InRoom() || connection->triesToConnectToMaster);

    Join(0);
    // Joining the two names checks at once that no scene was requested and none is open.
    EXPECT_EQ(engine->RequestedScene() + engine->SceneName(), "");
}

TEST_F(NetworkConnection, TheModeSwitcherLeavesTheOfflineRoomForTheLauncher) {
    Provide("Launcher");
    Spawn(R"({"ModeSwitcher": {}})")->Destroy();
    EXPECT_EQ(engine->RequestedScene(), "") << "outside a room nothing is loaded";
    Step();
    On(0).EnterOfflineRoom();
    const auto connection = NewConnection();

    Spawn(R"({"ModeSwitcher": {}})");

    // No frame has run since the switcher was spawned, so the connection is only marked for
    // removal and can still be asked about it.
    EXPECT_TRUE(connection->Self().IsDoomed());
    EXPECT_FALSE(On(0).IsOfflineMode() || On(0).IsConnected());
    EXPECT_EQ(engine->RequestedScene(), "Launcher");
}

}  // namespace
}  // namespace Tavrisk
