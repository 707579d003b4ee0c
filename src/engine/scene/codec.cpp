/*
 * Converts between `Value` and the types that fields have. The `ReadPlain` overloads accept a
 * value that already holds the wanted type or the forms content may write, and report anything
 * else through the reader. `ReadStruct` and `WriteStruct` walk a type's fields and leave the
 * conversion to each field's own functions. References given by name are resolved later through
 * the reader, and enumerators are matched by names cut out of signature texts.
 */
#include "engine/scene/codec.h"

#include <charconv>

#include "engine/content/content.h"
#include "engine/scene/component.h"
#include "engine/scene/type_name.h"

namespace Tavrisk::detail {
namespace {

// Does not return, so callers need no branch after it. The quoted value is cut to 60 characters to
// keep a large list or map from swamping the message.
[[noreturn]] void Expected(std::string_view what, const Value& found, const Reader& reader) {
    constexpr std::size_t kLongestQuote = 60;
    reader.Fail(fmt::format("expected {}, found {}", what, ToJson(found).substr(0, kLongestQuote)));
}

template <int N>
void ReadNumbers(const Value& value, glm::vec<N, float>& out, Reader& reader) {
    // One number fills all components: 2 becomes (2, 2, 2) for a `Vec3`. Otherwise exactly `N` are
    // needed.
    if (value.IsNumber()) {
        out = glm::vec<N, float>(static_cast<float>(value.Number()));
        return;
    }
    if (value.Items().size() != N) Expected(fmt::format("{} numbers", N), value, reader);
    for (int i = 0; i < N; ++i) ReadPlain(value.Items()[i], out[i], reader);
}

template <class T>
bool ReadExact(const Value& value, T& out) {
    const T* exact = value.If<T>();
    if (exact) out = *exact;
    return exact != nullptr;
}

Color HexColor(const Value& value, const Reader& reader) {
    const std::string_view digits = std::string_view(value.Text()).substr(1);
    std::uint32_t bits = 0;
    const char* end = std::from_chars(digits.begin(), digits.end(), bits, 16).ptr;
    // Parsing stops at the first character that is no hex digit, so ending early means a bad one.
    // The length is checked as well, because short forms would parse too.
    if (end != digits.end() || (digits.size() != 6 && digits.size() != 8)) Expected("a colour", value, reader);
    // Six digits get an opaque alpha at the low end: "#ff8000" becomes 0xff8000ff, which reads as
    // red 1, green 128 / 255, blue 0 and alpha 1.
    if (digits.size() == 6) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Entity* AsKind(Object& object, const std::type_info& type) {
    // An object stands for itself when any entity will do; for other types its component is looked
    // up, and null means that it has none.
    if (type == typeid(Object) || type == typeid(Entity)) return &object;
    return object.FindComponent(type);
}

Entity* HandleAsKind(const Ref<Entity>& handle, const std::type_info& type) {
    if (const Ref<Object> object = handle.As<Object>()) return AsKind(*object, type);
    const Ref<Component> component = handle.As<Component>();
    if (!component) return nullptr;
    // A component that is of the type is kept as it is. Otherwise the search goes on from its
    // object, so a handle to one component can fill a field for another on the same object.
    return component->GetType().IsA(type) ? component.Pointer() : AsKind(component->Self(), type);
}

Entity* ResolveAsKind(std::string_view reference, const std::type_info& type, const Reader& reader) {
    // Text after the colon names one component. The colon in a leading "tag:" is skipped:
    // "tag:door:hinge" splits into "tag:door" and "hinge".
    const std::size_t colon = reference.find(':', reference.starts_with("tag:") ? 4 : 0);
    Object* object = reader.Resolve(reference.substr(0, colon));
    // An object that resolves to null clears the reference, while one without the wanted component
    // is an error.
    if (!object) return nullptr;
    if (colon == std::string_view::npos) {
        if (Entity* entity = AsKind(*object, type)) return entity;
        reader.Fail(fmt::format("\"{}\" has no {}", reference, TypeName(type)));
    }
    const Ref<Component> named = object->GetNamed(reference.substr(colon + 1));
    if (!named || !named->GetType().IsA(type)) reader.Fail(fmt::format("\"{}\" is no {}", reference, TypeName(type)));
    return named.Pointer();
}

}  // namespace

void ReadPlain(const Value& value, bool& out, Reader& reader) {
    if (!ReadExact(value, out)) Expected("true or false", value, reader);
}

void ReadPlain(const Value& value, double& out, Reader& reader) {
    if (!value.IsNumber()) Expected("a number", value, reader);
    out = value.Number();
}

void ReadPlain(const Value& value, float& out, Reader& reader) {
    if (!value.IsNumber()) Expected("a number", value, reader);
    out = static_cast<float>(value.Number());
}

void ReadPlain(const Value& value, std::string& out, Reader& reader) {
    if (!ReadExact(value, out)) Expected("a text", value, reader);
}

void ReadPlain(const Value& value, Vec2& out, Reader& reader) { ReadNumbers(value, out, reader); }
void ReadPlain(const Value& value, Vec4& out, Reader& reader) { ReadNumbers(value, out, reader); }
void ReadPlain(const Value& value, Value& out, Reader&) { out = value; }

void ReadPlain(const Value& value, Vec3& out, Reader& reader) {
    if (!ReadExact(value, out)) ReadNumbers(value, out, reader);
}

void ReadPlain(const Value& value, Quat& out, Reader& reader) {
    if (ReadExact(value, out)) return;
    // `ReadNumbers` would spread a single number over all three angles, so it is refused first.
    if (value.IsNumber()) Expected("three angles", value, reader);
    Vec3 degrees;
    ReadPlain(value, degrees, reader);
    out = FromEuler(degrees);
}

void ReadPlain(const Value& value, Color& out, Reader& reader) {
    if (ReadExact(value, out)) return;
    if (value.Text().starts_with('#')) {
        out = HexColor(value, reader);
    } else if (value.If<std::string>()) {
        // Asking first lets an unknown name fail at the value that holds it.
        if (!reader.GetContent().Has("colors", value.Text())) reader.Fail("unknown colour " + ToJson(value));
        out = reader.GetContent().Load<Color>("colors", value.Text());
    } else {
        const Value::List& items = value.Items();
        if (items.size() != 3 && items.size() != 4) Expected("a colour", value, reader);
        // A list of three leaves alpha untouched, so it is set to opaque beforehand.
        out.a = 1;
        float* channels[] = {&out.r, &out.g, &out.b, &out.a};
        for (std::size_t i = 0; i < items.size(); ++i) ReadPlain(items[i], *channels[i], reader);
    }
}

std::int64_t ReadInteger(const Value& value, std::int64_t low, std::int64_t high, Reader& reader) {
    const auto* whole = value.If<std::int64_t>();
    if (!whole) Expected("a whole number", value, reader);
    // Both limits are allowed values.
    if (*whole < low || *whole > high) reader.Fail(fmt::format("{} is out of range", *whole));
    return *whole;
}

const Value::List& ReadList(const Value& value, Reader& reader) {
    if (!value.If<Value::List>()) Expected("a list", value, reader);
    return value.Items();
}

const Value::Map& ReadMap(const Value& value, Reader& reader) {
    if (!value.If<Value::Map>()) Expected("a map", value, reader);
    return value.Entries();
}

// Fields that the map does not mention keep what they had, so defaults survive. A name that is
// unknown, cannot be read or is shared is an error, not skipped.
void ReadStruct(const Value& value, const TypeInfo& type, void* self, Reader& reader) {
    for (const auto& [name, item] : ReadMap(value, reader)) {
        const FieldInfo* field = type.FindField(name);
        if (!field || !field->read || field->shared)
            reader.Fail(fmt::format("{} has no field \"{}\"", type.name, name));
        const Reader::Step step(reader, name);
        field->read(self, item, reader);
    }
}

Value WriteStruct(const TypeInfo& type, const void* self) {
    Value::Map entries;
    for (const FieldInfo& field : type.fields) {
        // Leaves out the same fields that `ReadStruct` refuses, so what is written can be read
        // back.
        if (field.read && !field.shared) entries.emplace_back(field.name, field.write(const_cast<void*>(self)));
    }
    return entries;
}

void ReadRef(const Value& value, const std::type_info& type, void* out, void (*assign)(void*, Entity*),
             Reader& reader) {
    // A handle already points at something and is assigned at once; only names have to wait.
    if (const auto* handle = value.If<Ref<Entity>>()) return assign(out, HandleAsKind(*handle, type));
    if (!value.IsNull() && !value.If<std::string>()) Expected("the name of an object", value, reader);
    if (value.Text().empty()) return assign(out, nullptr);
    // The name is copied, but `out` is kept as a bare address: the field must neither move nor be
    // destroyed before this runs.
    reader.Later([reference = value.Text(), &type, out, assign](Reader& late) {
        assign(out, ResolveAsKind(reference, type, late));
    });
}

// Takes the last word of the part after "= ", without the closing bracket: "[V = Shape::Box]"
// gives "Box". A number that has no enumerator appears as a cast, "(Shape)7", and its parenthesis
// makes the answer empty.
std::string_view LastName(std::string_view signature) {
    std::string_view value = signature.substr(signature.find("= ") + 2);
    value.remove_suffix(1);
    value.remove_prefix(value.find_last_of(":&") + 1);
    return value.find(')') == std::string_view::npos ? value : "";
}

std::string_view EnumeratorName(EnumSignatures signatures, int value) {
    // Signatures start at `kFirstEnumerator`, not at 0. The wider type keeps the subtraction from
    // overflowing for extreme values.
    const std::int64_t index = std::int64_t{value} - kFirstEnumerator;
    return index >= 0 && index < std::ssize(signatures) ? LastName(signatures[index]) : "";
}

/// Enumerators may be written in either case: "box" is `Box`.
static bool SameWord(std::string_view first, std::string_view second) {
    // `tolower` is undefined for negative values, hence the unsigned characters.
    return std::ranges::equal(first, second, [](unsigned char a, unsigned char b) { return tolower(a) == tolower(b); });
}

int ReadEnum(const Value& value, EnumSignatures signatures, Reader& reader) {
    if (value.If<std::int64_t>()) {
        const auto number = static_cast<int>(ReadInteger(value, INT32_MIN, INT32_MAX, reader));
        // A number counts only if an enumerator has that value; otherwise it ends up in the
        // message below.
        if (!EnumeratorName(signatures, number).empty()) return number;
    }
    for (int i = 0; i < std::ssize(signatures); ++i) {
        // Gaps between enumerators have empty names, which an empty text would match. Adding
        // `kFirstEnumerator` undoes the subtraction in `EnumeratorName`.
        if (!value.Text().empty() && SameWord(LastName(signatures[i]), value.Text())) return i + kFirstEnumerator;
    }
    std::string names;
    for (const char* signature : signatures) {
        if (!LastName(signature).empty()) names += " " + std::string(LastName(signature));
    }
    Expected("one of" + names, value, reader);
}

}  // namespace Tavrisk::detail
