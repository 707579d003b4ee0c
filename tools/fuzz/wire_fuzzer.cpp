#include <algorithm>
#include <cstdlib>

#include "engine/net/room_host.h"
#include "engine/net/value_wire.h"

namespace Tavrisk::Net {
namespace {

constexpr ConnectionId kConnections = 4;
constexpr ConnectionId kSeated = 3;

void Require(bool holds) {
    if (!holds) std::abort();
}

/// Whatever the decoders accept must encode back to what they read.
void CheckDecoders(ByteSpan input) {
    if (const auto message = Decode(input)) Require(std::ranges::equal(Encode(*message), input));
    const auto values = DecodeValues(input);
    if (!values || input.size() > kMaxPayloadSize) return;
    const auto again = EncodeValues(*values);
    Require(again && again->size() == input.size() && DecodeValues(*again));
}

/// Plays the input to a host with a room of three as a series of (connection, length, packet); an empty packet
/// reconnects. Whatever comes in, only sound packets may go out.
void CheckHost(ByteSpan input) {
    RoomHost host([](ConnectionId, const Bytes& packet) { Require(Decode(packet).has_value()); }, {});
    for (ConnectionId connection = 0; connection < kConnections; ++connection) host.Connect(connection);
    host.Receive(0, Encode(CreateRoom{}));
    for (ConnectionId connection = 1; connection < kSeated; ++connection)
        host.Receive(connection, Encode(JoinRandom{}));

    while (input.size() >= 2) {
        const ConnectionId from = input[0] % kConnections;
        const ByteSpan packet = input.subspan(2, std::min<std::size_t>(input[1], input.size() - 2));
        input = input.subspan(2 + packet.size());
        if (packet.empty()) {
            host.Disconnect(from);
            host.Connect(from);
        }
        host.Receive(from, packet);
    }
    for (ConnectionId connection = 0; connection < kConnections; ++connection) host.Disconnect(connection);
    Require(host.RoomCount() == 0);
}

}  // namespace
}  // namespace Tavrisk::Net

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Tavrisk::Net::CheckDecoders({data, size});
    Tavrisk::Net::CheckHost({data, size});
    return 0;
}
