/*
 * Looks up texts by table and entry in the selected language and fills in their numbered
 * arguments. When content is read, each text is checked for the known languages and for equal
 * arguments in all of them. `ReplaceArguments` serves both sides: `Get` uses it to build the
 * result, the check to collect the indices.
 */
#include "services/localization.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <set>

#include "engine/content/content.h"

namespace Tavrisk {
namespace {

constexpr const char* KIND = "text";
// `Select` and `selected` use positions in this array, so reordering it changes what an index
// means.
constexpr std::array<Locale, 2> LOCALES{{{"en", "English"}, {"fr", "Français"}}};

/// Copies `text` with each "{n}" replaced by what `replacement` answers for n; other braces are ordinary letters.
std::string ReplaceArguments(std::string_view text, const std::function<std::string(size_t)>& replacement) {
    std::string result;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end; ++at) {
        size_t index = 0;
        // An unsigned index admits no minus sign. "{}", "{-1}", "{x}" and a number too large for
        // `size_t` all stay as they are.
        const auto number = std::from_chars(at + 1, end, index);
        if (*at == '{' && number.ec == std::errc() && number.ptr != end && *number.ptr == '}') {
            result += replacement(index);
            // Moves to the closing brace, which the loop then steps over. In "{12} left", the next
            // letter read is the space.
            at = number.ptr;
        } else {
            result += *at;
        }
    }
    return result;
}

std::set<size_t> ArgumentsOf(std::string_view text) {
    std::set<size_t> indices;
    // Only the indices matter here; the text built on the way is thrown away.
    ReplaceArguments(text, [&indices](size_t index) {
        indices.insert(index);
        return "";
    });
    return indices;
}

void CheckNames(const Content& content, std::vector<std::string>& faults) {
    for (const std::string& name : content.Names(KIND)) {
        const size_t dot = name.find('.');
        // Needs something on both sides of the first dot: "Menu.Play" passes, ".Play" and "Menu."
        // are faults.
        if (dot != std::string::npos && dot > 0 && dot + 1 < name.size()) continue;
        faults.push_back(content.Origin(KIND, name) + ": a text is named \"Table.Entry\"");
    }
}

const RegisterAsset<TextEntry> entries(KIND);
const RegisterCheck nameCheck(CheckNames);

}  // namespace

void TextEntry::ReadFrom(const Value& value, Reader& reader) {
    Read(value, texts, reader);
    for (const Locale& locale : LOCALES) {
        if (!texts.contains(std::string(locale.code)))
            reader.Fail(fmt::format("lacks the language \"{}\"", locale.code));
    }
    for (const auto& [code, text] : texts) {
        if (std::ranges::find(LOCALES, code, &Locale::code) == LOCALES.end()) {
            reader.Fail(fmt::format("unknown language \"{}\"", code));
        }
        // Sets are compared, so order and repetition are free: "{0} of {1}" agrees with "{1} sur
        // {0}", but not with "{0}".
        if (ArgumentsOf(text) != ArgumentsOf(texts.begin()->second))
            reader.Fail("its languages take different arguments");
    }
}

std::span<const Locale> Localization::Locales() { return LOCALES; }

bool Localization::Select(int index) {
    if (index < 0 || index >= std::ssize(LOCALES)) return false;
    // The new index is in place before the event, so handlers that call `Get` receive the new
    // language. Selecting the current one succeeds without an event.
    if (std::exchange(selected, index) != index) localeChanged();
    return true;
}

bool Localization::Has(std::string_view table, std::string_view entry) const {
    return Engine::Current().GetContent().Has(KIND, fmt::format("{}.{}", table, entry));
}

std::string Localization::Get(const TextId& id, const std::vector<std::string>& arguments) const {
    if (!id) return "";
    if (!Engine::Current().GetContent().Has(KIND, id.Name())) {
        LogError("No text \"{}\" in the string tables", id.Name());
        // Showing the name makes a missing text visible on screen; an empty id, by contrast, gives
        // an empty text without an error.
        return id.Name();
    }
    return ReplaceArguments(id->texts.at(std::string(LOCALES[selected].code)), [&arguments](size_t index) {
        // An argument that was not passed leaves its placeholder: the doubled braces print "{2}"
        // for index 2.
        return index < arguments.size() ? arguments[index] : fmt::format("{{{}}}", index);
    });
}

}  // namespace Tavrisk
