/*
 * Tests how text entries are looked up, filled with arguments and kept current in labels, and how
 * faulty entries are reported.
 */
#include "services/localization.h"

#include "engine/ui/graphics.h"
#include "support/engine_test.h"

namespace Tavrisk {
namespace {

using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, LabelsFollowTheLanguageAlsoWhenHiddenMeanwhile) {
    Define("text", R"({"Test.Owns": {"en": "{0}'s {1} {gems}", "fr": "{1} de {0}"}})");
    // Arguments are not expanded again, so the "{1}" passed as the first one stays as it is, and
    // so does the unknown "{gems}".
    EXPECT_EQ(Localize("Test", "Owns", "{1}", 2.5f), "{1}'s 2.5 {gems}");

    const std::string label = R"({"Text": {}, "LocalizedLabel": {"entry": "Test.Owns", "arguments": ["Zed", "3"]}})";
    const Ref<Object> shown = Spawn(label);
    const Ref<Object> hidden = Spawn(label);
    hidden->SetActive(false);
    // The entry has two languages counted from 0, so 1 is French and 2 is refused without changing
    // the choice. The hidden label catches up once it is active again.
    EXPECT_TRUE(PerEngine<Localization>().Select(1));
    EXPECT_FALSE(PerEngine<Localization>().Select(2));
    hidden->SetActive(true);
    EXPECT_EQ(shown->Get<Text>()->text, "3 de Zed");
    EXPECT_EQ(hidden->Get<Text>()->text, "3 de Zed");
}

TEST_F(LocalizationTest, FaultyEntriesAndMisspeltNamesAreReported) {
    // One entry lacks French, one has an unknown language, and one uses "{0}" in English only.
    // Define accepts them all; the error comes when the entry is looked up.
    Define("text", R"({"Test.Lacks": {"en": "a"}, "Test.Stray": {"en": "a", "fr": "a", "xx": "a"},
                       "Test.Uneven": {"en": "{0}", "fr": "a"}})");
    for (const char* name : {"Test.Lacks", "Test.Stray", "Test.Uneven"})
        EXPECT_THROW(*TextId(name), ContentError) << name;

    ExpectError("Test.Absent");
    EXPECT_EQ(Localize("Test", "Absent"), "Test.Absent");
    ExpectError("Test.Misspelt");
    EXPECT_FALSE(Spawn(R"({"LocalizedLabel": {"entry": "Test.Misspelt"}})"));
}

}  // namespace
}  // namespace Tavrisk
