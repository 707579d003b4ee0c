/*
 * Sends forged, malformed and excessive packets and checks that neither the server nor the other
 * players act on them. Two honest peers share a room while a third player writes raw messages to
 * its own connection. The first group of tests expects the host to refuse them; the second loosens
 * the host's rules so that the peers have to do it. The rest work without a scene: they decode
 * damaged bytes directly, or drive a RoomHost through its callback to test its limits on rooms.
 */
#include "engine/net/room_host.h"
#include "engine/net/value_wire.h"
#include "probes.h"

namespace Tavrisk::Net {
namespace {

constexpr std::array<float, 4> kUpright{0, 0, 0, 1};

Bytes Packed(const Value::List& values) { return EncodeValues(values).value(); }

/// A room of two honest peers in "Yard", and a third player who writes its own packets.
class Intruder : public ProbeTest {
protected:
    // The first id in the block of player 3, one the intruder may rightly use. Spawns with it must
    // be refused for some other reason.
    static constexpr int kOwnId = 3 * kViewBlock + 1;

    Intruder() {
        OpenRoom(2);
        Open("Yard");
        // The view after the spawned one, so it too belongs to the first peer.
        victim = SpawnOn(0) + 1;
        // Joins after the two peers and so becomes player 3, the number expected in what they
        // hear.
        line->Send(Encode(JoinRandom{}));
        Step();
        On(1);
        // Added after the room is set up, so that only warnings caused by the test are counted.
        Engine::Current().logged.Add(nullptr, [this](LogLevel level, const std::string&) {
            if (level == LogLevel::Warning) ++warnings;
        });
    }

    void ExpectNoHarm() {
        Step(2);
        EXPECT_EQ(HeardOn(1), Lines{});
        EXPECT_EQ(Engine::Current().SceneName(), "Yard");
        EXPECT_EQ(FindAll<NetProbe>(true).size(), 5u);
        // A stream that got through would have written 9 here.
        EXPECT_EQ(CopyOn<NetProbe>(1, victim)->points, 0);
    }

