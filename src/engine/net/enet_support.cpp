/*
 * Wraps the ENet calls that client and server share, so that packet limits, time-outs and the
 * freeing of packets are settled in one place.
 */
#include "engine/net/enet_support.h"

#include "engine/net/protocol.h"

namespace Tavrisk::Net {
namespace {

constexpr std::size_t kChannelCount = 1;
constexpr std::size_t kMaxWaitingBytes = std::size_t{1024} * 1024;
constexpr enet_uint32 kShortestTimeoutMs = 5000;
constexpr enet_uint32 kLongestTimeoutMs = 10000;

}  // namespace

EnetHost MakeEnetHost(const ENetAddress* address, std::size_t peerCount) {
    // ENet is initialised once, when the first host is made; if that fails, every later call
    // returns an empty host too.
    static const bool ready = enet_initialize() == 0;
    EnetHost host(ready ? enet_host_create(address, peerCount, kChannelCount, 0, 0) : nullptr, enet_host_destroy);
    if (host) {
        host->maximumPacketSize = kMaxPacketSize;
        host->maximumWaitingData = kMaxWaitingBytes;
    }
    return host;
}

void SetPatience(ENetPeer& peer) { enet_peer_timeout(&peer, 0, kShortestTimeoutMs, kLongestTimeoutMs); }

ENetPacket* SendReliably(ENetPeer& peer, const Bytes& packet) {
    ENetPacket* outgoing = enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE);
    if (outgoing && enet_peer_send(&peer, 0, outgoing) == 0) return outgoing;
    // ENet takes over a packet only when it queues it, so one that was turned away is freed here.
    // Destroying null does nothing.
    enet_packet_destroy(outgoing);
    return nullptr;
}

Bytes TakePacket(ENetPacket* packet) {
    Bytes bytes(packet->data, packet->data + packet->dataLength);
    enet_packet_destroy(packet);
    return bytes;
}

}  // namespace Tavrisk::Net
