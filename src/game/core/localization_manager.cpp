/*
 * Serves texts by key from a JSON table and lets the player pick a locale. The first
 * LocalizationManager to be created stays across scenes and loads the table; LocalizedText asks it
 * through the static Lookup, which falls back to the key. LocaleDropdown works apart from that
 * table, on the Localization service and the stored preferences.
 */
#include "game/core/localization_manager.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/content.h"
#include "engine/ui/controls.h"
#include "services/localization.h"
#include "services/preferences.h"

namespace Tavrisk {
namespace {

const Register<LocalizationManager, LocalizedText, LocaleDropdown> types;

/// Logs why, and answers no items, when the file is missing or malformed.
std::optional<LocalizationData> ReadTable(const std::string& fileName) {
    const Content& content = Engine::Current().GetContent();
    const std::ifstream file(std::filesystem::path(content.Directory()) / "streaming" / fileName);
    if (!file) {
        LogError("Cannot find file!");
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // Only content errors are caught here; they become an empty result, so a malformed table does
    // not stop the game.
    try {
        LocalizationData data;
        Reader reader(content, fileName);
        Read(ParseJson(text.str()), data, reader);
        return data;
    } catch (const ContentError& error) {
        LogError("The text table {} is malformed: {}", fileName, error.what());
        return std::nullopt;
    }
}

}  // namespace

void LocalizationItem::Describe(Type<LocalizationItem>& type) {
    type.Fields<&LocalizationItem::key, &LocalizationItem::value>();
}

void LocalizationData::Describe(Type<LocalizationData>& type) { type.Fields<&LocalizationData::items>(); }

void LocalizationManager::Describe(Type<LocalizationManager>& type) {
    using T = LocalizationManager;
    type.Fields<&T::defaultLanguageFile>().Property<&T::GetIsReady>("isReady").Operations<&T::LoadLocalizedText>();
}

// A second manager, as when its scene loads again, destroys itself before it loads anything, so
// the kept table stays untouched.
void LocalizationManager::OnCreate() {
    if (Statics().instance) return Self().Destroy();
    Statics().instance = this;
    Self().KeepAcrossScenes();
    if (!defaultLanguageFile.empty()) LoadLocalizedText(defaultLanguageFile);
}

// The old table is cleared before the new one is read, so after a failed load every lookup answers
// its own key.
void LocalizationManager::LoadLocalizedText(const std::string& fileName) {
    localizedText.clear();
    if (const std::optional<LocalizationData> data = ReadTable(fileName)) {
        // The first of several items with the same key wins, as try_emplace leaves an existing
        // entry alone.
        for (const LocalizationItem& item : data->items) localizedText.try_emplace(item.key, item.value);
        LogInfo("Data loaded, dictionary contains: {} entries", localizedText.size());
    }
    // Set after a failed load too: ready means that loading has ended, not that there are texts.
    isReady = true;
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key) const {
    const auto found = localizedText.find(key);
    return found == localizedText.end() ? key : found->second;
}

std::string LocalizationManager::Lookup(const std::string& key) {
    const Ref<LocalizationManager> manager = Statics().instance;
    return manager ? manager->GetLocalizedValue(key) : key;
}

void LocalizedText::Describe(Type<LocalizedText>& type) { type.Fields<&LocalizedText::key>(); }

// The text is looked up once, at the start; a table loaded later does not change what is already
// shown.
void LocalizedText::OnStart() {
    if (const Ref<Text> text = Get<Text>()) text->text = LocalizationManager::Lookup(key);
}

void LocaleDropdown::Describe(Type<LocaleDropdown>& type) {
    type.Fields<&LocaleDropdown::dropdown>().Operations<&LocaleDropdown::LocaleSelected>();
}

void LocaleDropdown::OnStart() {
    if (!dropdown) return;
    dropdown->options.clear();
    // Options follow the order of Locales(), so an option's position is the index that
    // LocaleSelected passes on.
    for (const Locale& locale : Localization::Locales()) dropdown->options.emplace_back(locale.name);
    dropdown->SetValue(PerEngine<Localization>().SelectedIndex());
    // Added after SetValue, so that showing the current choice cannot store it as a new one.
    dropdown->onValueChanged.Add(this, &LocaleDropdown::LocaleSelected);
}

// An index that Select refuses is never stored. The preference holds the position rather than the
// name, so its meaning depends on the order of the locales.
void LocaleDropdown::LocaleSelected(int index) {
    if (!PerEngine<Localization>().Select(index)) return;
    PerEngine<Preferences>().SetInt(SELECTED_LOCALE_KEY, index);
    PerEngine<Preferences>().Flush();
}

}  // namespace Tavrisk
