#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrisk::Net {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

/// Appends values to a packet, little-endian.
class WireWriter {
public:
    explicit WireWriter(Bytes& packet) : packet(packet) {}

    void Byte(std::uint8_t value) { packet.push_back(value); }
    void Int(std::int32_t value);
    void Float(float value);
    /// The length of a text, block or list.
    void Count(std::size_t count);
    void Text(std::string_view text);
    void Block(ByteSpan block);

private:
    Bytes& packet;
};

/// Reads values from a packet that may be hostile: a bad read gives zero and marks the reader as failed for good.
class WireReader {
public:
    explicit WireReader(ByteSpan packet) : rest(packet) {}

    std::uint8_t Byte();
    std::int32_t Int();
    /// Fails on infinities and not-a-number.
    float Float();
    /// Fails on a length above `limit` or above what the packet could still hold.
    std::size_t Count(std::size_t limit);
    std::string Text(std::size_t limit);
    Bytes Block(std::size_t limit);

    void Fail() { failed = true; }
    bool Failed() const { return failed; }
    /// Everything was read, and nothing is left over.
    bool Finished() const { return !failed && rest.empty(); }

private:
    ByteSpan Take(std::size_t size);
    std::uint32_t Unsigned(std::size_t size);

    ByteSpan rest;
    bool failed = false;
};

}  // namespace Tavrisk::Net
