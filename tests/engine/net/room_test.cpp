/*
 * Follows rooms through their whole life: joining offline and online, ownership, streaming, a
 * change of master and the loss of the server. Listen turns a peer's network callbacks into lines
 * in the same list that the probes use, so HeardOn shows callbacks in the order they came. Peers
 * are numbered from 0 and players from 1, so a line such as "1 left" speaks of peer 0.
 */
#include "probes.h"

namespace Tavrisk {
namespace {

/// A room whose peers note their callbacks as heard lines.
class Rooms : public ProbeTest {
protected:
    Network& Listen(int peer) {
        Network& network = On(peer);
        // The line goes to the list of whichever engine is current when the callback runs, as
        // Heard looks it up at that moment.
        const auto note = [](std::string line) { NetProbe::Heard().push_back(std::move(line)); };
        network.connectedToMaster.Add(nullptr, [=] { note("connected"); });
        network.disconnected.Add(nullptr, [=](DisconnectCause cause) { note(std::string(EnumName(cause))); });
        network.roomJoined.Add(nullptr, [=] { note("joined"); });
        network.roomLeft.Add(nullptr, [=] { note("left"); });
        network.joinRandomFailed.Add(nullptr, [=](int, const std::string&) { note("no room"); });
        network.playerEntered.Add(nullptr, [=](const NetPlayer& player) { note(player.nickName + " entered"); });
        network.playerLeft.Add(nullptr, [=](const NetPlayer& player) { note(fmt::format("{} left", player.number)); });
        return network;
    }
};

TEST_F(Rooms, OfflineModeAnswersInsideTheCallAndRefusesASecondJoin) {
    Network& network = Listen(0);
    EXPECT_FALSE(network.JoinRandomRoom());

    network.SetOfflineMode(true);
    EXPECT_TRUE(network.JoinRandomRoom());
    // Switching on what is already on announces nothing, so "connected" is expected once. The
    // second join fails because the peer is already in a room.
    network.SetOfflineMode(true);
    EXPECT_FALSE(network.JoinRandomRoom());
    EXPECT_EQ(HeardOn(0), (Lines{"connected", "joined"}));
    EXPECT_EQ(network.PlayerCount(), 1);
    EXPECT_TRUE(network.IsMasterClient());

    const int id = SpawnOn(0);
    EXPECT_TRUE(network.LeaveRoom());
    EXPECT_FALSE(network.LeaveRoom());
    network.SetOfflineMode(false);
    Step();
    // Neither the refused second leave nor the end of offline mode adds a line.
    EXPECT_EQ(HeardOn(0), Lines{"left"});
    EXPECT_FALSE(network.IsConnected());
    EXPECT_FALSE(network.FindView(id));
}

TEST_F(Rooms, OnlyPeersOfOneVersionMeetAndAFifthGetsANewRoom) {
    OpenRoom(3);
    Listen(0);
    Listen(AddPeer()).gameVersion = "other";
    // The line break is taken out of the name before others see it, so peer 0 hears of "Wren".
    Listen(AddPeer()).nickName = "Wr\nen";
    Listen(AddPeer());
    for (int peer = 3; peer <= 5; ++peer) Join(peer);

    EXPECT_EQ(HeardOn(0), Lines{"Wren entered"});
    EXPECT_EQ(HeardOn(3), (Lines{"connected", "no room", "joined"}));
    EXPECT_EQ(HeardOn(4), (Lines{"connected", "joined"}));
    EXPECT_EQ(On(4).PlayerCount(), 4);
    // Three players and Wren make a full room of four, so the last peer of that version ends up
    // alone in a new one.
    EXPECT_EQ(On(5).PlayerCount(), 1);
    EXPECT_NE(On(5).RoomName(), On(3).RoomName());
}

TEST_F(Rooms, ASpawnIsOwnedByItsMakerWhoseStreamsOverwriteTheCopies) {
    OpenRoom(2);
    const int id = SpawnOn(1);
    const Ref<NetProbe> copy = CopyOn<NetProbe>(0, id);
    const Ref<NetProbe> original = CopyOn<NetProbe>(1, id);
    EXPECT_TRUE(original->mineWhenCreated);
    EXPECT_FALSE(copy->mineWhenCreated);
    EXPECT_TRUE(Near(copy->Position(), {1, 2, 3}));
    Step(Network::kFramesPerTick);

    // The copy's own value must lose: streams run from the owner to the copies, so 99 gives way to
    // 5.
    copy->points = 99;
    original->points = 5;
    original->Self().Move({2, 0, 0});
    original->Self().SetForward(kRight);
    // The spawn stands at x = 1 and its original moves to x = 3. The wait ends as soon as the copy
    // has set off, and a position still below 2 shows that it did not jump.
    ASSERT_TRUE(WaitUntil([&] { return copy->points == 5 && copy->Position().x > 1; }));
    EXPECT_LT(copy->Position().x, 2) << "the copy glides";
    Wait(0.5f);
    EXPECT_LT(Distance(copy->Position(), {3, 2, 3}), 0.01f);
    EXPECT_LT(Angle(copy->Forward(), kRight), 0.5f);

    // A peer that does not own the object cannot destroy it, so both copies survive until the
    // owner does it.
    On(0).Destroy(copy->Self());
    Step(2);
    EXPECT_TRUE(copy && original);
    On(1).Destroy(original->Self());
    Step(2);
    EXPECT_FALSE(copy || original);
}

TEST_F(Rooms, WhenTheMasterGoesItsSpawnsGoAndTheNextPlayerOwnsTheScene) {
    OpenRoom(3);
    Open("Yard");
    const int mastersOwn = SpawnOn(0);
    const int thirdsOwn = SpawnOn(2);
    Listen(2);

    Quit(0);
    Step();
    On(1);
    const Ref<NetProbe> post = FindObject("Second")->Get<NetProbe>();
    const int postId = post->ViewId();
    EXPECT_TRUE(post->IsMine());
    // Peer 1 is the master now and owns the scene's views. The value set here has to reach even
    // the peer that joins later.
    post->points = 3;
    On(2).LoadScene("Hall");
    Step(2);
    EXPECT_FALSE(On(1).FindView(mastersOwn));
    EXPECT_TRUE(On(1).FindView(thirdsOwn));
    EXPECT_EQ(Engine::Current().SceneName(), "Yard") << "only the master's loads are followed";
    EXPECT_EQ(HeardOn(2), Lines{"1 left"});
    EXPECT_FALSE(On(2).IsMasterClient());

    Join(AddPeer());
    Wait(0.2f);
    EXPECT_FALSE(On(3).FindView(mastersOwn));
    EXPECT_EQ(CopyOn<NetProbe>(3, postId)->points, 3);
    EXPECT_EQ(server.RefusedCount(), 0);
}

TEST_F(Rooms, AServerThatGoesDownOrIsDownIsReported) {
    OpenRoom(2);
    const int id = SpawnOn(0);
    Listen(1);

    server.SetDown(true);
    Step();
    EXPECT_FALSE(On(1).FindView(id));
    // The attempt itself is accepted. Its failure comes a step later through the disconnected
    // callback, as "ServerUnreachable".
    EXPECT_TRUE(On(1).Connect());
    Step();

    EXPECT_EQ(HeardOn(1), (Lines{"left", "ConnectionLost", "ServerUnreachable"}));
}

TEST_F(Rooms, TheReservedViewIdIsLeftForAViewThatHasNone) {
    const Ref<NetView> view = Spawn(R"({"NetView": {"viewId": 0}})")->Get<NetView>();
    EXPECT_EQ(view->Id(), 0);
    // Spawns one view more than the reserved id's value, so that ids handed out by counting up
    // would have run into it.
    for (int i = 0; i <= NetView::kReservedId; ++i) Spawn("post");
    EXPECT_FALSE(On(0).FindView(NetView::kReservedId));

    view->SetId(NetView::kReservedId);
    EXPECT_EQ(On(0).FindView(NetView::kReservedId), view);
}

}  // namespace
}  // namespace Tavrisk
