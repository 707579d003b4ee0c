/*
 * Checks the text table behind the labels and the dropdown that picks a language. The table tests
 * load small JSON files, some missing or broken, while the dropdown test compares the selected
 * language with what is stored in the preferences.
 */
#include "game/core/localization_manager.h"

#include <fstream>

#include "engine/ui/controls.h"
#include "services/localization.h"
#include "services/preferences.h"
#include "support/engine_test.h"

namespace Tavrisk {
namespace {

using LocalizationManagerTest = EngineTest;

TEST_F(LocalizationManagerTest, TheFirstManagerStaysAndFeedsLabels) {
    const Ref<Object> first = Spawn(R"({"LocalizationManager": {}})");
    const Ref<Object> second = Spawn(R"({"LocalizationManager": {}})");
    const Ref<Object> label = Spawn("text_table_label");
    Step();
    EXPECT_TRUE(first);
    // A later manager removes itself, so the labels have a single table to read from.
    EXPECT_FALSE(second);
    EXPECT_EQ(label->Get<Text>()->text, "Tavrisk");
}

TEST_F(LocalizationManagerTest, TheFirstValueOfAKeyCountsAndAFailedLoadLeavesAnEmptyReadyTable) {
    const TempDir folder;
    const std::string file = folder.Path() + "/table.json";
    const auto manager = Spawn(R"({"LocalizationManager": {"defaultLanguageFile": ""}})")->Get<LocalizationManager>();
    EXPECT_FALSE(manager->GetIsReady());
    // The error is announced before the call that logs it. The folder is new, so the file does not
    // exist yet, but the manager still becomes ready.
    ExpectError("Cannot find file!");
    manager->LoadLocalizedText(file);
    EXPECT_TRUE(manager->GetIsReady());

    std::ofstream(file) << R"({"items": [{"key": "a", "value": "first"}, {"key": "a", "value": "second"}]})";
    manager->LoadLocalizedText(file);
    EXPECT_EQ(manager->GetLocalizedValue("a"), "first");

    ExpectError("malformed");
    // The text breaks off inside the second item. The complete first item is dropped as well, so
    // the lookup gives back the key "a" and not "first".
    std::ofstream(file) << R"({"items": [{"key": "a", "value": "first"}, {"key")";
    manager->LoadLocalizedText(file);
    EXPECT_EQ(manager->GetLocalizedValue("a"), "a");
}

TEST_F(LocalizationManagerTest, TheDropdownShowsTheSelectedLanguageAndStoresOnlyAValidChoice) {
    PerEngine<Localization>().Select(1);
    const Ref<Dropdown> dropdown = Spawn("language_dropdown")->Get<Dropdown>();
    Step();
    EXPECT_EQ(dropdown->options.at(dropdown->GetValue()), "Français");
    LocaleDropdown::LocaleSelected(9);
    EXPECT_FALSE(PerEngine<Preferences>().HasKey("SelectedLocale"));

    dropdown->SetValue(0);
    EXPECT_EQ(PerEngine<Localization>().SelectedIndex(), 0);
    // The fallback of -1 keeps a missing key from passing as the stored choice 0.
    EXPECT_EQ(PerEngine<Preferences>().GetInt("SelectedLocale", -1), 0);
}

}  // namespace
}  // namespace Tavrisk
