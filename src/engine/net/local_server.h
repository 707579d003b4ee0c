#pragma once

#include <memory>

#include "engine/net/sender_rules.h"
#include "engine/net/transport.h"

namespace Tavrisk::Net {

/// A room host inside this process, reached through the real wire encoding.
/// Without delay and with one connection it is the offline room; shared by several engines it stands for a server.
class LocalServer {
public:
    LocalServer();

    /// The connection keeps the host alive, so it may outlive this object.
    std::unique_ptr<Transport> Connect();
    /// How many of the receiver's frames a packet is under way, from now on.
    void SetDelay(int frames);
    /// While down, connections are lost, old and new alike.
    void SetDown(bool down);
    /// How many packets the host has dropped.
    int RefusedCount() const;
    /// Replaces the sender rules that the host takes from the types, in rooms open and to come.
    void SetSenderRules(SenderRules rules);

private:
    struct Hub;
    class Connection;

    std::shared_ptr<Hub> hub;
};

}  // namespace Tavrisk::Net
