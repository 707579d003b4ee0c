#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tavrisk {

/// Where a game server is: rooms on the UDP port, accounts on the TCP port of the same number.
struct ServerAddress {
    static constexpr std::uint16_t kDefaultPort = 27460;

    std::string host = "127.0.0.1";
    std::uint16_t port = kDefaultPort;

    /// Reads "host" or "host:port", the host being a name or an IPv4 address.
    static std::optional<ServerAddress> Parse(std::string_view text);

    /// Whether traffic to this host never leaves the machine.
    bool IsLoopback() const;
};

/// The key under which a client's connections, rooms, logins and hashes are counted: an IPv4 address as it is, an
/// IPv6 address by its /64, since one subscriber is given a whole /64 to pick addresses from. An IPv4 address written
/// as IPv6 counts as the IPv4 one. Anything else is its own key.
std::string AddressGroup(std::string_view address);

}  // namespace Tavrisk
