#pragma once

#include <map>
#include <random>

#include "engine/net/room.h"

namespace Tavrisk::Net {

/// The room logic behind every transport: matches connections into rooms and hands their packets to the room.
class RoomHost {
public:
    static constexpr std::size_t kDefaultMaxRooms = 1000;

    /// A room takes the rules of its game version from `rulebook`, and relays a call only when `senders` lets its
    /// sender make it.
    RoomHost(Deliver deliver, SenderRules senders, std::size_t maxRooms = kDefaultMaxRooms, RoomRulebook rulebook = {});

    /// Registers a new connection and welcomes it.
    void Connect(ConnectionId connection);
    void Disconnect(ConnectionId connection);
    /// Acts on a packet, or drops it and says why.
    Refusal Receive(ConnectionId from, ByteSpan packet);

    std::size_t RoomCount() const { return rooms.size(); }
    /// For rooms open and to come.
    void SetSenderRules(SenderRules rules) { senders = std::move(rules); }

private:
    using RoomId = std::uint64_t;
    static constexpr RoomId kNoRoom = 0;

    void JoinAnyRoom(ConnectionId connection, const JoinRandom& request);
    void OpenRoom(ConnectionId connection, const CreateRoom& request);
    void Enter(ConnectionId connection, RoomId room, const std::string& nickName);
    void LeaveRoom(ConnectionId connection);

    Deliver deliver;
    std::size_t maxRooms;
    SenderRules senders;
    RoomRulebook rulebook;
    std::map<ConnectionId, RoomId> roomOf;
    std::map<RoomId, Room> rooms;
    RoomId lastRoom = kNoRoom;
    /// Only spreads players over the open rooms; its fixed seed keeps simulated rooms repeatable.
    std::minstd_rand matchmaking;
};

}  // namespace Tavrisk::Net
