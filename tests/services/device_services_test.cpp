/*
 * Tests the services that keep data on the device or reach out to it, mostly by restarting the
 * engine over the same temporary folder. Whatever a service wrote there must be found again by the
 * next engine, and whatever it kept only in memory must be gone. The tests fetch a service anew
 * with PerEngine after each restart. XML parsing is tested apart, without an engine.
 */
#include <fstream>
#include <sstream>

#include "services/achievements.h"
#include "services/analytics.h"
#include "services/browser.h"
#include "services/notifications.h"
#include "services/protected_storage.h"
#include "services/settings.h"
#include "services/xml.h"
#include "support/engine_test.h"

namespace Tavrisk {
namespace {

namespace fs = std::filesystem;

class DeviceServicesTest : public EngineTest {
protected:
    // The base class has already made an engine without the folder, so it is replaced by one that
    // uses it.
    DeviceServicesTest() { RestartAt(0); }
    // The base class owns the engine and would outlive `folder`, so the engine that uses the
    // folder is replaced before the folder is removed.
    ~DeviceServicesTest() override { Restart(); }

    void RestartAt(double date) { Restart({.dataDir = folder.Path(), .configDir = folder.Path(), .startDate = date}); }
    fs::path File(const char* name) const { return fs::path(folder.Path()) / name; }

    TempDir folder;
};

TEST_F(DeviceServicesTest, AchievementsAndBestScoresSurviveARestartAndAWipedSave) {
    PerEngine<Achievements>().Unlock("Tutorial");
    // The lower score after 90 must not replace it, and submitting scores must not unlock the
    // achievement of that name.
    for (const int score : {40, 90, 60}) PerEngine<Achievements>().SubmitScore("Survival1", score);
    PerEngine<Preferences>().DeleteAll();
    RestartAt(0);
    EXPECT_TRUE(PerEngine<Achievements>().IsUnlocked("Tutorial"));
    EXPECT_FALSE(PerEngine<Achievements>().IsUnlocked("Survival1"));
    EXPECT_EQ(PerEngine<Achievements>().BestScore("Survival1"), 90);
}

TEST_F(DeviceServicesTest, AnalyticsAreJsonLinesInFilesOfBoundedSize) {
    Analytics& analytics = PerEngine<Analytics>();
    // The quote and the newline must be escaped, or the event would spread over two lines and
    // getline would return broken JSON.
    analytics.Send("pass", {{"level", 10.5f}, {"name", "a\"b\n"}});
    analytics.SendCustom("start", {{"stars", 3}});
    std::ifstream file(File("analytics.jsonl"));
    std::string line;
    std::getline(file, line);
    EXPECT_EQ(ParseJson(line)["parameters"], ParseJson(R"({"level": "10.5", "name": "a\"b\n"})"));
    std::getline(file, line);
    EXPECT_EQ(ParseJson(line)["parameters"]["stars"], Value(3));

    // These events hold at least 1,000,000 characters of text together, while the folder may hold
    // no more than two full files.
    for (int count = 0; count < 100; ++count) analytics.Send("long", {{"text", std::string(10'000, 'x')}});
    uintmax_t total = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) total += entry.file_size();
    EXPECT_LE(total, 2 * Analytics::MAX_FILE_BYTES);
}

TEST_F(DeviceServicesTest, NotificationsComeOnceWhenDueAcrossRestarts) {
    constexpr double DAY_ONE = 1'800'000'000;
    Notifications& before = PerEngine<Notifications>();
    // The engine's date is still 0, so all four lie in the future when they are scheduled.
    before.Cancel(before.Schedule({.title = "cancelled", .deliveryTime = DAY_ONE + 1}));
    before.Schedule({.title = "missed", .deliveryTime = DAY_ONE - 5});
    before.Schedule({.title = "late", .deliveryTime = DAY_ONE - 5, .reschedule = true});
    before.Schedule({.title = "soon", .deliveryTime = DAY_ONE + 1});

    RestartAt(DAY_ONE);
    std::vector<std::string> shown;
    PerEngine<Notifications>().delivered.Add(nullptr,
                                             [&shown](const Notification& due) { shown.push_back(due.title); });
    // "soon" is due one second after the restart: 0.9 s is too early, and the further 0.2 s passes
    // it. "missed" came due while no engine ran and, without `reschedule`, is dropped.
    Wait(0.9f);
    EXPECT_EQ(shown, std::vector<std::string>{"late"});
    Wait(0.2f);
    EXPECT_EQ(shown, (std::vector<std::string>{"late", "soon"}));
    RestartAt(DAY_ONE);
    EXPECT_TRUE(PerEngine<Notifications>().Pending().empty());
}

TEST_F(DeviceServicesTest, WithoutAKeyringASecretStaysInMemory) {
    // No session bus answers at this path, so no keyring can be reached. The variable stays set
    // for the rest of the process.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    Restart({.dataDir = folder.Path(), .interactive = true});
    PerEngine<ProtectedStorage>().Set("PWD", "carrot");
    EXPECT_EQ(PerEngine<ProtectedStorage>().Get("PWD"), "carrot");
    Restart({.dataDir = folder.Path(), .interactive = true});
    EXPECT_EQ(PerEngine<ProtectedStorage>().Get("PWD"), std::nullopt);
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST_F(DeviceServicesTest, OnlyWebAddressesAreOpenedAlsoThroughSettings) {
    Define("settings", R"({"services": {"homePage": "https://b.example/", "privacyPage": "https://b.example/p"}})");
    // This file overrides the definitions above entry by entry: homePage changes, storePage is
    // added and privacyPage keeps its defined value.
    std::ofstream(File("settings.json")) << R"({"homePage": "http://a.example/?b=c", "storePage": "file:///etc"})";
    Browser& browser = PerEngine<Browser>();
    // "storePage" is a setting's name, and the file address behind it must be refused just like
    // one passed directly.
    for (const char* address : {"storePage", "javascript:x", "https://", "https://a.example/ b", "--help", ""}) {
        EXPECT_FALSE(browser.Open(address)) << address;
    }
    EXPECT_TRUE(browser.Open("homePage"));
    EXPECT_EQ(browser.Opened(), std::vector<std::string>{"http://a.example/?b=c"});
    EXPECT_FALSE(PerEngine<Settings>().Get("privacyPage").empty()) << "what is not overridden stays";
}

TEST(XmlTest, RoundTripsAwkwardValuesAndRefusesBrokenDocuments) {
    // XML parsers turn a raw newline in an attribute into a space, so it survives only when
    // written as a character reference.
    const std::string awkward = "<a> & \"é\"\n";
    const XmlElement root{.name = "items", .children = {{.name = "item", .attributes = {{"value", awkward}}}}};
    EXPECT_TRUE(root.ToString().starts_with("<items><item value="));
    EXPECT_EQ(XmlElement::Parse(root.ToString()).value().children.at(0).Attribute("value"), awkward);

    std::string deep;
    // The nesting is well formed, so only its depth of 500 can be the reason for refusing it.
    for (int level = 0; level < 500; ++level) deep = "<a>" + deep + "</a>";
    for (const std::string& text : {std::string(), std::string("<items><item></items>"), deep}) {
        EXPECT_FALSE(XmlElement::Parse(text));
    }
}

}  // namespace
}  // namespace Tavrisk
