#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/net/net_player.h"
#include "engine/net/wire.h"

/// What peers and the room host say to each other. A `sender` is stamped by the host, whatever the peer wrote.
namespace Tavrisk::Net {

constexpr std::uint32_t kProtocolVersion = 1;
constexpr std::size_t kMaxPacketSize = 8192;
constexpr std::size_t kMaxPayloadSize = 4096;
constexpr std::size_t kMaxNameLength = 128;
constexpr int kMaxRoomPlayers = 4;

/// Ids below this are scene views, owned by the master. Player n owns the n-th block of this size.
constexpr int kViewBlock = 100'000;
/// The highest player number whose block of view ids fits an int.
constexpr int kMaxPlayerNumber = 20'000;
/// The `target` of a call meant for every other player.
constexpr int kToOthers = 0;

/// The number of the player who owns a view.
constexpr int OwnerOfView(int viewId, int master) { return viewId < kViewBlock ? master : viewId / kViewBlock; }

enum class JoinError : std::uint8_t { NoOpenRoom, ServerFull };

/// Peer to host: enter any open room of this game version.
struct JoinRandom {
    std::string gameVersion;
    std::string nickName;
};

/// Peer to host: open a room and enter it.
struct CreateRoom {
    std::string gameVersion;
    std::string nickName;
    int maxPlayers = kMaxRoomPlayers;
};

/// Peer to host: leave the room but stay connected.
struct Leave {};

/// Host to peer: the connection is up.
struct Welcome {
    std::string userId;
};

/// Host to peer: you are in. The room's scene and buffered messages follow.
struct Joined {
    std::string roomName;
    int localPlayer = 0;
    int master = 0;
    std::vector<NetPlayer> players;
};

/// Host to peer: a join or a room creation was refused.
struct JoinFailed {
    JoinError error = JoinError::NoOpenRoom;
};

/// Host to peer: you have left.
struct Left {};

/// Host to peer: somebody else came in.
struct PlayerEntered {
    NetPlayer player;
};

/// Host to peer: somebody else went, and who is the master now.
struct PlayerLeft {
    int player = 0;
    int master = 0;
};

/// Relayed: a remote call on the object of a view.
struct Call {
    int sender = 0;
    int viewId = 0;
    int target = kToOthers;
    bool buffered = false;
    std::string name;
    Bytes arguments;
};

/// Relayed and buffered: make a copy of a template, whose views take the ids from `viewId` on.
struct Spawn {
    int sender = 0;
    int viewId = 0;
    std::string templateName;
    std::array<float, 3> position{};
    /// x, y, z, w.
    std::array<float, 4> rotation{};
};

/// Relayed: destroy the object of a view.
struct Despawn {
    int sender = 0;
    int viewId = 0;
};

/// Peer to host: the owner's copy is gone, so late joiners need not hear of this view.
struct Forget {
    int viewId = 0;
};

/// Relayed: the values of a view's observed components.
struct Stream {
    int sender = 0;
    int viewId = 0;
    Bytes values;
};

/// Relayed: the master opens a scene.
struct LoadScene {
    int sender = 0;
    std::string name;
};

/// The position in this list is the message's first byte: append only.
using Message = std::variant<JoinRandom, CreateRoom, Leave, Welcome, Joined, JoinFailed, Left, PlayerEntered,
                             PlayerLeft, Call, Spawn, Despawn, Forget, Stream, LoadScene>;

Bytes Encode(const Message& message);
/// Nothing when the packet is truncated, too long, garbled, or holds a number that is not finite.
std::optional<Message> Decode(ByteSpan packet);

}  // namespace Tavrisk::Net
