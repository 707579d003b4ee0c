#pragma once

#include <enet/enet.h>

#include <memory>

#include "engine/net/wire.h"

/// What the two ends of an ENet connection share. Only this folder's source files include it.
namespace Tavrisk::Net {

using EnetHost = std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>;

/// A host with one channel and bounded packets, listening on `address` if there is one. Empty on failure.
EnetHost MakeEnetHost(const ENetAddress* address, std::size_t peerCount);
/// Makes a silent peer count as gone after some seconds.
void SetPatience(ENetPeer& peer);
/// Queues a packet, and returns ENet's copy of it, or null when the peer takes none.
ENetPacket* SendReliably(ENetPeer& peer, const Bytes& packet);
/// Copies a received packet and frees it.
Bytes TakePacket(ENetPacket* packet);

}  // namespace Tavrisk::Net
