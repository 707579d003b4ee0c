#include <enet/enet.h>

#include <thread>

#include "engine/net/protocol.h"
#include "game_process.h"
#include "support/raw_http.h"

namespace Tavrisk {
namespace {

/// Loopback addresses of their own, such as 127.0.2.1, each with a swarm of idle room connections that open a room
/// apiece and then sit in it, letting nobody in.
class RoomHogs {
public:
    struct Tally {
        int connected = 0;
        int rooms = 0;
        int refused = 0;
    };

    RoomHogs(int port, int addresses, int connectionsEach) : tallies(addresses) {
        if (enet_initialize() != 0) throw std::runtime_error("ENet does not start");
        for (int address = 0; address < addresses; ++address) {
            ENetAddress from{};
            enet_address_set_host_ip(&from, fmt::format("127.0.2.{}", 1 + address).c_str());
            ENetHost* host = enet_host_create(&from, connectionsEach, 1, 0, 0);
            if (!host) throw std::runtime_error("no ENet host");
            ENetAddress server{};
            enet_address_set_host_ip(&server, "127.0.0.1");
            server.port = static_cast<enet_uint16>(port);
            for (int i = 0; i < connectionsEach; ++i) enet_host_connect(host, &server, 1, Net::kProtocolVersion);
            hosts.push_back(host);
        }
        thread = std::thread([this] {
            while (!stopping) Serve();
        });
    }
    RoomHogs(const RoomHogs&) = delete;
    RoomHogs& operator=(const RoomHogs&) = delete;
    ~RoomHogs() {
        stopping = true;
        thread.join();
        for (ENetHost* host : hosts) enet_host_destroy(host);
    }

    std::vector<Tally> Count() const {
        const std::scoped_lock lock(mutex);
        return tallies;
    }

    /// Once every address has heard back about each room it asked for, and no more answers come.
    bool AwaitAnswers() {
        int heard = -1;
        int stillFor = 0;
        return PollUntil([&] { return stillFor > 1500; },
                         [&] {
                             int now = 0;
                             for (const Tally& tally : Count()) now += tally.connected + tally.rooms + tally.refused;
                             stillFor = now == heard ? stillFor + 1 : 0;
                             heard = now;
                         },
                         20);
    }

private:
    void Serve() {
        for (std::size_t i = 0; i < hosts.size(); ++i) {
            ENetEvent event;
            while (enet_host_service(hosts[i], &event, 0) > 0) {
                if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
                const std::optional<Net::Message> message = Net::Decode({event.packet->data, event.packet->dataLength});
                enet_packet_destroy(event.packet);
                if (!message) continue;
                const std::scoped_lock lock(mutex);
                if (std::holds_alternative<Net::Welcome>(*message)) {
                    ++tallies[i].connected;
                    const Net::Bytes open = Net::Encode(Net::CreateRoom{"1", "Hog", 1});
                    enet_peer_send(event.peer, 0,
                                   enet_packet_create(open.data(), open.size(), ENET_PACKET_FLAG_RELIABLE));
                } else if (std::holds_alternative<Net::Joined>(*message)) {
                    ++tallies[i].rooms;
                } else if (std::holds_alternative<Net::JoinFailed>(*message)) {
                    ++tallies[i].refused;
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    std::vector<ENetHost*> hosts;
    std::vector<Tally> tallies;
    mutable std::mutex mutex;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

TEST(CrowdedServer, FourAddressesWithAThousandIdleConnectionsCannotKeepAGameOutOfARoom) {
    constexpr int kAddresses = 4;
    ServerProcess server;
    RoomHogs hogs(server.Port(), kAddresses, 250);
    ASSERT_TRUE(hogs.AwaitAnswers());
    int rooms = 0;
    for (const RoomHogs::Tally& tally : hogs.Count()) {
        fmt::print("An address had {} connections and {} rooms; {} more rooms were refused\n", tally.connected,
                   tally.rooms, tally.refused);
        EXPECT_GT(tally.rooms, 0) << "the hogs did not reach the server";
        rooms += tally.rooms;
    }

    GameProcess game(server);
    game.Run("wait 1.5\ntap Online\nuntil scene Launcher\nwait 0.7\ntap Name\ntype Wren");
    game.Run("tap Play\nuntil scene WaitingRoom");
    EXPECT_NE(game.Log().find("This client is in a room"), std::string::npos) << game.Log();
    EXPECT_EQ(game.Log().find("cannot open another room"), std::string::npos);
    int stillHeld = 0;
    for (const RoomHogs::Tally& tally : hogs.Count()) stillHeld += tally.rooms;
    EXPECT_EQ(stillHeld, rooms) << "the hogs must hold their rooms all along";
}

void FillInAccount(GameProcess& game, const std::string& password) {
    game.Run("wait 1.5\ntap OpenAccount\nwait 0.5\ntap Email\ntype wren@example.org");
    game.Run("tap Password\ntype " + password + "\nexpect LogIn Button.interactable true");
}

TEST(CrowdedServer, TheOwnerLogsInWithinSecondsWhileTwoHundredAddressesGuessAtAccountsThatDoNotExist) {
    constexpr int kAddresses = 200;
    constexpr int kConnectionsEach = 4;
    ServerProcess server;
    GameProcess first(server);
    FillInAccount(first, "hazelnut");
    first.Run("tap Username\ntype Wren\ntap Register\nuntil LoggedIn active true");
    first.Quit();
    GameProcess device(server);
    FillInAccount(device, "hazelnut");

    // Below the 30 failures that close an address, and on accounts of their own, so that no limit holds them back.
    const LoginFlood flood(server.Port(), kAddresses, kConnectionsEach, 12);
    ASSERT_TRUE(PollUntil([&] { return flood.Count().sent >= kAddresses * kConnectionsEach; }, [] {}));
    std::this_thread::sleep_for(std::chrono::seconds(1));

    const auto asked = std::chrono::steady_clock::now();
    device.Run("tap LogIn\nuntil @static CloudSaveController.connected true");
    const std::chrono::duration<double> loggedIn = std::chrono::steady_clock::now() - asked;
    device.Run("until @static CloudSaveController.alreadyLoaded true");
    const std::chrono::duration<double> loaded = std::chrono::steady_clock::now() - asked;
    const LoginFlood::Tally tally = flood.Count();
    fmt::print(
        "With {} addresses x {} connections guessing, the owner's game logged in within {:.2f} s and had its data "
        "within {:.2f} s; the flood had sent {} guesses, {} answered (wrong password), {} refused as too often, the "
        "slowest answered after {:.1f} s\n",
        kAddresses, kConnectionsEach, loggedIn.count(), loaded.count(), tally.sent, tally.refused, tally.tooOften,
        tally.slowest);
    EXPECT_LT(loggedIn.count(), 3.0);
    EXPECT_LT(loaded.count(), 3.0);
    EXPECT_EQ(tally.tooOften, 0) << "the flood must stay under the limits of an address";
    EXPECT_GT(tally.sent - tally.refused, kAddresses) << "the flood must still be waiting for the hashes";
}

}  // namespace
}  // namespace Tavrisk
