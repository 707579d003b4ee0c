#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"

namespace Tavrisk {

/// One entry of a string table in every language, by locale code. In content/text/:
/// `"Home.Play": {"en": "Play", "fr": "Jouer"}`.
struct TextEntry {
    std::map<std::string, std::string> texts;

    void ReadFrom(const Value& value, Reader& reader);
};

/// Names an entry as "Table.Entry"; as a field it is checked on load.
using TextId = Asset<TextEntry>;

struct Locale {
    std::string_view code;
    std::string_view name;
};

/// The selected language and the string tables, `PerEngine<Localization>()`. It is ready as soon as it exists.
class Localization {
public:
    /// English first, which is selected at the start.
    static std::span<const Locale> Locales();

    int SelectedIndex() const { return selected; }
    /// An index outside `Locales()` selects nothing and answers false.
    bool Select(int index);

    bool Has(std::string_view table, std::string_view entry) const;
    /// The entry in the selected language, with "{0}", "{1}"... replaced by `arguments`. An entry that does not exist
    /// logs an error and reads as its own name; an unset one reads as "".
    std::string Get(const TextId& id, const std::vector<std::string>& arguments = {}) const;

    Event<> localeChanged;

private:
    int selected = 0;
};

/// `Localize(TextId("WorldChooser.Goal_Less_min"), 3)`, or with a `TextId` field.
template <std::same_as<TextId> Id, class... Args>
std::string Localize(const Id& id, const Args&... arguments) {
    return PerEngine<Localization>().Get(id, {fmt::format("{}", arguments)...});
}

/// `Localize("WorldChooser", "Goal_Less_min", 3)`.
template <class... Args>
std::string Localize(std::string_view table, std::string_view entry, const Args&... arguments) {
    return Localize(TextId(fmt::format("{}.{}", table, entry)), arguments...);
}

}  // namespace Tavrisk
