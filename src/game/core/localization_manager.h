#pragma once

#include <map>
#include <string>

#include "engine/scene/scene.h"

namespace Tavrisk {

class Dropdown;

struct LocalizationItem {
    std::string key;
    std::string value;

    static void Describe(Type<LocalizationItem>& type);
};

/// The root of a JSON text table.
struct LocalizationData {
    std::vector<LocalizationItem> items;

    static void Describe(Type<LocalizationData>& type);
};

/// Holds the one-language JSON text table (content/streaming/) for the whole run.
class LocalizationManager : public Component {
public:
    struct Shared {
        Ref<LocalizationManager> instance;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }

    std::string defaultLanguageFile = "english.json";

    void LoadLocalizedText(const std::string& fileName);
    /// The text stored under `key`, or `key` itself.
    std::string GetLocalizedValue(const std::string& key) const;
    bool GetIsReady() const { return isReady; }

    /// `GetLocalizedValue` of the kept manager; `key` itself when there is none.
    static std::string Lookup(const std::string& key);

    static void Describe(Type<LocalizationManager>& type);

private:
    void OnCreate() override;

    std::map<std::string, std::string> localizedText;
    bool isReady = false;
};

/// Shows an item of the JSON text table in the text beside it. String-table entries use `LocalizedLabel`.
class LocalizedText : public Component {
public:
    std::string key;

    static void Describe(Type<LocalizedText>& type);

private:
    void OnStart() override;
};

/// Lets the player choose the language.
class LocaleDropdown : public Component {
public:
    static constexpr const char* SELECTED_LOCALE_KEY = "SelectedLocale";

    Ref<Dropdown> dropdown;

    /// Selects and stores a language; an index without one does nothing.
    static void LocaleSelected(int index);

    static void Describe(Type<LocaleDropdown>& type);

private:
    void OnStart() override;
};

}  // namespace Tavrisk
