/*
 * Implements a value that can hold one of several kinds of data, from numbers and text to lists,
 * maps and entity references. Reading it as the wrong kind gives zero, something empty or a null
 * value instead of an error. A map is a sequence of pairs, so lookups are linear and new keys go
 * to the end.
 */
#include "engine/scene/value.h"

#include <algorithm>

namespace Tavrisk {
namespace {

template <class T>
const T& PayloadOrEmpty(const Value& value) {
    // Static, so the returned reference stays valid after the call.
    static const T empty;
    const T* payload = value.If<T>();
    return payload ? *payload : empty;
}

}  // namespace

Value::Value() = default;
Value::Value(bool value) : data(value) {}
Value::Value(int value) : data(std::int64_t{value}) {}
Value::Value(std::int64_t value) : data(value) {}
Value::Value(double value) : data(value) {}
// Without this overload a string literal would convert to bool. The pointer must not be null.
Value::Value(const char* value) : data(std::string(value)) {}
Value::Value(std::string value) : data(std::move(value)) {}
Value::Value(Vec3 value) : data(value) {}
Value::Value(Quat value) : data(value) {}
Value::Value(Color value) : data(value) {}
Value::Value(List value) : data(std::move(value)) {}
Value::Value(Map value) : data(std::move(value)) {}
Value::Value(Ref<Entity> value) : data(value) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

// Whole numbers beyond 2^53 may lose their last digits here.
double Value::Number() const {
    if (const auto* whole = If<std::int64_t>()) return static_cast<double>(*whole);
    const auto* real = If<double>();
    return real ? *real : 0;
}

const std::string& Value::Text() const { return PayloadOrEmpty<std::string>(*this); }
const Value::List& Value::Items() const { return PayloadOrEmpty<List>(*this); }
const Value::Map& Value::Entries() const { return PayloadOrEmpty<Map>(*this); }

const Value* Value::Find(std::string_view key) const {
    for (const auto& [name, value] : Entries()) {
        if (name == key) return &value;
    }
    return nullptr;
}

Value* Value::Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

// A missing key gives a shared null value, so lookups can be chained: in value["a"]["b"], "a" may
// be absent.
const Value& Value::operator[](std::string_view key) const {
    static const Value null;
    const Value* found = Find(key);
    return found ? *found : null;
}

Value& Value::Set(std::string_view key, Value value) {
    if (Value* found = Find(key)) return *found = std::move(value);
    // Anything other than a map is discarded here, so setting a key on a text value loses the
    // text.
    if (!If<Map>()) data = Map();
    // The returned reference should not be kept once further entries are added or erased.
    return If<Map>()->emplace_back(std::string(key), std::move(value)).second;
}

void Value::Erase(std::string_view key) {
    if (Map* map = If<Map>()) std::erase_if(*map, [key](const auto& entry) { return entry.first == key; });
}

bool Value::operator==(const Value& other) const {
    constexpr double kTolerance = 1e-5;
    // Two whole numbers are compared exactly below. Otherwise the tolerance grows with size:
    // 1000.0 equals 1000.005, since up to 0.01 is allowed there.
    const bool bothWhole = If<std::int64_t>() && other.If<std::int64_t>();
    if (IsNumber() && other.IsNumber() && !bothWhole) {
        // The exact test also covers equal infinities, whose difference is not a number.
        return Number() == other.Number() ||
               std::abs(Number() - other.Number()) <= kTolerance * std::max(1.0, std::abs(Number()));
    }
    if (If<Vec3>() && other.If<Vec3>()) return Near(*If<Vec3>(), *other.If<Vec3>());
    // Lists and maps compare element by element through this same operator, so maps with equal
    // entries in a different order are unequal.
    return data == other.data;
}

}  // namespace Tavrisk
