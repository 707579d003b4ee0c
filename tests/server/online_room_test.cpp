/*
 * Runs peers against a real server process over UDP. Arrive connects a peer and brings it into a
 * room, and Eventually steps the peers until a condition holds, so results that cross the network
 * are polled for rather than expected at once. The disconnect causes of all peers made by Arrive
 * gather in one vector, which the tests read to tell a lost connection from a quiet one. The last
 * test needs no server and checks how addresses are parsed.
 */
#include <csignal>

#include "engine/net/enet_transport.h"
#include "engine/net/protocol.h"
#include "support/room_test.h"
#include "support/server_process.h"

namespace Tavrisk {
namespace {

/// Engines that meet on the real server, over UDP.
class OnlineRoom : public RoomTest {
protected:
    OnlineRoom() {
        Define("templates", R"({"marker": {"NetView": {}, "NetTransform": {}}})");
        Define("scenes", R"({"Yard": {"children": {}}})");
    }

    bool Eventually(const std::function<bool()>& done) {
        return PollUntil(done, [this] { Step(); });
    }

    /// A new peer that has entered an open room, or made one.
    int Arrive(const std::string& address) {
        const int peer = AddPeer({.server = address});
        Network& network = On(peer);
        network.connector = nullptr;
        network.syncScenes = true;
        // A first peer finds no room, so its join fails and it makes one for four. A fifth peer
        // takes the same path because that room is full.
        network.connectedToMaster.Add(nullptr, [&network] { network.JoinRandomRoom(); });
        network.joinRandomFailed.Add(nullptr, [&network](int, const std::string&) { network.CreateRoom(4); });
        network.disconnected.Add(nullptr, [this](DisconnectCause cause) { causes.push_back(cause); });
        network.Connect();
        // A disconnect ends the wait too, so a failed connection shows up in `causes` instead of
        // using up the whole poll.
        EXPECT_TRUE(Eventually([&] { return network.InRoom() || !causes.empty(); }));
        return peer;
    }
    int Arrive() { return Arrive(process.Address()); }

    /// Whether an object that one peer makes and moves is seen to move on another.
    bool MovesAreSeen(int owner, int watcher) {
        const Ref<Object> marker = On(owner).Instantiate("marker", kZero);
        const int id = marker->Get<NetView>()->Id();
        // The marker starts at kZero, so a copy that exists on the watcher but never got the move
        // does not pass.
        marker->SetPosition({3, 0, 0});
        return Eventually([&] {
            const Ref<NetView> copy = On(watcher).FindView(id);
            return copy && Near(copy->Position(), {3, 0, 0});
        });
    }

    ServerProcess process;
    std::vector<DisconnectCause> causes;
};

TEST_F(OnlineRoom, FourShareASceneAFifthGetsANewRoomAndPlayGoesOnWithoutTheMaster) {
    const int master = Arrive(fmt::format("localhost:{}", process.Port()));
    On(master).LoadScene("Yard");
    const int second = Arrive();
    Arrive();
    const int fourth = Arrive();
    const int fifth = Arrive();
    EXPECT_EQ(On(fourth).PlayerCount(), 4);
    EXPECT_EQ(On(fifth).PlayerCount(), 1);
    EXPECT_TRUE(MovesAreSeen(master, fourth));
    EXPECT_EQ(Engine::Current().SceneName(), "Yard");

    // The fifth peer sits in a room of its own, so the first room goes from four players to three
    // and one of those must take over as master.
    Quit(master);
    EXPECT_TRUE(Eventually([&] { return On(second).IsMasterClient() && On(fourth).PlayerCount() == 3; }));
    EXPECT_TRUE(MovesAreSeen(fourth, second));
    EXPECT_TRUE(causes.empty());
}

TEST_F(OnlineRoom, APeerThatKeepsSendingGarbageIsDroppedAndTheOthersPlayOn) {
    const int first = Arrive();
    const int second = Arrive();
    // A bare connection without a Network on top can send bytes that the normal client would never
    // produce.
    const auto intruder = Net::ConnectOverEnet(ServerAddress::Parse(process.Address()).value());
    ASSERT_TRUE(Eventually([&] { return intruder->Receive().has_value(); }));
    intruder->Send(Net::Encode(Net::JoinRandom{}));

    EXPECT_TRUE(Eventually([&] {
        // Each poll sends 50 messages of 1 to 50 bytes, each filled with its own index, until the
        // server drops the connection.
        for (std::uint8_t i = 0; i < 50; ++i) intruder->Send(Net::Bytes(i + 1, i));
        intruder->Flush();
        while (intruder->Receive()) continue;
        return intruder->IsLost();
    }));
    EXPECT_TRUE(MovesAreSeen(first, second));
    EXPECT_TRUE(Eventually([&] { return On(first).PlayerCount() == 2; }));
    EXPECT_LE(std::ranges::count(process.Output(), '\n'), 3) << "garbage must not fill the log";
}

TEST_F(OnlineRoom, AServerThatStopsOrIsDownIsReportedAndSinglePlayStillWorks) {
    const int peer = Arrive();
    EXPECT_EQ(process.Stop(SIGTERM), 0);
    ASSERT_TRUE(Eventually([&] { return causes.size() == 1; }));
    // The server is already stopped here, so this attempt must add a second cause, different from
    // the first.
    On(peer).Connect();
    ASSERT_TRUE(Eventually([&] { return causes.size() == 2; }));
    EXPECT_EQ(causes, (std::vector{DisconnectCause::ConnectionLost, DisconnectCause::ServerUnreachable}));

    On(peer).EnterOfflineRoom();
    EXPECT_TRUE(On(peer).InRoom());
}

TEST(ServerAddresses, AreAHostWithAnOptionalPortAndKnowLoopback) {
    EXPECT_EQ(ServerAddress::Parse("play.example.org").value().port, ServerAddress::kDefaultPort);
    // Ports 0 and 65536 lie just outside the valid range, and "1x" has a valid number followed by
    // a stray letter.
    for (const char* bad : {"", ":1", "host:", "host:0", "host:65536", "host:1x", "user@host", "host/path"}) {
        EXPECT_FALSE(ServerAddress::Parse(bad)) << bad;
    }
    for (const char* near : {"localhost", "127.8.0.1"}) EXPECT_TRUE(ServerAddress{near}.IsLoopback()) << near;
    for (const char* far : {"127.0.0.1.example.org", "10.0.0.1"}) EXPECT_FALSE(ServerAddress{far}.IsLoopback()) << far;
}

}  // namespace
}  // namespace Tavrisk
