/*
 * Checks what a room lets its players do, on the host and on the peers. The RuledHost tests feed
 * encoded messages straight into a RoomHost and record, for each connection, the kinds of message
 * it sends out, so a refusal shows both in the host's answer and in the silence at the other end.
 * The RuledPeers tests run whole engines on a host without rules and count the warnings with which
 * the second peer drops what its own settings forbid. Many steps build on the state left by
 * earlier ones, so their order matters.
 */
#include "engine/net/room_host.h"
#include "engine/net/value_wire.h"
#include "probes.h"

namespace Tavrisk::Net {
namespace {

constexpr std::array<float, 4> kUpright{0, 0, 0, 1};
constexpr int kRuled = 1;
constexpr int kFree = 2;

Bytes Packed(const Value::List& values) { return EncodeValues(values).value(); }

/// A host whose rooms of version "battle" may only go to "Hall" and hold two "post"s of each player.
class RuledHost : public testing::Test {
protected:
    RuledHost() {
        for (const ConnectionId connection : {1, 2, 3}) host.Connect(connection);
        // Anything sent on connecting is thrown away, so that the tests count only what their own
        // messages cause.
        Take(1);
        Take(2);
        Take(3);
    }

    // Only "battle" has an entry, so rooms of another version, such as "v1", take any scene,
    // template and number of objects. The sender rules are given to the host as a whole and hold
    // in those rooms too.
    static RoomRulebook Rulebook() {
        return {{"battle", {.scenes = {"Hall"}, .templates = {"post"}, .objectsPerPlayer = 2}}};
    }

    static SenderRules Senders() {
        // The three flags admit, in order, the owner of the view, the master and anyone. The
        // second string has one letter for each argument: "vrcl" fits a vector, a rotation, a
        // color and a list, and an empty string fits a call without arguments.
        const std::vector<SenderRule> rules = {
            {"RpcOwn", "vrcl", true, false, false},
            {"RpcOrder", "", false, true, false},
            {"RpcAny", "s", false, false, true},
            {"RpcNone", "", false, false, true},
            // Two types that share a name and argument list, with different rules.
            {"RpcShared", "i", true, false, false},
            {"RpcShared", "i", false, true, false},
        };
        return SenderRules(rules);
    }

    /// The kinds of message that a connection has been sent since the last time.
    std::vector<std::size_t> Take(ConnectionId connection) { return std::exchange(sent[connection], {}); }

    // Asking is also sending: the message is really handed to the host, and what it relays is
    // recorded in sent. Asking twice may therefore give two different answers.
    bool Refuses(ConnectionId from, const Message& message) { return !host.Receive(from, Encode(message)).empty(); }

    void Deliver(ConnectionId to, const Bytes& packet) {
        const Message message = Decode(packet).value();
        sent[to].push_back(message.index());
        // A later Joined for the same connection replaces the earlier one, so this holds the
        // latest room only.
        if (const auto* joined = std::get_if<Joined>(&message)) lastJoined[to] = *joined;
    }

