/*
 * Keeps the text component beside a label equal to its string-table entry: enabling, a language
 * change and both setters all end in the same refresh.
 */
#include "services/localized_label.h"

#include "engine/ui/graphics.h"

namespace Tavrisk {
namespace {

const Register<LocalizedLabel> types;

}  // namespace

void LocalizedLabel::Describe(Type<LocalizedLabel>& type) {
    using T = LocalizedLabel;
    type.Fields<&T::entry, &T::arguments>().Operations<&T::SetEntry>();
}

void LocalizedLabel::SetEntry(const TextId& value) {
    entry = value;
    Refresh();
}

void LocalizedLabel::SetArguments(std::vector<std::string> values) {
    arguments = std::move(values);
    Refresh();
}

void LocalizedLabel::OnEnable() {
    PerEngine<Localization>().localeChanged.Add(this, &LocalizedLabel::Refresh);
    Refresh();
}

// A disabled label no longer hears of language changes; the refresh in OnEnable catches up on
// them.
void LocalizedLabel::OnDisable() { PerEngine<Localization>().localeChanged.RemoveAll(this); }

void LocalizedLabel::Refresh() {
    const Ref<Text> text = Get<Text>();
    if (text && entry) text->text = PerEngine<Localization>().Get(entry, arguments);
}

}  // namespace Tavrisk
