/*
 * Turns messages into packets and back. A packet is one byte with the message's position in the
 * Message variant, then its fields in the order that Fields gives. Encode runs that list with a
 * FieldWriter and Decode with a FieldReader, so the two directions cannot differ in order. A value
 * out of range fails the WireReader, and Decode asks it at the end before it hands out the
 * message.
 */
#include "engine/net/protocol.h"

#include <algorithm>
#include <concepts>
#include <utility>

namespace Tavrisk::Net {
namespace {

// Drops const, so that one Fields overload serves the const message of Encode and the mutable one
// of Decode.
template <class Given, class Wanted>
concept Is = std::same_as<std::remove_const_t<Given>, Wanted>;

// The fields of each message in wire order, said once for both directions.
void Fields(Is<NetPlayer> auto& m, auto& io) { io(m.number, m.userId, m.nickName); }
void Fields(Is<JoinRandom> auto& m, auto& io) { io(m.gameVersion, m.nickName); }
void Fields(Is<CreateRoom> auto& m, auto& io) { io(m.gameVersion, m.nickName, m.maxPlayers); }
// No fields: the packet is the kind byte alone.
void Fields(Is<Leave> auto&, auto&) {}
void Fields(Is<Welcome> auto& m, auto& io) { io(m.userId); }
void Fields(Is<Joined> auto& m, auto& io) { io(m.roomName, m.localPlayer, m.master, m.players); }
void Fields(Is<JoinFailed> auto& m, auto& io) { io(m.error); }
void Fields(Is<Left> auto&, auto&) {}
// The player's three fields follow directly, with no prefix of their own.
void Fields(Is<PlayerEntered> auto& m, auto& io) { Fields(m.player, io); }
void Fields(Is<PlayerLeft> auto& m, auto& io) { io(m.player, m.master); }
void Fields(Is<Call> auto& m, auto& io) { io(m.sender, m.viewId, m.target, m.buffered, m.name, m.arguments); }
void Fields(Is<Spawn> auto& m, auto& io) { io(m.sender, m.viewId, m.templateName, m.position, m.rotation); }
void Fields(Is<Despawn> auto& m, auto& io) { io(m.sender, m.viewId); }
void Fields(Is<Forget> auto& m, auto& io) { io(m.viewId); }
void Fields(Is<Stream> auto& m, auto& io) { io(m.sender, m.viewId, m.values); }
void Fields(Is<LoadScene> auto& m, auto& io) { io(m.sender, m.name); }

/// Writes the fields it is handed.
struct FieldWriter {
    WireWriter wire;

    // A fold over the comma operator runs from left to right, which is what keeps the fields in
    // wire order.
    void operator()(const auto&... fields) { (Write(fields), ...); }

    void Write(int value) { wire.Int(value); }
    void Write(bool value) { wire.Byte(value ? 1 : 0); }
    void Write(JoinError value) { wire.Byte(static_cast<std::uint8_t>(value)); }
    void Write(const std::string& value) { wire.Text(value); }
    void Write(const Bytes& value) { wire.Block(value); }
    template <std::size_t N>
    void Write(const std::array<float, N>& values) {
        // No count is written, because the array's type fixes it for both sides.
        for (const float value : values) wire.Float(value);
    }
    void Write(const std::vector<NetPlayer>& players) {
        wire.Count(players.size());
        for (const NetPlayer& player : players) Fields(player, *this);
    }
};

/// Fills the fields it is handed, and fails the reader on a value out of range.
struct FieldReader {
    WireReader wire;

    void operator()(auto&... fields) { (Read(fields), ...); }

    void Read(int& value) {
        value = wire.Int();
        // The whole numbers in these messages are player numbers, view ids and room sizes, none of
        // which is negative.
        if (value < 0) wire.Fail();
    }
    // A byte of 2 or more fails the packet and is not taken for true.
    void Read(bool& value) { value = ByteUpTo(1) == 1; }
    // The bound names the last JoinError, so an error added after it has to move the bound too.
    void Read(JoinError& value) { value = JoinError{ByteUpTo(static_cast<std::uint8_t>(JoinError::ServerFull))}; }
    void Read(std::string& value) {
        value = wire.Text(kMaxNameLength);
        // Names end up in logs and on screens.
        if (std::ranges::any_of(value, [](unsigned char letter) { return letter < ' '; })) wire.Fail();
    }
    void Read(Bytes& value) { value = wire.Block(kMaxPayloadSize); }
    template <std::size_t N>
    void Read(std::array<float, N>& values) {
        for (float& value : values) value = wire.Float();
    }
    void Read(std::vector<NetPlayer>& players) {
        // The room limit is handed to Count before the resize, so the list is not sized by the
        // sender's number alone.
        players.resize(wire.Count(kMaxRoomPlayers));
        for (NetPlayer& player : players) Fields(player, *this);
    }

    std::uint8_t ByteUpTo(std::uint8_t highest) {
        const std::uint8_t value = wire.Byte();
        if (value > highest) wire.Fail();
        return value;
    }
};

// Turns a number known only at run time into a variant alternative by comparing it with each
// index. Kind 2 makes an empty Leave; with 15 alternatives, a kind of 15 or more matches none and
// leaves the result empty.
template <std::size_t... Kinds>
std::optional<Message> EmptyMessage(std::size_t kind, std::index_sequence<Kinds...>) {
    std::optional<Message> message;
    ((kind == Kinds ? void(message.emplace(std::in_place_index<Kinds>)) : void()), ...);
    return message;
}

}  // namespace

Bytes Encode(const Message& message) {
    Bytes packet;
    FieldWriter writer{WireWriter(packet)};
    writer.wire.Byte(static_cast<std::uint8_t>(message.index()));
    std::visit([&](const auto& content) { Fields(content, writer); }, message);
    return packet;
}

std::optional<Message> Decode(ByteSpan packet) {
    if (packet.size() > kMaxPacketSize) return std::nullopt;
    FieldReader reader{WireReader(packet)};
    auto message = EmptyMessage(reader.wire.Byte(), std::make_index_sequence<std::variant_size_v<Message>>());
    if (!message) return std::nullopt;
    std::visit([&](auto& content) { Fields(content, reader); }, *message);
    // Asked only after all fields are read, since any of them may have failed the reader. Until
    // then the message may hold values out of range.
    if (!reader.wire.Finished()) return std::nullopt;
    return message;
}

}  // namespace Tavrisk::Net
