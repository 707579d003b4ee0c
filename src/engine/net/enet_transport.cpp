/*
 * Runs a game's end of an ENet connection without blocking, driven by repeated calls to `Receive`.
 * These first poll for the resolved address, then dial, then work through ENet's events, and only
 * the connect event opens the way for `Send`. Once `lost` is set it is never cleared, and nothing
 * is sent, serviced or flushed any more.
 */
#include "engine/net/enet_transport.h"

#include <chrono>
#include <future>
#include <thread>

#include "engine/net/enet_support.h"
#include "engine/net/protocol.h"

namespace Tavrisk::Net {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::seconds kConnectTimeout{4};

/// A name look-up can take seconds and cannot be cancelled, so it gets a thread that nobody waits for.
std::future<std::optional<ENetAddress>> Resolve(const ServerAddress& server) {
    std::promise<std::optional<ENetAddress>> promise;
    auto answer = promise.get_future();
    ENetAddress address{ENET_HOST_ANY, server.port};
    // A numeric address needs no look-up, so its answer is ready before the first `Receive`.
    if (enet_address_set_host_ip(&address, server.host.c_str()) == 0) {
        promise.set_value(address);
        return answer;
    }
    // The thread owns the promise and its own copies of name and address, so it may outlive the
    // transport. Destroying a future that came from a promise does not wait for it.
    std::thread([promise = std::move(promise), name = server.host, address]() mutable {
        const bool found = enet_address_set_host(&address, name.c_str()) == 0;
        promise.set_value(found ? std::optional(address) : std::nullopt);
    }).detach();
    return answer;
}

/// A host of one peer, which sends from `from` when that is a local address.
EnetHost MakeClientHost(const std::string& from) {
    ENetAddress local{ENET_HOST_ANY, 0};
    const bool bound = !from.empty() && enet_address_set_host_ip(&local, from.c_str()) == 0;
    return MakeEnetHost(bound ? &local : nullptr, 1);
}

/// A game's connection to a real server.
class EnetTransport : public Transport {
public:
    EnetTransport(const ServerAddress& server, const std::string& from)
        : host(MakeClientHost(from)), address(Resolve(server)), lost(!host) {}

    ~EnetTransport() override {
        if (peer && !lost) enet_peer_disconnect_now(peer, 0);
    }

    void Send(const Bytes& packet) override {
        // A packet sent before the connect event is dropped, not kept for later.
        if (connected && !lost) SendReliably(*peer, packet);
    }

    std::optional<Bytes> Receive() override {
        if (!peer && !lost) DialOnceResolved();
        std::optional<Bytes> packet = peer && !lost ? Service() : std::nullopt;
        // The deadline runs from construction and covers look-up and handshake together: a name
        // that takes 3 seconds to resolve leaves 1 for connecting.
        if (!connected && Clock::now() > connectDeadline) lost = true;
        return packet;
    }

    void Flush() override {
        if (peer && !lost) enet_host_flush(host.get());
    }

    bool IsLost() const override { return lost; }

private:
    void DialOnceResolved() {
        if (address.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        // `get` may be called only once on a future. Afterwards either `peer` or `lost` is set,
        // which keeps `Receive` from coming here again.
        if (const auto resolved = address.get()) peer = enet_host_connect(host.get(), &*resolved, 1, kProtocolVersion);
        lost = peer == nullptr;
    }

    std::optional<Bytes> Service() {
        ENetEvent event;
        while (!lost && enet_host_service(host.get(), &event, 0) > 0) {
            // Later events stay with ENet until the next call, so each call yields one packet at
            // most.
            if (event.type == ENET_EVENT_TYPE_RECEIVE) return TakePacket(event.packet);
            // ENet has reset the peer by now; `lost` also keeps the destructor from disconnecting
            // it again.
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) lost = true;
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                connected = true;
                SetPatience(*peer);
            }
        }
        return std::nullopt;
    }

    // Declared before `address` and `lost`, and so built first: ENet is initialised before any
    // look-up, and `lost` can test the host.
    EnetHost host;
    std::future<std::optional<ENetAddress>> address;
    ENetPeer* peer = nullptr;
    Clock::time_point connectDeadline = Clock::now() + kConnectTimeout;
    bool connected = false;
    bool lost;
};

}  // namespace

std::unique_ptr<Transport> ConnectOverEnet(const ServerAddress& server, const std::string& from) {
    return std::make_unique<EnetTransport>(server, from);
}

}  // namespace Tavrisk::Net
