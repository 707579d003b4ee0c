/*
 * Joins a room host to transports in the same process by direct calls, without sockets or threads.
 * What a connection sends reaches the host inside `Send`, while what the host sends waits in the
 * receiver's inbox until `Receive` takes it. Time is counted for each inbox in calls of `Flush`,
 * so a receiver that stops flushing gets no delayed packets.
 */
#include "engine/net/local_server.h"

#include <deque>
#include <map>
#include <utility>

#include "engine/net/room_host.h"

namespace Tavrisk::Net {

/// The host, and the packets on their way from it.
struct LocalServer::Hub {
    struct InFlight {
        std::int64_t arrival = 0;
        Bytes packet;
    };
    struct Inbox {
        std::int64_t frame = 0;
        std::deque<InFlight> packets;
    };

    void Post(ConnectionId to, const Bytes& packet) {
        const auto found = inboxes.find(to);
        // With a delay of 2, a packet posted in the receiver's frame 5 arrives in frame 7, two
        // flushes later; with 0 the next `Receive` can have it.
        if (found != inboxes.end()) found->second.packets.push_back({found->second.frame + delayFrames, packet});
    }

    /// In one program with the game, the host takes the sender rules from the types themselves.
    RoomHost host{[this](ConnectionId to, const Bytes& packet) { Post(to, packet); }, SenderRules::Described()};
    /// A connection without an inbox is lost.
    std::map<ConnectionId, Inbox> inboxes;
    ConnectionId lastConnection = 0;
    int delayFrames = 0;
    int refusedCount = 0;
    bool down = false;
};

/// One peer's end of a local server.
class LocalServer::Connection : public Transport {
public:
    explicit Connection(std::shared_ptr<Hub> shared) : hub(std::move(shared)), id(++hub->lastConnection) {
        // Without an inbox the connection is lost from the start, and coming back up does not
        // revive it.
        if (hub->down) return;
        // The inbox has to exist before the host hears of the connection, or `Post` would drop
        // anything sent to it during `Connect`.
        hub->inboxes.try_emplace(id);
        hub->host.Connect(id);
    }

    ~Connection() override {
        hub->inboxes.erase(id);
        hub->host.Disconnect(id);
    }

    void Send(const Bytes& packet) override {
        if (!IsLost() && !hub->host.Receive(id, packet).empty()) ++hub->refusedCount;
    }

    std::optional<Bytes> Receive() override {
        if (IsLost()) return std::nullopt;
        Hub::Inbox& inbox = hub->inboxes.at(id);
        // Only the front is tested, which keeps the order of posting when the delay shrinks: a
        // packet due in frame 11 waits behind one due in 15.
        if (inbox.packets.empty() || inbox.packets.front().arrival > inbox.frame) return std::nullopt;
        Bytes packet = std::move(inbox.packets.front().packet);
        inbox.packets.pop_front();
        return packet;
    }

    void Flush() override {
        if (!IsLost()) ++hub->inboxes.at(id).frame;
    }

    bool IsLost() const override { return !hub->inboxes.contains(id); }

private:
    std::shared_ptr<Hub> hub;
    ConnectionId id;
};

LocalServer::LocalServer() : hub(std::make_shared<Hub>()) {}

std::unique_ptr<Transport> LocalServer::Connect() { return std::make_unique<Connection>(hub); }

void LocalServer::SetDelay(int frames) { hub->delayFrames = frames; }

void LocalServer::SetDown(bool down) {
    hub->down = down;
    if (!down) return;
    // All inboxes go before the first `Disconnect`, so whatever the host sends to the remaining
    // peers meanwhile is dropped, and the loop walks a map that nobody else touches.
    for (const auto& [id, inbox] : std::exchange(hub->inboxes, {})) hub->host.Disconnect(id);
}

int LocalServer::RefusedCount() const { return hub->refusedCount; }

void LocalServer::SetSenderRules(SenderRules rules) { hub->host.SetSenderRules(std::move(rules)); }

}  // namespace Tavrisk::Net
