#include "game/core/cloud/cloud_format.h"
#include "game/core/cloud/cloud_save_controller.h"
#include "game/core/data_manager.h"
#include "game/levels/level_manager.h"
#include "services/cloud/cloud_client.h"
#include "services/protected_storage.h"
#include "support/game_test.h"
#include "support/server_process.h"

namespace Tavrisk {
namespace {

Preferences& Store() { return PerEngine<Preferences>(); }

std::string Item(const std::string& id, const std::string& value) {
    return fmt::format(R"(<item id="{}" value="{}"/>)", id, value);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

void CompleteLevel(const std::string& id) {
    Store().SetInt("level_" + id + "_completed", 1);
    Store().SetInt("level_" + id + "_locked", 0);
}

/// A fresh device, and the fifth upload of another one.
class CloudSave : public GameTest {
protected:
    CloudSave() {
        DataManager::Initialize();
        DataManager::Statics().money = 900;
        LevelManager::SetCurrentLevel(LevelId::Of(1, 2));
        DataManager::SaveData();
        Store().SetInt("VERSION", 5);
        CompleteLevel("10.5");
        Store().SetInt("level_10.5_goal_1", 1);
        Store().SetInt("level_11_completed", 1);
        CompleteLevel("40");
        Store().SetInt("world_2_locked", 0);
        Store().SetInt("world_4_locked", 0);
        copy = CloudCopy::Write(ProgressFormat(), Store().All());
        Restart({.server = ""});
        DataManager::SaveData();
    }

    std::string copy;
};

TEST_F(CloudSave, TheDocumentKeepsItsOrderAndEndsAtTheFirstMissingWorld) {
    EXPECT_TRUE(copy.starts_with("<items>" + Item("VERSION", "5") + Item("money", "900") +
                                 Item("level_converted", "0") + Item("level_converted_aknowledged", "1")))
        << copy;
    EXPECT_NE(copy.find(Item("cur_world_id", "1") + Item("cur_level_id_v2", "10.5")), std::string::npos);
    EXPECT_TRUE(copy.ends_with(Item("FIRST_DAILY_REWARD", "0") + Item("level_10.5_completed", "1") +
                               Item("level_10.5_locked", "0") + Item("level_10.5_goal_0", "0") +
                               Item("level_10.5_goal_1", "1") + Item("level_10.5_goal_2", "0") +
                               Item("world_2_locked", "0") + "</items>"))
        << copy;
}

TEST_F(CloudSave, ANewerCopyReplacesAllButTheAccountAndWorldFourInOneFlush) {
    CompleteLevel("39.5");
    CompleteLevel("42.5");
    Store().SetString("EMAIL", "wren@example.org");
    Store().SetInt("level_skip_count", 0);
    LevelManager::InitLevels();
    const int flushes = Store().FlushCount();

    CloudSaveController::ApplyData(Replaced(copy, Item("0character_bracelet_id", "default"), ""));

    EXPECT_EQ(Store().FlushCount(), flushes + 1);
    EXPECT_EQ(Store().GetInt("VERSION"), 5);
    EXPECT_EQ(Store().GetString("EMAIL"), "wren@example.org");
    EXPECT_FALSE(Store().HasKey("level_skip_count"));
    EXPECT_EQ(DataManager::Statics().money, 900);
    EXPECT_EQ(DataManager::CurrentCharacter().braceletId, "default");
    EXPECT_EQ(LevelManager::Statics().currentLevelId, LevelId(10.5f));
    EXPECT_TRUE(LevelManager::FindLevel(10.5f)->goals[1].completed);
    EXPECT_FALSE(LevelManager::IsLevelCompleted(39.5f));
    EXPECT_TRUE(LevelManager::IsLevelCompleted(42.5f));
}

TEST_F(CloudSave, AnOlderOrBrokenCopyChangesNothing) {
    ExpectError("The cloud copy was not applied");
    Store().SetInt("VERSION", 4);
    const Preferences::Values before = Store().All();
    const std::string version = Item("VERSION", "5");
    const std::string money = Item("money", "900");
    const std::pair<std::string, std::string> edits[] = {
        {version, Item("VERSION", "4")},
        {version, Item("VERSION", "3")},
        {version, ""},
        {version, Item("VERSION", "5th")},
        {"</items>", ""},
        {money, ""},
        {money, money + "<more>" + money + "</more>"},
        {money, Item("money", "99999999999")},
        {Item("cur_level_id_v2", "10.5"), Item("cur_level_id_v2", "nan")},
        {Item("0character_sword_id", "default"), ""},
        {Item("level_10.5_goal_2", "0"), ""}};
    for (const auto& [from, to] : edits) {
        CloudSaveController::ApplyData(Replaced(copy, from, to));
        EXPECT_EQ(Store().All(), before) << from << " became " << to;
    }
}

TEST_F(CloudSave, AtBootOnlyASoundNewerCopyOnTheServerReplacesTheSave) {
    ExpectError("The cloud copy was not applied");
    const ServerProcess server;
    const auto finish = [this] {
        ASSERT_TRUE(PollUntil([] { return !CloudClient::Current().IsBusy(); }, [this] { Step(); }));
    };
    const std::pair<std::string, bool> cases[] = {{Replaced(copy, Item("VERSION", "5"), Item("VERSION", "3")), false},
                                                  {copy.substr(0, copy.size() / 2), false},
                                                  {Replaced(copy, Item("money", "900"), Item("money", "lots")), false},
                                                  {copy, true}};
    int accounts = 0;
    for (const auto& [document, applies] : cases) {
        const std::string email = fmt::format("wren{}@example.org", ++accounts);
        Restart({.server = server.Address()});
        CloudClient::Current().titleId = "game";
        CloudClient::Current().Register(email, "hazelnut", "Wren", {});
        finish();
        CloudClient::Current().UpdateUserData({{"serialized", document}},
                                              [](const CloudAnswer& answer) { EXPECT_TRUE(answer.Succeeded()); });
        finish();

        DataManager::Initialize();
        DataManager::Statics().money = 7;
        DataManager::SaveData();
        Store().SetInt("VERSION", 4);
        Store().SetString("EMAIL", email);
        PerEngine<ProtectedStorage>().Set("PWD", "hazelnut");
        const Preferences::Values before = Store().All();
        Spawn(R"({"CloudSaveController": {}})");
        ASSERT_TRUE(PollUntil([] { return CloudSaveController::Statics().alreadyLoaded; }, [this] { Step(); }));
        EXPECT_EQ(Store().All() != before, applies) << document;
        EXPECT_EQ(DataManager::Statics().money, applies ? 900 : 7);
    }
}

TEST_F(CloudSave, NothingIsUploadedOverACopyThatCouldNotBeDownloaded) {
    CloudSaveController::SetConnected("account");
    CloudSaveController::LoadData();
    ASSERT_TRUE(PollUntil([] { return !CloudClient::Current().IsBusy(); }, [this] { Step(); }));
    DataManager::SaveData();
    EXPECT_FALSE(CloudClient::Current().IsBusy());
    EXPECT_EQ(Store().GetInt("VERSION"), 0);
}

TEST_F(CloudSave, TheGameStartsOnItsLocalSaveWhenTheLoginFails) {
    ExpectError("The server cannot be reached");
    DataManager::Statics().isTutorialCompleted = true;
    DataManager::SaveData();
    Store().SetString("EMAIL", "wren@example.org");
    PerEngine<ProtectedStorage>().Set("PWD", "hazelnut");
    engine->LoadScene("IntroLoading");
    EXPECT_TRUE(PollUntil([&] { return engine->SceneName() == "Home"; }, [this] { Step(); }));
    EXPECT_FALSE(CloudSaveController::Statics().connected);
}

}  // namespace
}  // namespace Tavrisk
