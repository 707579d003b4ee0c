#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/room_rules.h"
#include "engine/net/sender_rules.h"
#include "engine/net/server_address.h"

namespace Tavrisk::Net {

/// The room host on a UDP port. It hangs up on peers that flood it or keep sending what it has to drop.
class EnetServer {
public:
    using Report = std::function<void(const std::string& line)>;

    /// Nothing when the address cannot be bound. Port 0 takes any free one.
    static std::unique_ptr<EnetServer> Listen(const ServerAddress& address, Report report, RoomRulebook rulebook,
                                              SenderRules senders);
    /// Tells every peer that the server is going.
    virtual ~EnetServer() = default;

    virtual std::uint16_t Port() const = 0;
    /// Waits up to `patience` for traffic, and relays what has come.
    virtual void Serve(std::chrono::milliseconds patience) = 0;
};

}  // namespace Tavrisk::Net
