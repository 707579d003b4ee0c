/*
 * Reads server addresses typed as text and reduces client addresses to the key they are counted
 * under.
 */
#include "engine/net/server_address.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstring>

namespace Tavrisk {
namespace {

// Takes an unsigned char because std::isalnum is undefined for negative values.
bool IsHostLetter(unsigned char letter) { return std::isalnum(letter) != 0 || letter == '.' || letter == '-'; }

}  // namespace

std::optional<ServerAddress> ServerAddress::Parse(std::string_view text) {
    const std::size_t colon = text.find(':');
    ServerAddress address{std::string(text.substr(0, colon))};
    if (address.host.empty() || !std::ranges::all_of(address.host, IsHostLetter)) return std::nullopt;
    if (colon == std::string_view::npos) return address;

    // The port must fill the rest of the text: "80x" stops early, "70000" overflows 16 bits, and
    // an empty port or 0 is refused as well.
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, address.port);
    if (error != std::errc() || stop != end || address.port == 0) return std::nullopt;
    return address;
}

bool ServerAddress::IsLoopback() const {
    if (host == "localhost") return true;
    in_addr numeric{};
    return inet_pton(AF_INET, host.c_str(), &numeric) == 1 &&
           ntohl(numeric.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}

std::string AddressGroup(std::string_view address) {
    const std::string text(address);
    in6_addr numeric{};
    if (inet_pton(AF_INET6, text.c_str(), &numeric) != 1) return text;
    std::array<char, INET6_ADDRSTRLEN> written{};
    // Must come before the zeroing below: mapped addresses begin with eight zero bytes and would
    // all share one key.
    if (IN6_IS_ADDR_V4MAPPED(&numeric)) {
        in_addr v4{};
        std::memcpy(&v4, &numeric.s6_addr[12], sizeof v4);
        return inet_ntop(AF_INET, &v4, written.data(), written.size());
    }
    constexpr std::size_t kKeptBytes = 8;
    // Clears the last 64 bits, so "::1" becomes "::/64".
    std::fill(std::begin(numeric.s6_addr) + kKeptBytes, std::end(numeric.s6_addr), 0);
    return std::string(inet_ntop(AF_INET6, &numeric, written.data(), written.size())) + "/64";
}

}  // namespace Tavrisk
