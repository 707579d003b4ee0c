#include "engine/net/enet_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <array>
#include <map>
#include <utility>

#include "engine/net/enet_support.h"
#include "engine/net/room_host.h"

namespace Tavrisk::Net {
namespace {

constexpr std::size_t kMaxConnections = 1024;
/// Generous, since a whole household or school may share one address, yet far below the totals, so that it takes
/// 32 addresses to take every connection and 63 to open every room.
constexpr std::size_t kMaxConnectionsPerAddress = 32;
constexpr std::size_t kMaxRoomsPerAddress = 16;
constexpr int kMaxEventsPerTurn = 1024;
constexpr int kSocketBufferBytes = 4 * 1024 * 1024;

constexpr enet_uint32 kAllowancePeriodMs = 1000;
constexpr std::size_t kMaxPacketsPerPeriod = 2000;
constexpr std::size_t kMaxBytesPerPeriod = std::size_t{256} * 1024;
constexpr std::size_t kMaxRefusalsPerPeriod = 200;
/// Packets that a peer has not acknowledged yet. A late joiner is sent a whole room's buffer at once.
constexpr std::size_t kMaxBacklog = 2 * kMaxRoomPlayers * Room::kMaxBufferedMessages;

/// What a peer has sent in the current period.
struct Usage {
    enet_uint32 since = 0;
    std::size_t packets = 0;
    std::size_t bytes = 0;
    std::size_t refusals = 0;

    bool IsExcessive() const {
        return packets > kMaxPacketsPerPeriod || bytes > kMaxBytesPerPeriod || refusals > kMaxRefusalsPerPeriod;
    }
};

/// A connected peer, which its ENet peer points back to.
struct Client {
    ConnectionId id = 0;
    ENetPeer* peer = nullptr;
    Usage usage;
    /// Packets queued for it that ENet still holds.
    std::size_t backlog = 0;
    bool reported = false;
};

/// Joins ENet's peers to the room host.
class Server : public EnetServer {
public:
    Server(EnetHost listening, Report report, RoomRulebook rulebook, SenderRules senders)
        : host(std::move(listening)),
          report(std::move(report)),
          rooms([this](ConnectionId to, const Bytes& packet) { Deliver(to, packet); }, std::move(senders),
                RoomHost::kDefaultMaxRooms, std::move(rulebook), kMaxRoomsPerAddress) {
        // ENet counts the peers of an IPv4 address, and turns away any more.
        host->duplicatePeers = kMaxConnectionsPerAddress;
        enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
    }

    ~Server() override {
        for (auto& [id, client] : clients) enet_peer_disconnect_now(client.peer, 0);
    }

    std::uint16_t Port() const override { return host->address.port; }

    void Serve(std::chrono::milliseconds patience) override {
        ENetEvent event;
        int result = enet_host_service(host.get(), &event, static_cast<enet_uint32>(patience.count()));
        for (int handled = 1; result > 0; ++handled) {
            Handle(event);
            result = handled < kMaxEventsPerTurn ? enet_host_check_events(host.get(), &event) : 0;
        }
        enet_host_flush(host.get());
        DropLaggards();
    }

private:
    void Handle(const ENetEvent& event) {
        auto* client = static_cast<Client*>(event.peer->data);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            Admit(*event.peer, event.data);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const Bytes packet = TakePacket(event.packet);
            if (client) Receive(*client, packet);
        } else if (client) {
            Remove(*client);
        }
    }

    void Admit(ENetPeer& peer, enet_uint32 version) {
        if (version != kProtocolVersion) {
            enet_peer_disconnect_now(&peer, 0);
            return;
        }
        const ConnectionId id = ++lastConnection;
        peer.data = &clients.emplace(id, Client{id, &peer, {}}).first->second;
        SetPatience(peer);
        rooms.Connect(id, OriginOf(peer));
    }

    static std::string OriginOf(const ENetPeer& peer) {
        in_addr address{peer.address.host};
        std::array<char, INET_ADDRSTRLEN> text{};
        return AddressGroup(inet_ntop(AF_INET, &address, text.data(), text.size()));
    }

    void Receive(Client& client, const Bytes& packet) {
        Usage& usage = client.usage;
        if (host->serviceTime - usage.since >= kAllowancePeriodMs) usage = {host->serviceTime};
        ++usage.packets;
        usage.bytes += packet.size();
        if (const Refusal refusal = rooms.Receive(client.id, packet); !refusal.empty()) {
            ++usage.refusals;
            // Once a connection, or garbage could fill the disk through the log.
            if (!std::exchange(client.reported, true))
                report(fmt::format("Connection {}: dropped {}", client.id, refusal));
        }
        if (usage.IsExcessive()) HangUp(client, "it floods the server");
    }

    void Deliver(ConnectionId to, const Bytes& packet) {
        Client& client = clients.at(to);
        if (client.backlog >= kMaxBacklog) {
            laggards.push_back(to);
            return;
        }
        ENetPacket* outgoing = SendReliably(*client.peer, packet);
        if (!outgoing) return;
        ++client.backlog;
        outgoing->userData = &client;
        outgoing->freeCallback = [](ENetPacket* done) { --static_cast<Client*>(done->userData)->backlog; };
    }

    void DropLaggards() {
        for (const ConnectionId id : std::exchange(laggards, {})) {
            if (const auto found = clients.find(id); found != clients.end()) HangUp(found->second, "it cannot keep up");
        }
    }

    void HangUp(Client& client, std::string_view reason) {
        report(fmt::format("Connection {}: closed because {}", client.id, reason));
        enet_peer_disconnect_now(client.peer, 0);
        Remove(client);
    }

    /// ENet has reset the peer by now, so no packet refers to the client any more.
    void Remove(Client& client) {
        const ConnectionId id = client.id;
        client.peer->data = nullptr;
        rooms.Disconnect(id);
        clients.erase(id);
    }

    std::map<ConnectionId, Client> clients;
    EnetHost host;
    Report report;
    RoomHost rooms;
    std::vector<ConnectionId> laggards;
    ConnectionId lastConnection = 0;
};

}  // namespace

std::unique_ptr<EnetServer> EnetServer::Listen(const ServerAddress& address, Report report, RoomRulebook rulebook,
                                               SenderRules senders) {
    ENetAddress bound{ENET_HOST_ANY, address.port};
    if (enet_address_set_host(&bound, address.host.c_str()) != 0) return nullptr;
    EnetHost host = MakeEnetHost(&bound, kMaxConnections);
    return host ? std::make_unique<Server>(std::move(host), std::move(report), std::move(rulebook), std::move(senders))
                : nullptr;
}

}  // namespace Tavrisk::Net