    std::map<ConnectionId, std::vector<std::size_t>> sent;
    std::map<ConnectionId, Joined> lastJoined;
    // Has to stay below the two maps. Its callback writes to them, and members are built in order
    // of declaration and destroyed in reverse, so the maps exist before the host and outlive it.
    RoomHost host{[this](ConnectionId to, const Bytes& packet) { Deliver(to, packet); }, Senders(),
                  RoomHost::kDefaultMaxRooms, Rulebook()};
};

const std::size_t kDespawn = Message(Despawn{}).index();

TEST_F(RuledHost, ARoomOfARuledVersionRelaysOnlyItsScenesAndTemplatesAndFewObjects) {
    struct Attempt {
        Message message;
        bool ruled;  // relayed in the ruled room
        bool free;   // relayed in the room of a version without rules
    };
    // View ids come in blocks of kViewBlock, and the first player's block starts at kViewBlock
    // itself, so own + 1 and those after it belong to connection 1.
    const int own = kViewBlock;
    // The order counts, as the ruled room keeps a tally. Spawns own + 2 and own + 3 fill the limit
    // of two, own + 4 is one too many, the despawn of own + 2 frees a place, and own + 5 takes it.
    // The refused "pebble" uses up nothing.
    const std::vector<Attempt> attempts = {
        {LoadScene{0, "Hall"}, true, true},
        {LoadScene{0, "LevelComplete"}, false, true},
        {Spawn{0, own + 1, "pebble", {}, kUpright}, false, true},
        {Spawn{0, own + 2, "post", {}, kUpright}, true, true},
        {Spawn{0, own + 3, "post", {}, kUpright}, true, true},
        {Spawn{0, own + 4, "post", {}, kUpright}, false, true},
        {Despawn{0, own + 2}, true, true},
        {Spawn{0, own + 5, "post", {}, kUpright}, true, true},
    };
    for (const int room : {kRuled, kFree}) {
        SCOPED_TRACE(room == kRuled ? "ruled" : "free");
        const std::string version = room == kRuled ? "battle" : "v1";
        host.Receive(1, Encode(CreateRoom{version, "Master"}));
        host.Receive(2, Encode(JoinRandom{version, "Guest"}));
        Take(1);
        Take(2);
        for (const Attempt& attempt : attempts) {
            const bool relayed = room == kRuled ? attempt.ruled : attempt.free;
            SCOPED_TRACE(attempt.message.index());
            EXPECT_EQ(Refuses(1, attempt.message), !relayed);
            EXPECT_EQ(Take(2).size(), relayed ? 1u : 0u);
        }
        // Both players leave, so that the next version starts in a room without views or players
        // from this one.
        host.Receive(1, Encode(Leave{}));
        host.Receive(2, Encode(Leave{}));
        Take(1);
        Take(2);
    }
}

TEST_F(RuledHost, RelaysOnlyTheCallsThatTheirRulesLetTheirSendersMakeWithFiniteNumbers) {
    host.Receive(1, Encode(CreateRoom{"v1", "Master"}));
    host.Receive(2, Encode(JoinRandom{"v1", "Guest"}));
    // One view of each kind of owner: player 1's block, player 2's block, and 7, which lies below
    // the first block and belongs to the scene. The master counts as the owner of scene views, so
    // it may send "RpcOwn" on 7 and the guest may not.
    const int masters = kViewBlock + 1;
    const int guests = 2 * kViewBlock + 1;
    const int scene = 7;
    const Value::List finite = {Vec3{1, 2, 3}, Quat{1, 0, 0, 0}, Color{1, 1, 1, 1}, Value::List{1.0, 2.0}};
    // Copies the good arguments and swaps a single one, so that a refusal can only come from the
    // number put in.
    const auto with = [&](std::size_t at, Value number) {
        Value::List changed = finite;
        changed[at] = std::move(number);
        return changed;
    };
    struct Attempt {
        ConnectionId from;
        int viewId;
        std::string name;
        Value::List arguments;
        bool relayed;
    };
    const std::vector<Attempt> attempts = {
        {2, guests, "RpcOwn", finite, true},
        {2, masters, "RpcOwn", finite, false},
        {2, scene, "RpcOwn", finite, false},
        {1, scene, "RpcOwn", finite, true},
        {1, guests, "RpcOwn", finite, false},
        {2, guests, "RpcOrder", {}, false},
        {1, guests, "RpcOrder", {}, true},
        {2, masters, "RpcAny", {"hi"}, true},
        // A name and argument list that no rule names.
        {2, masters, "RpcAny", {1}, false},
        {2, guests, "RpcUnknown", {}, false},
        // Where rules differ, what either admits.
        {2, guests, "RpcShared", {1}, true},
        {1, guests, "RpcShared", {1}, true},
        {2, masters, "RpcShared", {1}, false},
        // Numbers that are not finite, wherever they are.
        {2, guests, "RpcOwn", with(0, Vec3{0, kInfinity, 0}), false},
        {2, guests, "RpcOwn", with(1, Quat{std::nanf(""), 0, 0, 0}), false},
        {2, guests, "RpcOwn", with(2, Color{1, 1, 1, -kInfinity}), false},
        {2, guests, "RpcOwn", with(3, Value::List{1.0, std::nan("")}), false},
    };
    for (const Attempt& attempt : attempts) {
        SCOPED_TRACE(fmt::format("{} from {} on {}", attempt.name, attempt.from, attempt.viewId));
        Take(1);
        Take(2);
        const Call call{.viewId = attempt.viewId, .name = attempt.name, .arguments = Packed(attempt.arguments)};
        EXPECT_EQ(Refuses(attempt.from, call), !attempt.relayed);
        // The relay is looked for at the other connection: a call from 1 has to arrive at 2, and
        // one from 2 at 1.
        EXPECT_EQ(Take(attempt.from == 1 ? 2 : 1).size(), attempt.relayed ? 1u : 0u);
    }

    // Streams are held to the same demand for finite numbers, both for plain numbers and for those
    // inside a vector.
    EXPECT_FALSE(Refuses(2, Stream{0, guests, Packed({1.0, Vec3{1, 2, 3}})}));
    EXPECT_EQ(Take(1).size(), 1u);
    EXPECT_TRUE(Refuses(2, Stream{0, guests, Packed({1.0, Vec3{1, std::nanf(""), 3}})}));
    EXPECT_TRUE(Refuses(2, Stream{0, guests, Packed({kInfinity})}));
    EXPECT_EQ(Take(1).size(), 0u);
}

TEST_F(RuledHost, ASpawnThatCannotBeKeptForLateJoinersReachesNobody) {
    host.Receive(1, Encode(CreateRoom{"v1", "Master"}));
    host.Receive(2, Encode(JoinRandom{"v1", "Guest"}));
    const Bytes call = Encode(Call{.viewId = 1, .buffered = true, .name = "RpcNone", .arguments = {0, 0}});
    // Fills the room's store of buffered messages to its limit. A spawn has to be stored for late
    // joiners as well, so the next one finds no space and is refused before anyone sees it.
    for (std::size_t i = 0; i < Room::kMaxBufferedMessages; ++i) host.Receive(2, call);
    Take(1);

    EXPECT_TRUE(Refuses(2, Spawn{0, 2 * kViewBlock, "post", {}, kUpright}));
    EXPECT_EQ(Take(1), std::vector<std::size_t>{});
    // What is refused leaves the rest as it was: a despawn still goes through.
    EXPECT_FALSE(Refuses(2, Despawn{0, 2 * kViewBlock + 7}));
    EXPECT_EQ(Take(1), std::vector{kDespawn});
}

TEST_F(RuledHost, ARoomThatManyHaveJoinedAndLeftStillAdmitsANewcomer) {
    host.Receive(1, Encode(CreateRoom{"battle", "Resident"}));
    // Takes more joins than there are player numbers. A host that never handed out a number again
    // would run out before the newcomer arrives.
    for (int churn = 0; churn < kMaxPlayerNumber + 10; ++churn) {
        host.Receive(2, Encode(JoinRandom{"battle", "Churner"}));
        host.Receive(2, Encode(Leave{}));
    }
    // A std::map keeps references to its elements valid while others are added, so this one
    // survives the entry made for connection 3.
    const Joined& resident = lastJoined.at(1);

    host.Receive(3, Encode(JoinRandom{"battle", "Newcomer"}));
    ASSERT_TRUE(lastJoined.contains(3)) << "the room was sealed";
    const Joined& newcomer = lastJoined.at(3);
    EXPECT_EQ(newcomer.roomName, resident.roomName);
    EXPECT_EQ(newcomer.players.size(), 2u);
    EXPECT_NE(newcomer.localPlayer, resident.localPlayer);
    EXPECT_GE(newcomer.localPlayer, 1);
    EXPECT_LE(newcomer.localPlayer, kMaxPlayerNumber);
}

}  // namespace
}  // namespace Tavrisk::Net

