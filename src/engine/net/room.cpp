/*
 * Runs one room on the host's side. Relay finds the sending member and picks a handler by message
 * type, which checks the sender's rights before it acts. What is passed on carries the number of
 * the member it came from, not the one the client wrote. Messages that later arrivals need are
 * also kept in `buffer`, which Add replays to a newcomer. The buffer and the members' counters
 * must change together, so entries go in through BufferAndSend and out through Unbuffer. The front
 * of `members` is the master, so the order of that list carries meaning.
 */
#include "engine/net/room.h"

#include <algorithm>
#include <utility>

#include "engine/net/value_wire.h"

namespace Tavrisk::Net {

// A `maxPlayers` of 0 or less becomes 1, so a new room has space for the player who opens it.
Room::Room(std::string name, std::string gameVersion, int maxPlayers, Deliver deliver, const SenderRules& senders,
           const RoomRules* rules)
    : name(std::move(name)),
      gameVersion(std::move(gameVersion)),
      maxPlayers(static_cast<std::size_t>(std::clamp(maxPlayers, 1, kMaxRoomPlayers))),
      deliver(std::move(deliver)),
      senders(&senders),
      rules(rules) {}

bool Room::Admits(std::string_view version) const { return version == gameVersion && members.size() < maxPlayers; }

// Capacity is not tested here; the caller sees to it. The newcomer enters `members` before
// anything is encoded, so in an empty room Master() already gives its number, and the list it
// receives includes itself.
void Room::Add(ConnectionId connection, std::string userId, std::string nickName) {
    const NetPlayer player{NextPlayerNumber(), std::move(userId), std::move(nickName)};
    members.push_back({connection, player});
    SendToAllBut(player.number, Encode(PlayerEntered{player}));

    Joined joined{name, player.number, Master(), {}};
    for (const Member& member : members) joined.players.push_back(member.player);
    deliver(connection, Encode(joined));
    if (!scene.empty()) deliver(connection, Encode(LoadScene{Master(), scene}));
    // Replayed in the order sent and after the scene they belong to, so a spawn arrives before the
    // calls buffered on it.
    for (const Buffered& entry : buffer) deliver(connection, entry.packet);
}

void Room::Remove(ConnectionId connection) {
    const auto member = std::ranges::find(members, connection, &Member::connection);
    if (member == members.end()) return;
    const int player = member->player.number;
    // Also drops what others buffered on the leaver's views. This comes before the erase because
    // Unbuffer looks senders up in `members`. It also means that a number taken again by
    // NextPlayerNumber inherits no old messages.
    Unbuffer([&](const Buffered& entry) { return entry.sender == player || entry.viewId / kViewBlock == player; });
    members.erase(member);
    // Encoded after the erase, so Master() names the successor when the master has left.
    SendToAllBut(player, Encode(PlayerLeft{player, Master()}));
}

Refusal Room::Relay(ConnectionId from, Message& message) {
    const auto member = std::ranges::find(members, from, &Member::connection);
    if (member == members.end()) return "not a member of the room";
    return std::visit(
        [&](auto& content) -> Refusal {
            // Types without a Handle overload, such as a JoinRandom sent from inside a room, end
            // in the refusal below. Adding an overload is enough to let members send its type.
            if constexpr (requires { Handle(*member, content); }) {
                return Handle(*member, content);
            } else {
                return "a message that only the host may send";
            }
        },
        message);
}

// The sender is stamped before the rights are checked, so the check uses the real number. A call
// to a single target is not kept, even with `buffered` set.
Refusal Room::Handle(Member& from, Call& call) {
    call.sender = from.player.number;
    const std::optional<Value::List> arguments = DecodeValues(call.arguments);
    if (!arguments) return "a call whose arguments are garbled or not finite";
    if (!senders->Admits(call.name, *arguments, call.viewId, call.sender, Master()))
        return "a call that its sender may not make on that view";
    if (call.target != kToOthers) {
        // The target may just have left, which is nobody's fault.
        if (const Member* target = Find(call.target)) deliver(target->connection, Encode(call));
        return {};
    }
    if (call.buffered) return BufferAndSend(from, call.viewId, Encode(call));
    SendToAllBut(call.sender, Encode(call));
    return {};
}

Refusal Room::Handle(Member& from, Spawn& spawn) {
    spawn.sender = from.player.number;
    // View ids below kViewBlock divide to 0, which is no player's number, so a scene object's id
    // cannot be used for a spawn.
    if (spawn.viewId / kViewBlock != spawn.sender) return "a spawn under another player's view id";
    if (rules && !rules->AllowsTemplate(spawn.templateName)) return "a spawn of a template that the room does not use";
    // With a limit of 3, the third spawn finds 2 objects and passes, while the fourth finds 3 and
    // is refused.
    if (rules && std::cmp_greater_equal(from.objects.size(), rules->objectsPerPlayer))
        return "more objects than a player may have";
    Bytes packet = Encode(spawn);
    // A copy that a late joiner would never get must not reach those present either.
    if (!Fits(from, packet.size())) return "more than can be kept for late joiners";
    if (rules) from.objects.insert(spawn.viewId);
    return BufferAndSend(from, spawn.viewId, std::move(packet));
}

// The despawn of a scene object is buffered under view 0, which Owns refuses, so no later Despawn
// or Forget clears it.
Refusal Room::Handle(Member& from, Despawn& despawn) {
    despawn.sender = from.player.number;
    if (!Owns(from, despawn.viewId)) return "the destruction of another player's object";
    // Takes out the spawn and whatever else is kept on the view, whoever sent it.
    Unbuffer([&](const Buffered& entry) { return entry.viewId == despawn.viewId; });
    from.objects.erase(despawn.viewId);
    // A late joiner loads scene objects by itself, so it has to be told which are gone.
    if (despawn.viewId < kViewBlock) return BufferAndSend(from, 0, Encode(despawn));
    SendToAllBut(despawn.sender, Encode(despawn));
    return {};
}

// Changes only what newcomers will hear. `objects` stays as it is because those present still have
// their copies, so the object goes on counting.
Refusal Room::Handle(Member& from, Forget& forget) {
    if (!Owns(from, forget.viewId)) return "a change to another player's buffered messages";
    Unbuffer([&](const Buffered& entry) { return entry.viewId == forget.viewId; });
    return {};
}

Refusal Room::Handle(Member& from, Stream& stream) {
    stream.sender = from.player.number;
    if (!Owns(from, stream.viewId)) return "a stream for another player's view";
    if (!DecodeValues(stream.values)) return "a stream whose values are garbled or not finite";
    SendToAllBut(stream.sender, Encode(stream));
    return {};
}

Refusal Room::Handle(Member& from, LoadScene& load) {
    load.sender = from.player.number;
    if (load.sender != Master()) return "a scene load by a player who is not the master";
    if (rules && !rules->AllowsScene(load.name)) return "a scene load that the room does not use";
    scene = load.name;
    // What was kept belongs to the old scene. The buffer and the object counts are emptied
    // together, so members start the new scene with full allowances.
    Unbuffer([](const Buffered&) { return true; });
    for (Member& member : members) member.objects.clear();
    SendToAllBut(load.sender, Encode(load));
    return {};
}

bool Room::Owns(const Member& member, int viewId) const {
    return viewId > 0 && OwnerOfView(viewId, Master()) == member.player.number;
}

// The pointer holds only until `members` gains or loses an entry.
Room::Member* Room::Find(int player) {
    const auto found = std::ranges::find(members, player, [](const Member& member) { return member.player.number; });
    return found == members.end() ? nullptr : &*found;
}

void Room::SendToAllBut(int player, const Bytes& packet) const {
    for (const Member& member : members) {
        if (member.player.number != player) deliver(member.connection, packet);
    }
}

// Once the numbers are used up, a room with members 1 and 3 gives out 2.
int Room::NextPlayerNumber() {
    if (lastPlayerNumber < kMaxPlayerNumber) return ++lastPlayerNumber;
    // A room holds a few members, so a low number is always free.
    for (int number = 1;; ++number) {
        if (!Find(number)) return number;
    }
}

// With 131000 bytes kept, a packet of 72 still fits the 131072 allowed, and one of 73 does not.
bool Room::Fits(const Member& from, std::size_t size) const {
    return from.bufferedMessages < kMaxBufferedMessages && from.bufferedBytes + size <= kMaxBufferedBytes;
}

// Sends first, as the packet is then moved into the buffer. A refusal from here means only that
// newcomers will not hear the message.
Refusal Room::BufferAndSend(Member& from, int viewId, Bytes packet) {
    // Those present still get a call that does not fit, so that they stay in step with the sender.
    SendToAllBut(from.player.number, packet);
    if (!Fits(from, packet.size())) return "more than can be kept for late joiners";
    ++from.bufferedMessages;
    from.bufferedBytes += packet.size();
    buffer.push_back({from.player.number, viewId, std::move(packet)});
    return {};
}

// Gives the allowance back to the entry's own sender, who need not be the member whose request led
// here. The counters change inside the predicate, which std::erase_if runs once for each entry.
void Room::Unbuffer(const std::function<bool(const Buffered&)>& matches) {
    std::erase_if(buffer, [&](const Buffered& entry) {
        if (!matches(entry)) return false;
        if (Member* sender = Find(entry.sender)) {
            --sender->bufferedMessages;
            sender->bufferedBytes -= entry.packet.size();
        }
        return true;
    });
}

}  // namespace Tavrisk::Net
