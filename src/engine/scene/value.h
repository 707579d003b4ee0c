#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/scene/maths.h"
#include "engine/scene/ref.h"

namespace Tavrisk {

/// A value of any described kind: a piece of content, a field read by name, or an argument of a call.
class Value {
public:
    using List = std::vector<Value>;
    /// Keeps the order in which keys were written.
    using Map = std::vector<std::pair<std::string, Value>>;
    enum class Kind : std::uint8_t { Null, Bool, Int, Float, String, Vector, Rotation, Colour, List, Map, Handle };

    Value();
    Value(bool value);
    Value(int value);
    Value(std::int64_t value);
    Value(double value);
    Value(const char* value);
    Value(std::string value);
    Value(Vec3 value);
    Value(Quat value);
    Value(Color value);
    Value(List value);
    Value(Map value);
    Value(Ref<Entity> value);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Kind GetKind() const { return static_cast<Kind>(data.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsNumber() const { return GetKind() == Kind::Int || GetKind() == Kind::Float; }
    /// The payload when it is exactly a `T` (bool, std::int64_t, double, std::string, Vec3, List, ...), else null.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&data);
    }
    template <class T>
    T* If() {
        return std::get_if<T>(&data);
    }

    // Lenient readers: a value of another kind reads as 0 or empty.
    double Number() const;
    const std::string& Text() const;
    const List& Items() const;
    const Map& Entries() const;

    /// The entry of a map, or null.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// The entry of a map, or a null value.
    const Value& operator[](std::string_view key) const;
    /// Adds or replaces an entry; a value that is not a map becomes one.
    Value& Set(std::string_view key, Value value);
    void Erase(std::string_view key);

    /// Numbers, vectors and colours compare approximately.
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Vec3, Quat, Color, List, Map, Ref<Entity>>
        data;
};

/// Parses JSON (comments allowed, duplicate keys not); throws `ContentError` naming the place.
Value ParseJson(std::string_view text);
/// One line of JSON. A handle is written as its object's path.
std::string ToJson(const Value& value);

}  // namespace Tavrisk
