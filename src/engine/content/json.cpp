/*
 * Converts between JSON text and Value. Reading is driven by the parser's events: containers wait
 * on a stack, and each finished one is added to the container below it, until the outermost
 * becomes the result. Errors leave as ContentError exceptions thrown from inside the events.
 * Writing recurses over the kinds of Value and is not a full inverse, as vectors come back as
 * lists and handles as texts.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/component.h"

namespace Tavrisk {
namespace {

using Json = nlohmann::json;

/// Builds a `Value` straight from the parser's events.
class ValueBuilder final : public Json::json_sax_t {
public:
    Value result;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    // Values above INT64_MAX, such as 9223372036854775808, become floating point and may lose
    // their last digits.
    bool number_unsigned(std::uint64_t value) override {
        return value > INT64_MAX ? Add(static_cast<double>(value)) : Add(static_cast<std::int64_t>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(Json::binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Value::Map()); }
    bool start_array(std::size_t) override { return Open(Value::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        if (open.back().Find(name)) throw ContentError(Place() + name + ": written twice");
        // The null holds the place until the value arrives; Add then fills the last entry of the
        // map, so a key must come directly before its value.
        open.back().If<Value::Map>()->emplace_back(std::move(name), Value());
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        // The library's message starts with a bracketed exception name and number; only the text
        // after "] " is kept.
        const std::string_view text = error.what();
        throw ContentError(std::string(text.substr(text.find("] ") + 2)));
    }

private:
    // A hundred containers may be open at once and the next one throws. This also bounds the
    // recursion of ToJson and of Substitution over parsed values.
    static constexpr std::size_t kMaxDepth = 100;

    bool Add(Value value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (auto* list = open.back().If<Value::List>()) {
            list->push_back(std::move(value));
        } else {
            open.back().If<Value::Map>()->back().second = std::move(value);
        }
        return true;
    }

    bool Open(Value container) {
        if (open.size() >= kMaxDepth) throw ContentError("nested too deeply");
        open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Value finished = std::move(open.back());
        open.pop_back();
        return Add(std::move(finished));
    }

    // The path to the innermost open container, from the last key of each map around it. For
    // {"crate": {"size": 1, "size": 2}} it gives "crate/", so the error reads "crate/size: written
    // twice".
    std::string Place() const {
        std::string place;
        for (std::size_t i = 0; i + 1 < open.size(); ++i) {
            if (!open[i].Entries().empty()) place += open[i].Entries().back().first + "/";
        }
        return place;
    }

    std::vector<Value> open;
};

// Bytes that are not valid UTF-8 become replacement characters; the library's default would throw.
std::string Quoted(const std::string& text) { return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string Number(double value) {
    if (!std::isfinite(value)) return "null";
    const auto single = static_cast<float>(value);
    // A number that came from a float is printed as one: 0.1f widened to double would otherwise
    // come out as 0.10000000149011612. JSON has no infinity or NaN, hence the null above.
    return single == value ? fmt::format("{}", single) : fmt::format("{}", value);
}

template <class Range, class Write>
std::string Joined(const Range& items, Write write) {
    std::string text;
    // Empty text marks the first item, so the writer must not return an empty string.
    for (const auto& item : items) text += (text.empty() ? "" : ",") + write(item);
    return text;
}

std::string Numbers(std::initializer_list<float> numbers) { return "[" + Joined(numbers, Number) + "]"; }
std::string Numbers(Vec3 v) { return Numbers({v.x, v.y, v.z}); }

std::string HandleText(const Ref<Entity>& handle) {
    if (const Ref<Component> component = handle.As<Component>()) return Quoted(component->Self().Path());
    const Ref<Object> object = handle.As<Object>();
    return object ? Quoted(object->Path()) : "null";
}

}  // namespace

Value ParseJson(std::string_view text) {
    ValueBuilder builder;
    // The returned success flag can be ignored because parse errors throw. Strict mode makes
    // anything after the first value an error.
    Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return std::move(builder.result);
}

std::string ToJson(const Value& value) {
    const auto entry = [](const auto& pair) { return Quoted(pair.first) + ":" + ToJson(pair.second); };
    switch (value.GetKind()) {
        case Value::Kind::Null: break;
        case Value::Kind::Bool: return *value.If<bool>() ? "true" : "false";
        case Value::Kind::Int: return std::to_string(*value.If<std::int64_t>());
        case Value::Kind::Float: return Number(value.Number());
        case Value::Kind::String: return Quoted(value.Text());
        case Value::Kind::Vector: return Numbers(*value.If<Vec3>());
        case Value::Kind::Rotation: return Numbers(ToEuler(*value.If<Quat>()));
        case Value::Kind::Colour: {
            const Color color = *value.If<Color>();
            return Numbers({color.r, color.g, color.b, color.a});
        }
        case Value::Kind::List: return "[" + Joined(value.Items(), ToJson) + "]";
        case Value::Kind::Map: return "{" + Joined(value.Entries(), entry) + "}";
        case Value::Kind::Handle: return HandleText(*value.If<Ref<Entity>>());
    }
    return "null";
}

}  // namespace Tavrisk
