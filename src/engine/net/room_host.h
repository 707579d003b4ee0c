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
    /// sender make it. The connections of one origin may open at most `maxRoomsPerOrigin` of the rooms that are open
    /// at a time.
    RoomHost(Deliver deliver, SenderRules senders, std::size_t maxRooms = kDefaultMaxRooms, RoomRulebook rulebook = {},
             std::size_t maxRoomsPerOrigin = kDefaultMaxRooms);

    /// Registers a new connection and welcomes it. `origin` is where it comes from, as `AddressGroup` gives it.
    void Connect(ConnectionId connection, const std::string& origin = {});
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
    void Open(ConnectionId connection, const CreateRoom& request);
    void Enter(ConnectionId connection, RoomId room, const std::string& nickName);
    void LeaveRoom(ConnectionId connection);

    struct Visitor {
        RoomId room = kNoRoom;
        std::string origin;
    };

    Deliver deliver;
    std::size_t maxRooms;
    std::size_t maxRoomsPerOrigin;
    SenderRules senders;
    RoomRulebook rulebook;
    std::map<ConnectionId, Visitor> visitors;
    std::map<RoomId, Room> rooms;
    /// The origin that opened each room, which the room counts against while it is open.
    std::map<RoomId, std::string> openers;
    std::map<std::string, std::size_t> roomsOpenedFrom;
    RoomId lastRoom = kNoRoom;
    /// Only spreads players over the open rooms; its fixed seed keeps simulated rooms repeatable.
    std::minstd_rand matchmaking;
};

}  // namespace Tavrisk::Net
