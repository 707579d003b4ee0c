/*
 * Packs lists of values into bytes and reads them back, with limits on depth, item count and total
 * size in both directions. A value is a kind byte followed by its content, and lists and maps
 * recurse through the same pair of list functions, so a change to a writer needs the matching
 * change in its reader. Writers report failure through their result, whereas readers mark it on
 * `wire`, and DecodeValues asks for it once at the end.
 */
#include "engine/net/value_wire.h"

#include <algorithm>
#include <utility>

#include "engine/net/protocol.h"

namespace Tavrisk::Net {
namespace {

using Kind = Value::Kind;
// The outermost list is at depth 0, so lists may nest five deep in all.
constexpr int kMaxDepth = 4;
constexpr std::size_t kMaxItems = 256;

bool WriteList(WireWriter& wire, std::span<const Value> items, int depth);
Value::List ReadList(WireReader& wire, int depth);

bool WriteFloats(WireWriter& wire, std::initializer_list<float> numbers) {
    for (const float number : numbers) wire.Float(number);
    return true;
}

// A map travels as one list of key, value, key, value. Both count towards kMaxItems, so a map can
// hold at most 128 entries.
bool WriteMap(WireWriter& wire, const Value::Map& entries, int depth) {
    Value::List keysAndValues;
    for (const auto& [key, value] : entries) keysAndValues.insert(keysAndValues.end(), {key, value});
    return WriteList(wire, keysAndValues, depth);
}

bool WriteValue(WireWriter& wire, const Value& value, int depth) {
    wire.Byte(static_cast<std::uint8_t>(value.GetKind()));
    // Numbers are narrowed to float, so a double may come back slightly changed.
    if (const auto* number = value.If<double>()) return WriteFloats(wire, {static_cast<float>(*number)});
    if (const auto* v = value.If<Vec3>()) return WriteFloats(wire, {v->x, v->y, v->z});
    if (const auto* q = value.If<Quat>()) return WriteFloats(wire, {q->w, q->x, q->y, q->z});
    if (const auto* c = value.If<Color>()) return WriteFloats(wire, {c->r, c->g, c->b, c->a});
    if (const auto* items = value.If<Value::List>()) return WriteList(wire, *items, depth + 1);
    if (const auto* entries = value.If<Value::Map>()) return WriteMap(wire, *entries, depth + 1);
    if (const auto* flag = value.If<bool>()) {
        wire.Byte(*flag ? 1 : 0);
    } else if (const auto* text = value.If<std::string>()) {
        wire.Text(*text);
    } else if (const auto* whole = value.If<std::int64_t>(); whole && std::in_range<std::int32_t>(*whole)) {
        wire.Int(static_cast<std::int32_t>(*whole));
    } else {
        // Null is complete with its kind byte; a kind that no branch above handles is refused.
        return value.IsNull();
    }
    return true;
}

bool WriteList(WireWriter& wire, std::span<const Value> items, int depth) {
    if (depth > kMaxDepth || items.size() > kMaxItems) return false;
    wire.Count(items.size());
    // Stops at the first item that fails and leaves a partial list behind, which EncodeValues
    // discards.
    return std::ranges::all_of(items, [&](const Value& item) { return WriteValue(wire, item, depth); });
}

Value::Map ReadMap(WireReader& wire, int depth) {
    Value::List keysAndValues = ReadList(wire, depth);
    // An odd count means a key without a value. The loop bound `i + 1` keeps the pair access in
    // range even then.
    if (keysAndValues.size() % 2 != 0) wire.Fail();
    Value::Map entries;
    for (std::size_t i = 0; i + 1 < keysAndValues.size(); i += 2) {
        if (!keysAndValues[i].If<std::string>()) wire.Fail();
        entries.emplace_back(keysAndValues[i].Text(), std::move(keysAndValues[i + 1]));
    }
    return entries;
}

Value ReadValue(WireReader& wire, int depth) {
    // Braces, unlike parentheses, read their numbers from left to right.
    switch (Kind{wire.Byte()}) {
        case Kind::Null: return {};
        case Kind::Bool: return wire.Byte() != 0;
        case Kind::Int: return wire.Int();
        case Kind::Float: return double{wire.Float()};
        case Kind::String: return wire.Text(kMaxPayloadSize);
        case Kind::Vector: return Vec3{wire.Float(), wire.Float(), wire.Float()};
        case Kind::Rotation: return Quat{wire.Float(), wire.Float(), wire.Float(), wire.Float()};
        case Kind::Colour: return Color{wire.Float(), wire.Float(), wire.Float(), wire.Float()};
        case Kind::List: return ReadList(wire, depth + 1);
        case Kind::Map: return ReadMap(wire, depth + 1);
        default: wire.Fail(); return {};
    }
}

Value::List ReadList(WireReader& wire, int depth) {
    // There is no return here: the failure mark keeps the loop below from starting, which ends the
    // recursion. The same test stops a list at its first unreadable item, however many its count
    // promised.
    if (depth > kMaxDepth) wire.Fail();
    Value::List items;
    for (std::size_t left = wire.Count(kMaxItems); left > 0 && !wire.Failed(); --left) {
        items.push_back(ReadValue(wire, depth));
    }
    return items;
}

}  // namespace

std::optional<Bytes> EncodeValues(std::span<const Value> values) {
    Bytes bytes;
    WireWriter wire(bytes);
    if (!WriteList(wire, values, 0) || bytes.size() > kMaxPayloadSize) return std::nullopt;
    return bytes;
}

std::optional<Value::List> DecodeValues(ByteSpan bytes) {
    WireReader wire(bytes);
    Value::List values = ReadList(wire, 0);
    // The values may be incomplete until this check has passed.
    if (!wire.Finished()) return std::nullopt;
    return values;
}

// Accepts a rotation whose length is within 0.5 of 1 and scales it to 1, so 1.2 passes. A zero
// rotation is off by 1 and is refused, which keeps it from being normalized.
std::optional<Pose> PlausiblePose(Vec3 position, Quat rotation) {
    constexpr float kFarthest = 1e6f;
    constexpr float kRotationSlack = 0.5f;
    if (Length(position) > kFarthest || std::abs(glm::length(rotation) - 1) > kRotationSlack) return std::nullopt;
    return Pose{position, glm::normalize(rotation)};
}

}  // namespace Tavrisk::Net
