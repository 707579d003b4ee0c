#include "engine/net/server_address.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Tavrisk {
namespace {

bool IsHostLetter(unsigned char letter) { return std::isalnum(letter) != 0 || letter == '.' || letter == '-'; }

}  // namespace

std::optional<ServerAddress> ServerAddress::Parse(std::string_view text) {
    const std::size_t colon = text.find(':');
    ServerAddress address{std::string(text.substr(0, colon))};
    if (address.host.empty() || !std::ranges::all_of(address.host, IsHostLetter)) return std::nullopt;
    if (colon == std::string_view::npos) return address;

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

}  // namespace Tavrisk