namespace Tavrisk {
namespace {

/// Peers of a ruled version on a host that keeps no rules, so that only the peers' own checks stand in the way.
class RuledPeers : public ProbeTest {
protected:
    RuledPeers() {
        Define("settings",
               R"({"rooms": {"battle": {"scenes": ["Hall"], "templates": ["post"], "objectsPerPlayer": 2}}})");
        AddPeer();
        for (const int peer : {0, 1}) {
            // The version has to be set before joining, because it decides which room the peer
            // meets and which rules apply there.
            On(peer).gameVersion = "battle";
            Join(peer);
        }
        Step();
        // Makes the second peer's engine current, so that the handler hangs on its log and drops
        // counts that peer's warnings alone.
        On(1);
        Engine::Current().logged.Add(nullptr, [this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Warning && line.starts_with("Dropped")) ++drops;
        });
    }

    std::size_t CopiesOn(int peer, const std::string& label) {
        On(peer);
        return std::ranges::count(FindAll<NetProbe>(true), label, &NetProbe::label);
    }

    int drops = 0;
};

TEST_F(RuledPeers, FollowTheMasterOnlyToTheScenesOfTheirRooms) {
    On(0).LoadScene("Yard");
    Step(3);
    // The forbidden scene is ignored at the cost of one warning, and the peer stays in the room.
    EXPECT_EQ(On(1).PlayerCount(), 2);
    EXPECT_NE(Engine::Current().SceneName(), "Yard");
    EXPECT_EQ(drops, 1);

    Open("Hall");
    EXPECT_EQ(On(1).PlayerCount(), 2);
}

TEST_F(RuledPeers, CopyOnlyTheTemplatesOfTheirRoomsAndAFewObjectsOfEachPlayer) {
    Open("Hall");
    On(0).Instantiate("probe", kZero);
    std::vector<Ref<Object>> posts;
    for (int i = 0; i < 3; ++i) posts.push_back(On(0).Instantiate("post", kZero));
    Step(3);
    EXPECT_EQ(CopiesOn(1, "a"), 0u);
    // The scene's own post, and two of the three.
    EXPECT_EQ(CopiesOn(1, "post"), 3u);
    // One drop is for "probe", which is not among the room's templates, and one for the third
    // post, which goes over the limit of two.
    EXPECT_EQ(drops, 2);

    // Removing one of the two copied posts frees a place, so the next post is copied without a
    // further drop. The count is again one from the scene and two spawned.
    On(0).Destroy(posts[0]);
    Step(2);
    On(0).Instantiate("post", kZero);
    Step(3);
    EXPECT_EQ(CopiesOn(1, "post"), 3u);
    EXPECT_EQ(drops, 2);
}

}  // namespace
}  // namespace Tavrisk
