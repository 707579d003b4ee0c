#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/net/protocol.h"
#include "engine/net/room_rules.h"
#include "engine/net/sender_rules.h"

namespace Tavrisk::Net {

using ConnectionId = std::uint64_t;
/// Hands a packet to a connection. It must not call back into the host.
using Deliver = std::function<void(ConnectionId, const Bytes&)>;

/// Why the host dropped a message; empty when it was accepted.
using Refusal = std::string_view;

/// One room as its host sees it: the members, the master, who may say what, and what late joiners must hear.
class Room {
public:
    /// For each member, so that nobody can crowd out the others.
    static constexpr std::size_t kMaxBufferedMessages = 1024;
    static constexpr std::size_t kMaxBufferedBytes = std::size_t{128} * 1024;

    /// Without rules, the room takes any scene and spawn. It relays only the calls that `senders` lets their sender
    /// make. Both must outlive it.
    Room(std::string name, std::string gameVersion, int maxPlayers, Deliver deliver, const SenderRules& senders,
         const RoomRules* rules = nullptr);

    bool Admits(std::string_view version) const;
    bool IsEmpty() const { return members.empty(); }

    void Add(ConnectionId connection, std::string userId, std::string nickName);
    void Remove(ConnectionId connection);

    /// Checks a member's message, stamps it with its true sender and passes it on.
    Refusal Relay(ConnectionId from, Message& message);

private:
    struct Member {
        ConnectionId connection = 0;
        NetPlayer player;
        std::size_t bufferedMessages = 0;
        std::size_t bufferedBytes = 0;
        /// Under rules: the views of its spawns that the others still have copies of.
        std::set<int> objects;
    };
    struct Buffered {
        int sender = 0;
        int viewId = 0;
        Bytes packet;
    };

    Refusal Handle(Member& from, Call& call);
    Refusal Handle(Member& from, Spawn& spawn);
    Refusal Handle(Member& from, Despawn& despawn);
    Refusal Handle(Member& from, Forget& forget);
    Refusal Handle(Member& from, Stream& stream);
    Refusal Handle(Member& from, LoadScene& load);

    /// The member who has been here longest.
    int Master() const { return members.empty() ? 0 : members.front().player.number; }
    bool Owns(const Member& member, int viewId) const;
    Member* Find(int player);
    void SendToAllBut(int player, const Bytes& packet) const;
    /// Numbers are handed out in turn and, once they run out, the lowest free one is taken again.
    int NextPlayerNumber();
    bool Fits(const Member& from, std::size_t size) const;
    Refusal BufferAndSend(Member& from, int viewId, Bytes packet);
    void Unbuffer(const std::function<bool(const Buffered&)>& matches);

    std::string name;
    std::string gameVersion;
    std::size_t maxPlayers;
    Deliver deliver;
    const SenderRules* senders;
    const RoomRules* rules;
    std::vector<Member> members;
    std::vector<Buffered> buffer;
    std::string scene;
    int lastPlayerNumber = 0;
};

}  // namespace Tavrisk::Net