    // The connection is opened before the constructor's body runs, but it enters no room until
    // JoinRandom is sent.
    std::unique_ptr<Transport> line = server.Connect();
    int victim = 0;
    int warnings = 0;
};

TEST_F(Intruder, CannotPoseAsAnotherPlayer) {
    // The packet claims to come from player 1, but the peers must see the number of the connection
    // it came in on.
    line->Send(Encode(Call{.sender = 1, .viewId = victim, .name = "RpcSay", .arguments = Packed({"hi"})}));
    Step();
    EXPECT_EQ(HeardOn(1), Lines{"part hi from 3"});
}

TEST_F(Intruder, IsStoppedByTheHostFromActingForOthers) {
    // Most of these name player 1 as their sender or touch views of that player. The second spawn
    // uses an id of the intruder's own and is wrong only in its infinite position.
    const std::vector<Message> attempts = {
        Stream{1, victim, Packed({9})},
        Stream{1, 1, Packed({9})},
        Despawn{1, victim},
        Forget{victim},
        LoadScene{1, "Hall"},
        Net::Spawn{1, victim + 50, "post", {}, kUpright},
        Net::Spawn{3, kOwnId, "post", {kInfinity, 0, 0}, kUpright},
        PlayerLeft{1, 3},
        Left{},
        CreateRoom{},
        // Only the owner of the view may send these, and nobody may call what is not remote.
        Call{.viewId = victim, .name = "RpcColor", .arguments = Packed({ToValue(std::array{1.0f, 1.0f, 1.0f, 1.0f})})},
        Call{.viewId = victim, .name = "RpcSay", .arguments = Packed({1})},
        Call{.viewId = victim, .name = "Cheat", .arguments = Packed({})},
        Call{.viewId = victim, .name = "RpcSay", .arguments = {1, 0, 200}},
    };
    for (const Message& attempt : attempts) line->Send(Encode(attempt));

    // Read without a Step, so the server has judged each packet by the time Send returns.
    EXPECT_EQ(server.RefusedCount(), std::ssize(attempts));
    ExpectNoHarm();
}

/// The same intruder on a host that lets through whatever a type describes, as a server of another build might.
class IntruderOnALaxHost : public Intruder {
protected:
    IntruderOnALaxHost() {
        std::vector<SenderRule> rules = SenderRules::Described().All();
        // Lets any member make each call the rules know. "Cheat" needs a rule of its own, as it is
        // not among those described.
        for (SenderRule& rule : rules) rule.member = true;
        rules.push_back({.name = "Cheat", .member = true});
        server.SetSenderRules(SenderRules(rules));
    }
};

TEST_F(IntruderOnALaxHost, IsStoppedByThePeersBeforeAnyReceiverRuns) {
    const std::vector<Message> attempts = {
        Call{.viewId = victim, .name = "Cheat", .arguments = Packed({})},
        Call{.viewId = victim, .name = "RpcColor", .arguments = Packed({ToValue(std::array{1.0f, 1.0f, 1.0f, 1.0f})})},
        Call{.viewId = victim, .name = "RpcColor", .arguments = Packed({ToValue(std::vector{1.0, 1.0})})},
        Call{.viewId = victim,
             .name = "RpcEverything",
             .arguments = Packed({true, 1, 1.0, Vec3{}, Quat{}, Color{}, Value::List{1.0, 2.0}})},
        Call{.viewId = victim - 1, .name = "RpcSay", .arguments = Packed({1})},
        Net::Spawn{0, kOwnId, "../../etc/passwd", {}, kUpright},
        Net::Spawn{0, kOwnId, "pebble", {}, kUpright},
        Net::Spawn{0, kOwnId, "post", {1e30f, 0, 0}, kUpright},
        Net::Spawn{0, kOwnId, "post", {}, {}},
    };
    for (const Message& attempt : attempts) line->Send(Encode(attempt));

    // Nothing was stopped on the way, so what follows is the work of the peers alone.
    EXPECT_EQ(server.RefusedCount(), 0);
    ExpectNoHarm();
    // Each call is logged once for its sender: the second "RpcColor" is not.
    EXPECT_EQ(warnings, std::ssize(attempts) - 1);
    // The five calls, the repeated "RpcColor" included; the four spawns are not part of this
    // count. Warnings come to eight: four names of calls and four spawns.
    EXPECT_EQ(On(1).RefusedCount(), 5);
}

TEST_F(IntruderOnALaxHost, LeavesTheOwnersCallsAndAnyMembersCallsToRun) {
    const Ref<NetProbe> owned = CopyOn<NetProbe>(0, victim);
    line->Send(Encode(Call{.viewId = victim, .name = "RpcSay", .arguments = Packed({"hi"})}));
    // The same call that is refused when it comes from the intruder; sent by the view's owner it
    // has to run.
    owned->SendToOthers<&NetProbe::RpcColor>(std::array{1.0f, 1.0f, 1.0f, 1.0f});
    Step(2);
    EXPECT_EQ(HeardOn(1), (Lines{"part hi from 3", "color"}));
    EXPECT_EQ(On(1).RefusedCount(), 0);
}

TEST_F(Intruder, CanOnlyFillItsOwnShareOfTheBuffer) {
    const Bytes call = Encode(Call{.viewId = 1, .buffered = true, .name = "RpcSay", .arguments = Packed({"x"})});
    // Five more than one player may have stored, so exactly five are refused.
    for (std::size_t i = 0; i < Room::kMaxBufferedMessages + 5; ++i) line->Send(call);
    const int later = SpawnOn(0);
    EXPECT_EQ(server.RefusedCount(), 5);

    Join(AddPeer());
    Step(5);
    // A peer that joins late learns of the object only if its spawn was kept, although the
    // intruder had used up its share before.
    EXPECT_TRUE(On(2).FindView(later));
}

TEST(Wire, APacketCutShortOrPaddedIsRefused) {
    const std::vector<Message> samples = {
        Joined{"room", 2, 1, {{1, "u1", "Ash"}, {2, "u2", ""}}},
        Call{1, 2, 3, true, "RpcSay", Packed({"word", 1, Value::Map{{"key", true}}})},
        Net::Spawn{1, 2, "crate", {1, 2, 3}, kUpright},
    };
    for (const Message& sample : samples) {
        Bytes packet = Encode(sample);
        EXPECT_EQ(Encode(Decode(packet).value()), packet);
        // Tries each shorter length, from the empty packet to one byte less than the whole. A
        // single byte too many must fail as well.
        for (std::size_t size = 0; size < packet.size(); ++size) EXPECT_FALSE(Decode(ByteSpan(packet).first(size)));
        packet.push_back(0);
        EXPECT_FALSE(Decode(packet));
    }
    EXPECT_FALSE(Decode(Bytes{200}));
    // One byte above the largest payload. The size is checked on decoding, whatever the sender was
    // willing to encode.
    EXPECT_FALSE(Decode(Encode(Stream{1, 1, Bytes(kMaxPayloadSize + 1)})));
}

TEST(Wire, ListsNestedTooDeeplyAreRefused) {
    Bytes nested;
    // Each round opens one more list with three bytes. A thousand levels take only 3,002 bytes, so
    // a limit on size would not stop them.
    for (int depth = 0; depth < 1000; ++depth) nested.insert(nested.end(), {1, 0, std::uint8_t(Value::Kind::List)});
    nested.insert(nested.end(), {0, 0});
    EXPECT_FALSE(DecodeValues(nested));
}

// What every game decodes a call's arguments and a stream's values with.
TEST(Wire, ANumberThatIsNotFiniteIsRefusedWhereverItIs) {
    const float nan = std::nanf("");
    const std::vector<Value> samples = {
        double{nan},
        Vec3{0, kInfinity, 0},
        Quat{1, 0, 0, nan},
        Color{1, 1, 1, -kInfinity},
        Value::List{1.0, Value::List{"a", double{kInfinity}}},
        Value::Map{{"key", Vec3{nan, 0, 0}}},
    };
    for (const Value& sample : samples) {
        SCOPED_TRACE(static_cast<int>(sample.GetKind()));
        // Encoding lets these values pass, or Packed would throw; the refusal has to come from
        // decoding. The leading 1 shows that one good value does not save the rest.
        EXPECT_FALSE(DecodeValues(Packed({1, sample})));
    }
    // The largest float is still finite and must not be refused with the others.
    EXPECT_TRUE(DecodeValues(Packed({1, Vec3{1, 2, 3}, Value::List{1.0, std::numeric_limits<float>::max()}})));
}

TEST(Host, OpensNoMoreRoomsThanItsLimitAndFreesEmptyOnes) {
    std::optional<Message> lastAnswer;
    RoomHost host([&](ConnectionId, const Bytes& packet) { lastAnswer = Decode(packet); }, {}, 1);
    for (const ConnectionId connection : {1, 2}) {
        host.Connect(connection);
        host.Receive(connection, Encode(CreateRoom{}));
    }
    // The answer to connection 2, which overwrote that to connection 1, the holder of the only
    // room.
    EXPECT_EQ(std::get<JoinFailed>(lastAnswer.value()).error, JoinError::ServerFull);

    host.Disconnect(1);
    EXPECT_EQ(host.RoomCount(), 0u);
}

TEST(Host, LetsOneOriginOpenOnlyItsShareOfTheRoomsUntilOneCloses) {
    std::map<ConnectionId, std::optional<Message>> answers;
    RoomHost host([&](ConnectionId to, const Bytes& packet) { answers[to] = Decode(packet); }, {}, 10, {}, 2);
    const auto open = [&](ConnectionId connection, const std::string& origin) {
        // The answer is stored by the callback while Receive runs, so it can be read right after.
        host.Connect(connection, origin);
        host.Receive(connection, Encode(CreateRoom{"1", "Hog", 1}));
        return std::holds_alternative<Joined>(answers.at(connection).value());
    };
    EXPECT_TRUE(open(1, "10.0.0.1"));
    EXPECT_TRUE(open(2, "10.0.0.1"));
    EXPECT_FALSE(open(3, "10.0.0.1"));
    // Only two of the ten rooms are in use: the refusal comes from the share of two for each
    // origin, though it bears the same error as a full server.
    EXPECT_EQ(std::get<JoinFailed>(answers.at(3).value()).error, JoinError::ServerFull);
    EXPECT_TRUE(open(4, "10.0.0.2"));

    host.Disconnect(1);
    EXPECT_TRUE(open(5, "10.0.0.1"));
    // The rooms of connections 2, 4 and 5; the one of connection 1 closed when it left.
    EXPECT_EQ(host.RoomCount(), 3u);
}

}  // namespace
}  // namespace Tavrisk::Net
