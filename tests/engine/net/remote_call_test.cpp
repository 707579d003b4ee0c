/*
 * Sends remote calls from one peer's copy of a probe and compares the lines that each peer's
 * probes wrote down. A test spawns "probe" on a peer, finds a copy by view id with CopyOn, sends,
 * steps the network, and then takes the lines with HeardOn. Player numbers in the lines start at
 * 1, so peer 0 is heard as "from 1".
 */
#include "probes.h"

namespace Tavrisk {
namespace {

using RemoteCalls = ProbeTest;

TEST_F(RemoteCalls, ReachTheReceiversOfThatNameAndArgumentListInOrderEvenOutsideARoom) {
    const Ref<NetProbe> probe = CopyOn<NetProbe>(0, SpawnOn(0));
    EXPECT_TRUE(probe->IsMine());

    probe->SendToAll<&NetProbe::RpcSay>("hi");
    probe->SendToAll<&NetCounter::RpcSay>(7);
    probe->SendToAll("RpcSay", 8);
    probe->SendToAll("RpcSay", 1.5f);
    probe->SendToAll("RpcNobodyHas");
    probe->SendToOthers<&NetProbe::RpcSay>("unheard");

    // The integer 8 is sent by name alone and picks NetCounter's receiver, while 1.5f fits neither
    // argument list and is heard by nobody. Outside a room there are no others, so "unheard"
    // reaches no one.
    EXPECT_EQ(HeardOn(0), (Lines{"a hi from 1", "b hi from 1", "count 7", "count 8"}));
}

TEST_F(RemoteCalls, SendingAMemberThatIsNotDescribedAsRemoteIsAnError) {
    ExpectError("Cheat is sent as a remote call");
    CopyOn<NetProbe>(0, SpawnOn(0))->SendToAll<&NetProbe::Cheat>();
    EXPECT_EQ(HeardOn(0), Lines{});
}

TEST_F(RemoteCalls, GoToAllToTheOthersOrToOnePlayerAndNameTheirSender) {
    OpenRoom(3);
    const Ref<NetProbe> part = CopyOn<NetProbe>(1, SpawnOn(0) + 1);
    const std::vector<NetPlayer> players = On(1).Players();

    part->SendToAll<&NetProbe::RpcSay>("all");
    part->SendToOthers<&NetProbe::RpcSay>("others");
    part->SendTo<&NetProbe::RpcSay>(players[2], "third");
    part->SendTo<&NetProbe::RpcSay>(players[1], "self");
    // The sender's own lines are there before any step, since calls to itself do not travel
    // through the server. SendToOthers leaves it out.
    EXPECT_EQ(HeardOn(1), (Lines{"part all from 2", "part self from 2"}));
    Step();

    EXPECT_EQ(HeardOn(0), (Lines{"part all from 2", "part others from 2"}));
    EXPECT_EQ(HeardOn(1), Lines{});
    EXPECT_EQ(HeardOn(2), (Lines{"part all from 2", "part others from 2", "part third from 2"}));
}

TEST_F(RemoteCalls, CarryEveryKindOfArgumentAfterTheDelay) {
    OpenRoom(2);
    const int id = SpawnOn(0) + 1;
    server.SetDelay(10);

    CopyOn<NetProbe>(0, id)->SendToOthers<&NetProbe::RpcEverything>(
        true, -4, 0.25f, Vec3{1, 2, 3}, FromEuler({0, 90, 0}), Color{255, 0, 0, 0.5f}, std::vector{1.0f, 2.5f});
    // With a delay of 10, ten steps bring nothing and the eleventh delivers the call.
    Step(10);
    EXPECT_EQ(HeardOn(1), Lines{});
    Step();
    EXPECT_EQ(HeardOn(1), Lines{"true -4 0.25 1,2,3 90 255,0.5 2.5"});
}

TEST_F(RemoteCalls, ALateJoinerGetsTheSceneTheObjectsAndOnlyTheBufferedCallsOnceItsCopiesHaveStarted) {
    OpenRoom(1);
    SpawnOn(0);
    Open("Yard");
    const int kept = SpawnOn(0);
    const int gone = SpawnOn(0);
    const int died = SpawnOn(0);
    const Ref<NetProbe> part = CopyOn<NetProbe>(0, kept + 1);
    part->SendToOthersBuffered<&NetProbe::RpcSay>("kept");
    part->SendToAll<&NetProbe::RpcSay>("fleeting");
    FindObject("First")->Get<NetProbe>()->SendToAllBuffered<&NetProbe::RpcSay>("scenery");
    On(0).Destroy(FindObject("Second"));
    On(0).Destroy(On(0).FindView(gone)->Self());
    // This copy ends through the object's own Destroy and not through the network's, and it must
    // be missing for the late joiner all the same.
    On(0).FindView(died)->Self().Destroy();
    Step();

    Join(AddPeer());
    Step(3);

    EXPECT_EQ(HeardOn(1), (Lines{"part kept from 1", "post scenery from 1"}));
    EXPECT_EQ(Engine::Current().SceneName(), "Yard");
    EXPECT_FALSE(FindObject("Second"));
    // Each "probe" carries one NetTransform, so a single one means that only the kept spawn was
    // rebuilt: not the one made before "Yard" opened, nor the two destroyed later.
    EXPECT_EQ(FindAll<NetTransform>().size(), 1u);
    EXPECT_TRUE(On(1).FindView(kept));
}

}  // namespace
}  // namespace Tavrisk
