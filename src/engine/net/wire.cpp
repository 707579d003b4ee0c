/*
 * Turns numbers, texts and blocks into packet bytes and back. Variable-length items carry a
 * two-byte count in front. Reads of every kind go through `Take`, which alone advances through the
 * packet, so a single failure there makes all later reads come back as zero or empty. Callers can
 * therefore read a whole message and check for failure once at the end.
 */
#include "engine/net/wire.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Tavrisk::Net {
namespace {

constexpr std::size_t kBitsPerByte = 8;
constexpr std::size_t kCountSize = 2;
constexpr std::size_t kMaxCount = 0xFFFF;

void AppendUnsigned(Bytes& packet, std::uint32_t value, std::size_t size) {
    // Lowest byte first: 0x1234 in two bytes goes out as 0x34, 0x12.
    for (std::size_t i = 0; i < size; ++i) packet.push_back(static_cast<std::uint8_t>(value >> (i * kBitsPerByte)));
}

}  // namespace

void WireWriter::Int(std::int32_t value) { AppendUnsigned(packet, static_cast<std::uint32_t>(value), sizeof value); }

void WireWriter::Float(float value) { AppendUnsigned(packet, std::bit_cast<std::uint32_t>(value), sizeof value); }

void WireWriter::Count(std::size_t count) {
    // Saturating keeps an oversized length oversized, so that the reader refuses it.
    AppendUnsigned(packet, static_cast<std::uint32_t>(std::min(count, kMaxCount)), kCountSize);
}

void WireWriter::Text(std::string_view text) {
    Count(text.size());
    packet.insert(packet.end(), text.begin(), text.end());
}

void WireWriter::Block(ByteSpan block) {
    Count(block.size());
    packet.insert(packet.end(), block.begin(), block.end());
}

std::uint8_t WireReader::Byte() { return static_cast<std::uint8_t>(Unsigned(1)); }

std::int32_t WireReader::Int() { return static_cast<std::int32_t>(Unsigned(sizeof(std::int32_t))); }

float WireReader::Float() {
    const auto value = std::bit_cast<float>(Unsigned(sizeof(float)));
    if (std::isfinite(value)) return value;
    Fail();
    return 0;
}

std::size_t WireReader::Count(std::size_t limit) {
    const std::size_t count = Unsigned(kCountSize);
    // Comparing with the bytes left stops a short packet from claiming a huge length and causing a
    // large allocation. For lists this relies on each entry taking at least one byte.
    if (count <= limit && count <= rest.size()) return count;
    Fail();
    return 0;
}

std::string WireReader::Text(std::size_t limit) {
    const ByteSpan text = Take(Count(limit));
    return {text.begin(), text.end()};
}

Bytes WireReader::Block(std::size_t limit) {
    const ByteSpan block = Take(Count(limit));
    return {block.begin(), block.end()};
}

ByteSpan WireReader::Take(std::size_t size) {
    if (size > rest.size()) Fail();
    if (failed) return {};
    const ByteSpan taken = rest.first(size);
    rest = rest.subspan(size);
    return taken;
}

std::uint32_t WireReader::Unsigned(std::size_t size) {
    const ByteSpan bytes = Take(size);
    std::uint32_t value = 0;
    // Loops over what was taken, not over `size`, so a failed read touches no bytes and yields 0.
    for (std::size_t i = 0; i < bytes.size(); ++i) value |= std::uint32_t{bytes[i]} << (i * kBitsPerByte);
    return value;
}

}  // namespace Tavrisk::Net
