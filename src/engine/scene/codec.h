/*
 * Converts between `Value` and C++ types by choosing a branch for each type at compile time.
 * `Read` takes the first branch that fits and recurses through containers until it reaches a
 * helper in `detail` or the type's own `ReadFrom`; `ToValue` makes the return trip in the same
 * style, and `KindOf` answers for it without an instance. Structs go through `TypeOf<T>()` and an
 * untyped pointer, which must be made by `Erase` and undone by `Restore`. Names of members and
 * enumerators are cut out of compiler-written signatures, so no name table is kept by hand.
 */
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/reader.h"

// Turns values into C++ types and back. Known: bool, integers, floats, strings, `Value`, vectors, rotations (Euler
// degrees), colours, enums (by name), `Ref`, std::vector/array/optional/shared_ptr/map by string, a struct with
// `Describe` (and optionally `void OnRead(Reader&)` to validate and prepare), and any type with
// `void ReadFrom(const Value&, Reader&)` (and optionally `Value ToValue() const`).
namespace Tavrisk {

struct TypeInfo;
template <class T>
const TypeInfo& TypeOf();

namespace detail {

void ReadPlain(const Value& value, bool& out, Reader& reader);
void ReadPlain(const Value& value, float& out, Reader& reader);
void ReadPlain(const Value& value, double& out, Reader& reader);
void ReadPlain(const Value& value, std::string& out, Reader& reader);
void ReadPlain(const Value& value, Vec2& out, Reader& reader);
void ReadPlain(const Value& value, Vec3& out, Reader& reader);
void ReadPlain(const Value& value, Vec4& out, Reader& reader);
void ReadPlain(const Value& value, Quat& out, Reader& reader);
void ReadPlain(const Value& value, Color& out, Reader& reader);
void ReadPlain(const Value& value, Value& out, Reader& reader);
std::int64_t ReadInteger(const Value& value, std::int64_t low, std::int64_t high, Reader& reader);
const Value::List& ReadList(const Value& value, Reader& reader);
const Value::Map& ReadMap(const Value& value, Reader& reader);
// `self` must come from `Erase`, not from a plain address: for a type derived from `Described` the
// two can differ.
void ReadStruct(const Value& value, const TypeInfo& type, void* self, Reader& reader);
Value WriteStruct(const TypeInfo& type, const void* self);
void ReadRef(const Value& value, const std::type_info& type, void* out, void (*assign)(void*, Entity*), Reader& reader);

/// The last name in a compiler-written signature such as "... [V = &Tavrisk::Door::Open]"; "" for a cast number.
std::string_view LastName(std::string_view signature);
template <auto V>
constexpr const char* Signature() {
    // A GCC and Clang extension whose text spells out the template argument `V`; the parsing of
    // names depends on that format.
    return __PRETTY_FUNCTION__;
}

// Enumerators are found by value, from -1 up to 46.
inline constexpr int kFirstEnumerator = -1;
inline constexpr int kEnumeratorCount = 48;
using EnumSignatures = std::span<const char* const>;
// Element `i` belongs to the value `i - 1`: index 0 is the enumerator -1 and index 47 is 46. The
// cast is a constant expression, so an enum needs a fixed underlying type, as an `enum class` has,
// or a range wide enough for all these values.
template <class E, int... I>
EnumSignatures SignaturesOf(std::integer_sequence<int, I...>) {
    // Static, because the returned span only points at the array.
    static constexpr const char* signatures[] = {Signature<static_cast<E>(I + kFirstEnumerator)>()...};
    return signatures;
}
template <class E>
EnumSignatures SignaturesOf() {
    return SignaturesOf<E>(std::make_integer_sequence<int, kEnumeratorCount>());
}
int ReadEnum(const Value& value, EnumSignatures signatures, Reader& reader);
std::string_view EnumeratorName(EnumSignatures signatures, int value);

// True only for an exact instance of the template: a const-qualified or derived type does not
// match.
template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;
// `std::array` needs its own trait because its size is a value, which `template <class...> class`
// cannot accept.
template <class T>
inline constexpr bool kIsArray = false;
template <class T, std::size_t N>
inline constexpr bool kIsArray<std::array<T, N>> = true;

/// The untyped pointer through which descriptions reach an instance.
template <class T>
void* Erase(T& self) {
    // The `Described` base need not lie at the start of `T`. Since `void*` forgets the type, both
    // directions must pass through the same pointer type, or the address would be off by the
    // base's offset.
    if constexpr (std::is_base_of_v<Described, T>)
        return static_cast<Described*>(&self);
    else
        return &self;
}
template <class T>
T& Restore(void* self) {
    // For a `Described` type, `T` may also be a base class of the one that was erased, since the
    // cast down starts from the common base.
    if constexpr (std::is_base_of_v<Described, T>)
        return *static_cast<T*>(static_cast<Described*>(self));
    else
        return *static_cast<T*>(self);
}

}  // namespace detail

/// The bare name of a member or function: `NameOf<&Door::Open>()` is "Open".
template <auto Member>
std::string_view NameOf() {
    // Parsed once for each `Member`, on the first call.
    static const std::string_view name = detail::LastName(detail::Signature<Member>());
    return name;
}

/// The name of an enumerator of an `enum class`.
template <class E>
std::string_view EnumName(E value) {
    return detail::EnumeratorName(detail::SignaturesOf<E>(), static_cast<int>(value));
}

/// Reads a map into the described fields of `out`; for use inside a `ReadFrom` that also takes a shorthand.
template <class T>
void ReadFields(const Value& value, T& out, Reader& reader) {
    // Goes straight to the description. Calling `Read` from within a `ReadFrom` on the same object
    // would choose `ReadFrom` again and never end. `OnRead` is not called on this path.
    detail::ReadStruct(value, TypeOf<T>(), detail::Erase(out), reader);
}

// The order of the branches matters, since a type can fit several. The previous content of a
// container is replaced, not merged.
template <class T>
void Read(const Value& value, T& out, Reader& reader) {
    // A non-const reference binds only to its own type or a derived one, so an int matches no
    // `ReadPlain` and goes on, while bool is caught here before the integral branch. The qualified
    // call finds only overloads declared above.
    if constexpr (requires { detail::ReadPlain(value, out, reader); }) {
        detail::ReadPlain(value, out, reader);
    } else if constexpr (std::is_integral_v<T>) {
        // The largest 64-bit unsigned value does not fit the signed range, so such a type stops at
        // INT64_MAX; `std::uint8_t` gets 0 to 255.
        constexpr std::int64_t high = sizeof(T) < 8 ? std::int64_t(std::numeric_limits<T>::max()) : INT64_MAX;
        out = static_cast<T>(detail::ReadInteger(value, std::numeric_limits<T>::min(), high, reader));
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(detail::ReadEnum(value, detail::SignaturesOf<T>(), reader));
    } else if constexpr (detail::kIs<T, Ref>) {
        using Target = std::remove_pointer_t<decltype(out.Pointer())>;
        // Captures nothing, so it converts to a plain function pointer. The cast down is
        // unchecked: the entity must really be a `Target`, which is why its `typeid` goes along,
        // and `Target` must be complete here.
        auto assign = [](void* ref, Entity* entity) { *static_cast<T*>(ref) = static_cast<Target*>(entity); };
        detail::ReadRef(value, typeid(Target), &out, assign, reader);
    } else if constexpr (detail::kIs<T, std::vector> || detail::kIsArray<T>) {
        const Value::List& items = detail::ReadList(value, reader);
        if constexpr (!detail::kIsArray<T>) out = T(items.size());
        // A vector was just given the right size, so this concerns arrays. The loop relies on
        // `Fail` not returning: 5 items for an array of 3 would be written past its end.
        if (items.size() != out.size()) reader.Fail("expected " + std::to_string(out.size()) + " items");
        for (std::size_t i = 0; i < items.size(); ++i) {
            // A named string, so that its text lives as long as `step`.
            const std::string index = std::to_string(i);
            const Reader::Step step(reader, index);
            Read(items[i], out[i], reader);
        }
    } else if constexpr (detail::kIs<T, std::map>) {
        out.clear();
        for (const auto& [key, item] : detail::ReadMap(value, reader)) {
            const Reader::Step step(reader, key);
            Read(item, out[key], reader);
        }
    } else if constexpr (detail::kIs<T, std::optional>) {
        out.reset();
        // Null leaves the optional empty; anything else is read into a freshly made value.
        if (!value.IsNull()) Read(value, out.emplace(), reader);
    } else if constexpr (detail::kIs<T, std::shared_ptr>) {
        // The element type may be const, so the object is filled through a mutable pointer first.
        // `out` changes only once the whole read has succeeded.
        auto made = std::make_shared<std::remove_const_t<typename T::element_type>>();
        Read(value, *made, reader);
        out = made;
    } else if constexpr (requires { out.ReadFrom(value, reader); }) {
        out.ReadFrom(value, reader);
    } else {
        ReadFields(value, out, reader);
        // Comes after the fields, so the hook sees all that were read.
        if constexpr (requires { out.OnRead(reader); }) out.OnRead(reader);
    }
}

template <class T>
Value ToValue(const T& from) {
    // Must precede the integral branch, which would turn true into 1.
    if constexpr (std::is_same_v<T, bool>) {
        return from;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        // Enums go out as their number; `EnumName` gives the name.
        return static_cast<std::int64_t>(from);
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return Value::List{from.x, from.y};
    } else if constexpr (std::is_same_v<T, Vec4>) {
        return Value::List{from.x, from.y, from.z, from.w};
    } else if constexpr (detail::kIs<T, Ref>) {
        // Every reference is widened to `Ref<Entity>`, so `Value` has to know just that one.
        return Ref<Entity>(from);
    } else if constexpr (std::is_convertible_v<const T&, Value>) {
        // Takes whatever converts implicitly, so the types that need a chosen form are handled
        // above it.
        return from;
    } else if constexpr (detail::kIs<T, std::vector> || detail::kIsArray<T>) {
        Value::List items;
        for (const auto& item : from) items.push_back(ToValue(item));
        return items;
    } else if constexpr (detail::kIs<T, std::map>) {
        Value entries = Value::Map();
        for (const auto& [key, item] : from) entries.Set(key, ToValue(item));
        return entries;
    } else if constexpr (detail::kIs<T, std::optional> || detail::kIs<T, std::shared_ptr>) {
        // Tests whether there is a value, not what it is: an optional holding false still yields
        // false.
        return from ? ToValue(*from) : Value();
    } else if constexpr (requires { from.ToValue(); }) {
        return from.ToValue();
    } else if constexpr (requires { &T::Describe; }) {
        // The const_cast only satisfies `Erase`; `WriteStruct` takes the pointer as const again.
        return detail::WriteStruct(TypeOf<T>(), detail::Erase(const_cast<T&>(from)));
    } else {
        // A type with no way out gives a default `Value` rather than a compile error.
        return {};
    }
}

/// The kind of value that `ToValue` makes of a `T`.
template <class T>
constexpr Value::Kind KindOf() {
    using Kind = Value::Kind;
    // The first match returns, so bool has to stand before the integral test, as in `ToValue`.
    if constexpr (std::is_same_v<T, bool>) return Kind::Bool;
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) return Kind::Int;
    if constexpr (std::is_floating_point_v<T>) return Kind::Float;
    if constexpr (std::is_same_v<T, std::string>) return Kind::String;
    if constexpr (std::is_same_v<T, Vec3>) return Kind::Vector;
    if constexpr (std::is_same_v<T, Quat>) return Kind::Rotation;
    if constexpr (std::is_same_v<T, Color>) return Kind::Colour;
    if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec4>) return Kind::List;
    if constexpr (detail::kIs<T, std::vector> || detail::kIsArray<T>) return Kind::List;
    if constexpr (detail::kIs<T, Ref>) return Kind::Handle;
    // A type with its own `ToValue` states its kind through `kKind`; otherwise the answer is Map.
    if constexpr (requires { T::kKind; }) return T::kKind;
    return Kind::Map;
}

}  // namespace Tavrisk
