/*
 * Tells localized dialog texts from plain ones by their form. `OnRead` checks the named entry
 * while the data is read, and `Translated` fetches it for display, both through the same parser.
 */
#include "game/levels/dialogs/dialog.h"

#include "services/localization.h"

namespace Tavrisk {
namespace {

struct EntryName {
    std::string_view table;
    std::string_view entry;
};

// "DIALOG-Shop-Hello-2" gives table "Shop" and entry "Hello"; what follows the next dash is
// dropped. "DIALOG-Shop" and "DIALOG--Hello" name no entry and count as plain text. The views
// point into `text`, which must outlive the result.
std::optional<EntryName> EntryNamedBy(std::string_view text) {
    constexpr std::string_view kPrefix = "DIALOG-";
    if (!text.starts_with(kPrefix)) return {};
    text.remove_prefix(kPrefix.size());
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) return {};
    const std::string_view rest = text.substr(dash + 1);
    const EntryName name{text.substr(0, dash), rest.substr(0, rest.find('-'))};
    if (name.table.empty() || name.entry.empty()) return {};
    return name;
}

}  // namespace

std::string Dialog::Translated(const std::string& text) {
    const std::optional<EntryName> name = EntryNamedBy(text);
    return name ? Localize(name->table, name->entry) : text;
}

void Dialog::OnRead(Reader& reader) const {
    const std::optional<EntryName> name = EntryNamedBy(text);
    // Only texts that name an entry are checked; plain ones pass.
    if (name && !PerEngine<Localization>().Has(name->table, name->entry)) reader.Fail("there is no text " + text);
}

void Dialog::Describe(Type<Dialog>& type) {
    using T = Dialog;
    type.Fields<&T::avatar, &T::mainCharAvatar, &T::text>();
}

void DialogHandler::Describe(Type<DialogHandler>& type) {
    using T = DialogHandler;
    type.Fields<&T::defaultAvatar, &T::dialogs, &T::onCompleted>();
}

}  // namespace Tavrisk
