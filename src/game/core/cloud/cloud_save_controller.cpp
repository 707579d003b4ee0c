/*
 * Keeps local progress and the account's cloud copy in step. At start it logs in with the stored
 * account, downloads the copy and applies it if its upload count is higher, then raises the events
 * that let the game go on. After a connection, each save raises the count and uploads a new copy.
 * The answer handlers are static and work on the shared state, since the controller that sent a
 * request may be gone when its answer arrives. Uploads wait until the copy has been downloaded or
 * the account has just been registered.
 */
#include "game/core/cloud/cloud_save_controller.h"

#include <limits>

#include "game/core/cloud/cloud_format.h"
#include "game/core/data_manager.h"
#include "game/levels/level_manager.h"
#include "services/cloud/cloud_client.h"
#include "services/protected_storage.h"
#include "services/settings.h"

namespace Tavrisk {
namespace {

const Register<CloudSaveController, CloudPromptContent> types;

/// The entry of the account's user data that holds the copy.
constexpr const char* kCopyEntry = "serialized";

Preferences& Store() { return PerEngine<Preferences>(); }

bool IsNewerThanLocal(const CloudCopy& copy) {
    if (!copy.HasVersion()) LogInfo("No Version in online data");
    const int online = copy.Version();
    const int local = Store().GetInt(CloudCopy::kVersionKey);
    if (online == local) {
        LogInfo("Local Data version is the same!");
    } else if (online < local) {
        LogInfo("Local Data version is newer!");
        LogInfo("Online Version = {}", online);
        LogInfo("Local Version = {}", local);
    } else {
        LogInfo("Online Data version is newer!");
    }
    // Strictly higher, so equal counts keep the local progress. A copy without a version counts as
    // 0 and never beats a local count of 0 or more.
    return online > local;
}

bool OutlivesCloudCopy(const std::string& key) {
    const bool namesAccount = key == CloudSaveController::kEmailKey || key == CloudSaveController::kUsernameKey;
    // An empty email or username is not worth keeping, so one in the copy may take its place.
    return namesAccount ? !Store().GetString(key).empty() : IsLevelKeyBeyondCloud(key);
}

/// Nothing reaches the disk before the one flush, so a crash leaves either the old progress or the new.
void ReplaceStore(Preferences::Values values) {
    for (const auto& [key, value] : Store().All()) {
        // Overwrites what the copy says for these keys, and must run before DeleteAll, which would
        // remove them from the store.
        if (OutlivesCloudCopy(key)) values[key] = value;
    }
    Store().DeleteAll();
    for (const char* topic : {"Character", "Level", "World"}) LogInfo("Loading {} Data", topic);
    for (const auto& [key, value] : values) {
        if (const int* whole = std::get_if<int>(&value)) Store().SetInt(key, *whole);
        if (const float* real = std::get_if<float>(&value)) Store().SetFloat(key, *real);
        if (const std::string* text = std::get_if<std::string>(&value)) Store().SetString(key, *text);
    }
    Store().Flush();
}

// Call it only after the store has been replaced, so that what is rebuilt in memory comes from the
// new values.
void ReloadProgress() {
    DataManager::LoadData();
    LevelManager::Shared& levels = LevelManager::Statics();
    levels.initializedLevels = false;
    // It is a record of the catalogue that is about to be replaced.
    levels.currentLevel = nullptr;
    LevelManager::InitLevels();
}

void LogUpload(const CloudAnswer& answer) {
    if (answer.Succeeded()) return LogInfo("Successfully updated user data");
    LogWarning("Error while updating user data");
    // A failed upload is not retried here, and the local count stays raised. If 6 failed to
    // arrive, the next save sends 7.
    LogWarning("{}", answer.errorReport);
}

}  // namespace

void CloudSaveController::Describe(Type<CloudSaveController>& type) {
    using T = CloudSaveController;
    type.Fields<&T::onLoggedIn>().SharedFields<&Shared::connected, &Shared::alreadyLoaded>().Operations<&T::Init>();
}

void CloudSaveController::OnStart() {
    Statics().instance = this;
    std::string& titleId = CloudClient::Current().titleId;
    if (titleId.empty()) titleId = PerEngine<Settings>().Get("titleId");
    // A scene that starts later in the same run skips login and download and only raises
    // onLoggedIn.
    if (Statics().alreadyLoaded)
        onLoggedIn();
    else
        Init();
}

void CloudSaveController::Init() {
    // Without a keyring the password is gone after a restart, and logins with none would only lock the account.
    const auto password = Store().HasKey(kEmailKey) ? PerEngine<ProtectedStorage>().Get(kPasswordName) : std::nullopt;
    if (!password) {
        onLoggedIn();
        onLoginEnd();
        return;
    }
    userEmail = Store().GetString(kEmailKey);
    userPassword = *password;
    Signin();
}

void CloudSaveController::Signin() {
    CloudClient::Current().LogIn(userEmail, userPassword, [](const CloudAnswer& answer) {
        if (answer.Succeeded())
            OnLoginSuccess(answer);
        else
            OnLoginFailure(answer);
    });
}

void CloudSaveController::SetConnected(const std::string& accountId) {
    Statics().accountId = accountId;
    // The exchange returns the earlier flag, so SaveData is hooked to the saved event once,
    // however many logins succeed. Hooked twice, it would upload twice per save.
    if (!std::exchange(Statics().connected, true)) DataManager::Statics().saved.Add(nullptr, &SaveData);
}

void CloudSaveController::OnLoginSuccess(const CloudAnswer& result) {
    SetConnected(result.accountId);
    // A repeated login does not download again, so progress made since the first download is left
    // alone.
    if (Statics().alreadyLoaded) {
        LogInfo("Already Connected");
        EndLogin();
    } else {
        LogInfo("Load Data");
        LoadData();
    }
    LogInfo("You are connected");
}

void CloudSaveController::OnLoginFailure(const CloudAnswer& error) {
    LogError("{}", error.errorReport);
    EndLogin();
}

void CloudSaveController::EndLogin() {
    const Ref<CloudSaveController> controller = Statics().instance;
    // Without a controller nobody is left to tell, and the shared state has already been updated.
    if (!controller) return;
    controller->onLoginEnd();
    controller->onLoggedIn();
}

void CloudSaveController::LoadData() {
    if (!Statics().connected || Statics().accountId.empty()) {
        LogWarning("Not connected to the account '{}'", Statics().accountId);
        return EndLogin();
    }
    LogInfo("Getting User Data");
    CloudClient::Current().GetUserData(&OnUserData);
}

void CloudSaveController::OnUserData(const CloudAnswer& answer) {
    if (!answer.Succeeded()) {
        LogWarning("Got error retrieving user data:");
        LogWarning("{}", answer.errorReport);
        return EndLogin();
    }
    LogInfo("Got user data:");
    // Set for any successful answer, even one without a copy, because SaveData waits for it. A
    // failed download leaves it false, which holds back uploads over a copy that was not read.
    Statics().alreadyLoaded = true;
    if (const auto copy = answer.data.find(kCopyEntry); copy != answer.data.end())
        ApplyData(copy->second);
    else
        LogInfo("No Data");
    EndLogin();
}

void CloudSaveController::ApplyData(const std::string& serializedData) {
    DataManager::Initialize();
    try {
        const CloudCopy copy(serializedData);
        if (!IsNewerThanLocal(copy)) return;
        // Read finishes before ReplaceStore starts, so a missing entry or a bad number throws
        // while the old progress is still whole.
        ReplaceStore(copy.Read(ProgressFormat()));
    } catch (const BadCloudCopy& fault) {
        LogError("The cloud copy was not applied: {}", fault.what());
        return;
    }
    ReloadProgress();
    LogInfo("Loading completed");
}

void CloudSaveController::SaveData() {
    const Shared& shared = Statics();
    // The count stays too: raised, it would let this device's progress win over the copy that it has not read.
    if (!shared.connected || !(shared.alreadyLoaded || shared.registered)) return;
    // Capped one below the maximum, so that adding 1 cannot overflow: at 2147483647 the count
    // stays there.
    const int uploads = std::min(Store().GetInt(CloudCopy::kVersionKey), std::numeric_limits<int>::max() - 1);
    // Raised before Write reads the store, so the copy carries the same count as this device. At
    // the next start both are equal and the download is not applied over local progress.
    Store().SetInt(CloudCopy::kVersionKey, uploads + 1);
    Store().Flush();
    CloudClient::Current().UpdateUserData({{kCopyEntry, CloudCopy::Write(ProgressFormat(), Store().All())}},
                                          &LogUpload);
}

void CloudPromptContent::OnStart() {
    // Checked once, at its start; a login that finishes later does not hide the object from here.
    if (CloudSaveController::Statics().connected) Self().SetActive(false);
}

}  // namespace Tavrisk
