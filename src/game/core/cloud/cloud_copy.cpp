/*
 * Turns preference values into a flat XML list of id and value items, and back, as a CloudFormat
 * directs. Write decides group by group what goes in; the constructor parses a text into a map of
 * strings, and Read gives those strings their types again. Both directions walk the format in the
 * same order and stop at the same kind of absent group. Read only returns values, so a fault
 * thrown halfway leaves the store untouched.
 */
#include "game/core/cloud/cloud_copy.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

#include "services/xml.h"

namespace Tavrisk {
namespace {

std::span<const CloudField> LeadingFields(const CloudGroup& group) {
    // Needs leading to be no larger than the number of fields.
    return std::span(group.fields).first(group.leading);
}

Preferences::Value Stored(const CloudField& field, const Preferences::Values& store) {
    const auto found = store.find(field.key);
    // A value stored under another type counts as missing, so the uploaded text always parses as
    // the fallback's type.
    const bool usable = found != store.end() && found->second.index() == field.fallback.index();
    return usable ? found->second : field.fallback;
}

XmlElement ItemOf(const CloudField& field, const Preferences::Values& store) {
    std::string text = std::visit([](const auto& value) { return fmt::format("{}", value); }, Stored(field, store));
    return {.name = "item", .attributes = {{"id", field.key}, {"value", std::move(text)}}};
}

void CollectItems(const XmlElement& element, std::map<std::string, std::string>& items) {
    if (element.name == "item") {
        const std::optional<std::string> id = element.Attribute("id");
        const std::optional<std::string> value = element.Attribute("value");
        if (!id || !value) throw BadCloudCopy("an item lacks its id or its value");
        if (!items.emplace(*id, *value).second) throw BadCloudCopy("it holds an id twice");
    }
    for (const XmlElement& child : element.children) CollectItems(child, items);
}

template <class Number>
Number ParseNumber(const std::string& key, const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Rejects trailing characters such as "12a", and also "inf" and "nan", which from_chars
    // accepts for floats.
    if (error != std::errc() || stop != end || !std::isfinite(number)) throw BadCloudCopy(key + " is not a number");
    return number;
}

Preferences::Value ParseAs(const CloudField& field, const std::string& text) {
    if (std::holds_alternative<int>(field.fallback)) return ParseNumber<int>(field.key, text);
    if (std::holds_alternative<float>(field.fallback)) return ParseNumber<float>(field.key, text);
    return text;
}

}  // namespace

std::string CloudCopy::Write(const CloudFormat& format, const Preferences::Values& store) {
    const auto isUnwritten = [&](const CloudField& field) {
        const Preferences::Value neverWritten = CloudGroup::kNeverWritten;
        // Only a leading field whose fallback is -1 can hold its group back, and it does so when
        // the store lacks the key or holds -1. A leading field with fallback 0 never does.
        return field.fallback == neverWritten && Stored(field, store) == neverWritten;
    };
    XmlElement root{.name = "items", .children = {ItemOf({kVersionKey, 0}, store)}};
    for (const CloudGroup& group : format) {
        // With no leading fields this is true, so such a group is always written.
        if (std::ranges::none_of(LeadingFields(group), isUnwritten)) {
            for (const CloudField& field : group.fields) root.children.push_back(ItemOf(field, store));
        } else if (group.endsWhenAbsent) {
            break;
        }
    }
    return root.ToString();
}

CloudCopy::CloudCopy(std::string_view text) {
    const std::optional<XmlElement> root = XmlElement::Parse(text);
    if (!root) throw BadCloudCopy("it is not well-formed");
    CollectItems(*root, items);
}

int CloudCopy::Version() const { return HasVersion() ? ParseNumber<int>(kVersionKey, items.at(kVersionKey)) : 0; }

bool CloudCopy::Holds(const CloudGroup& group) const {
    // Also true for a group without leading fields, whose required entries must then be present or
    // Read throws.
    return std::ranges::all_of(LeadingFields(group),
                               [&](const CloudField& field) { return items.contains(field.key); });
}

Preferences::Values CloudCopy::Read(const CloudFormat& format) const {
    Preferences::Values values{{kVersionKey, Version()}};
    for (const CloudGroup& group : format) {
        if (!Holds(group)) {
            if (group.endsWhenAbsent) break;
            continue;
        }
        for (const CloudField& field : group.fields) {
            // An optional field that the copy lacks gets no value here, not even its fallback.
            if (const auto item = items.find(field.key); item != items.end())
                values[field.key] = ParseAs(field, item->second);
            else if (field.required)
                throw BadCloudCopy("it lacks " + field.key);
        }
    }
    return values;
}

}  // namespace Tavrisk
