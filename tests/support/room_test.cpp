#include "support/room_test.h"

#include <cmath>

#include "engine/net/protocol.h"

namespace Tavrisk {

RoomTest::RoomTest() {
    On(0).connector = [this] { return server.Connect(); };
}

void RoomTest::OpenRoom(int count) {
    while (PeerCount() < count) AddPeer();
    for (int peer = 0; peer < count; ++peer) Join(peer);
    EXPECT_TRUE(WaitUntil([&] { return On(0).PlayerCount() == count; }));
    Step();
}

int RoomTest::AddPeer(Device device) {
    device.seed += static_cast<std::uint64_t>(PeerCount());
    others.push_back(std::make_unique<Engine>(content, std::move(device)));
    errors.Watch(*others.back());
    Network::Current().connector = [this] { return server.Connect(); };
    return PeerCount() - 1;
}

void RoomTest::Join(int peer) {
    Network& network = On(peer);
    network.SetOfflineMode(false);
    if (!network.connector) network.connector = [this] { return server.Connect(); };
    network.syncScenes = true;
    network.Connect();
    ASSERT_TRUE(WaitUntil([&] { return network.IsConnected(); }));
    network.JoinRandomRoom();
    // A room can only be made once the join has failed.
    ASSERT_TRUE(WaitUntil([&] {
        network.CreateRoom(Net::kMaxRoomPlayers);
        return network.InRoom();
    }));
}

void RoomTest::Quit(int peer) {
    On(peer);
    Slot(peer).reset();
}

Network& RoomTest::On(int peer) {
    Slot(peer)->MakeCurrent();
    return Network::Current();
}

void RoomTest::Step(int frames) {
    Engine* selected = Engine::HasCurrent() ? &Engine::Current() : nullptr;
    for (int frame = 0; frame < frames; ++frame) {
        for (int peer = 0; peer < PeerCount(); ++peer) {
            if (Slot(peer)) Slot(peer)->Step();
        }
    }
    if (selected) selected->MakeCurrent();
}

void RoomTest::Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / Engine::kFrameTime))); }

bool RoomTest::WaitUntil(const std::function<bool()>& done, float seconds) {
    for (float waited = 0; !done(); waited += Engine::kFrameTime) {
        if (waited >= seconds) return false;
        Step();
    }
    return true;
}

void RoomTest::Open(const std::string& scene) {
    std::vector<int> members;
    for (int peer = PeerCount() - 1; peer >= 0; --peer) {
        if (Slot(peer) && On(peer).InRoom()) members.push_back(peer);
    }
    for (const int peer : members) {
        if (On(peer).IsMasterClient()) On(peer).LoadScene(scene);
    }
    Step();
    for (const int peer : members) EXPECT_TRUE(WaitUntil([&] { return Slot(peer)->SceneName() == scene; }));
    Step(2);
}

std::unique_ptr<Engine>& RoomTest::Slot(int peer) {
    return peer == 0 ? engine : others.at(static_cast<std::size_t>(peer) - 1);
}

}  // namespace Tavrisk
