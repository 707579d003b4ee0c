/*
 * Turns packets from connections into room membership and hands the rest to the right room.
 * Connect must come first, as packets from unknown connections are refused. A visitor is then
 * either outside, where only joining and creating work, or in one room, which judges its messages.
 * A room lives from Open until LeaveRoom takes out its last member; `rooms`, `openers` and
 * `roomsOpenedFrom` change together at both ends.
 */
#include "engine/net/room_host.h"

#include <utility>

namespace Tavrisk::Net {
namespace {

std::string UserIdOf(ConnectionId connection) { return "user-" + std::to_string(connection); }

}  // namespace

RoomHost::RoomHost(Deliver deliver, SenderRules senders, std::size_t maxRooms, RoomRulebook rulebook,
                   std::size_t maxRoomsPerOrigin)
    : deliver(std::move(deliver)),
      maxRooms(maxRooms),
      maxRoomsPerOrigin(maxRoomsPerOrigin),
      senders(std::move(senders)),
      rulebook(std::move(rulebook)) {}

void RoomHost::Connect(ConnectionId connection, const std::string& origin) {
    visitors.emplace(connection, Visitor{kNoRoom, origin});
    deliver(connection, Encode(Welcome{UserIdOf(connection)}));
}

// LeaveRoom reads the visitor's entry, so that entry is erased only afterwards.
void RoomHost::Disconnect(ConnectionId connection) {
    if (!visitors.contains(connection)) return;
    LeaveRoom(connection);
    visitors.erase(connection);
}

Refusal RoomHost::Receive(ConnectionId from, ByteSpan packet) {
    const auto known = visitors.find(from);
    if (known == visitors.end()) return "a packet from an unknown connection";
    std::optional<Message> message = Decode(packet);
    if (!message) return "a garbled packet";

    if (const RoomId room = known->second.room; room != kNoRoom) {
        // Leave does not go to the room, because acting on it may destroy the room.
        if (!std::holds_alternative<Leave>(*message)) return rooms.at(room).Relay(from, *message);
        LeaveRoom(from);
        deliver(from, Encode(Left{}));
    } else if (const auto* join = std::get_if<JoinRandom>(&*message)) {
        JoinAnyRoom(from, *join);
    } else if (const auto* create = std::get_if<CreateRoom>(&*message)) {
        Open(from, *create);
    } else {
        return "a room message from outside any room";
    }
    return {};
}

void RoomHost::JoinAnyRoom(ConnectionId connection, const JoinRandom& request) {
    std::vector<RoomId> open;
    for (const auto& [id, room] : rooms) {
        if (room.Admits(request.gameVersion)) open.push_back(id);
    }
    if (open.empty()) {
        deliver(connection, Encode(JoinFailed{JoinError::NoOpenRoom}));
        return;
    }
    // The return above keeps the divisor from being 0. With three rooms open, a draw of 7 gives 7
    // % 3 = 1, the second room.
    Enter(connection, open[matchmaking() % open.size()], request.nickName);
}

void RoomHost::Open(ConnectionId connection, const CreateRoom& request) {
    const std::string& origin = visitors.at(connection).origin;
    // This creates a count of 0 for a new origin; the refusal below erases it again, so refused
    // origins leave no entry behind.
    std::size_t& opened = roomsOpenedFrom[origin];
    if (rooms.size() >= maxRooms || opened >= maxRoomsPerOrigin) {
        if (opened == 0) roomsOpenedFrom.erase(origin);
        deliver(connection, Encode(JoinFailed{JoinError::ServerFull}));
        return;
    }
    ++opened;
    const RoomId id = ++lastRoom;
    // The room keeps the address of `senders`, so SetSenderRules also reaches rooms already open.
    rooms.try_emplace(id, "room-" + std::to_string(id), request.gameVersion, request.maxPlayers, deliver, senders,
                      FindRoomRules(rulebook, request.gameVersion));
    openers.emplace(id, origin);
    Enter(connection, id, request.nickName);
}

// Does not check capacity: JoinAnyRoom chose a room that admits the player, and a room just opened
// has space for one.
void RoomHost::Enter(ConnectionId connection, RoomId room, const std::string& nickName) {
    visitors.at(connection).room = room;
    rooms.at(room).Add(connection, UserIdOf(connection), nickName);
}

// Does nothing for a visitor outside a room, since ids start at 1 and kNoRoom is no key. The
// origin comes from `openers` because the player who opened the room may be long gone when it
// empties.
void RoomHost::LeaveRoom(ConnectionId connection) {
    const auto room = rooms.find(std::exchange(visitors.at(connection).room, kNoRoom));
    if (room == rooms.end()) return;
    room->second.Remove(connection);
    if (!room->second.IsEmpty()) return;
    const auto opener = openers.find(room->first);
    rooms.erase(room);
    if (const auto count = roomsOpenedFrom.find(opener->second); --count->second == 0) roomsOpenedFrom.erase(count);
    openers.erase(opener);
}

}  // namespace Tavrisk::Net
