/*
 * Runs the account screen: edits fill the credentials and decide which buttons work, and Signin or
 * Register sends them to the cloud client. OnSuccess wraps both answers, so a failure ends in the
 * error label and a success goes on to store the account. A login then reopens the loading scene
 * to fetch the account's progress, while a registration stays on the screen and uploads the local
 * progress. Both continue through the static state of CloudSaveController, which outlives this
 * screen.
 */
#include "game/core/cloud/cloud_login_hud.h"

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/core/cloud/cloud_copy.h"
#include "game/core/cloud/cloud_save_controller.h"
#include "game/core/flow/intro_loading_manager.h"
#include "game/core/utils.h"
#include "game/levels/level_manager.h"
#include "services/cloud/cloud_client.h"
#include "services/localization.h"
#include "services/protected_storage.h"

namespace Tavrisk {
namespace {

/// HTTP statuses of the account server's refusals.
constexpr int kUnauthorized = 401;
constexpr int kConflict = 409;
constexpr int kTooManyRequests = 429;

/// The server explains itself in English; what a player can meet here is told again in the player's language.
std::string Explained(const CloudAnswer& answer) {
    switch (answer.status) {
        // Status 0 stands for no answer from the server, so there is no server message to show.
        case 0: return Localize("Online", "No_Server");
        case kUnauthorized: return Localize("Account", "Wrong_Login");
        case kConflict: return Localize("Account", "Taken");
        case kTooManyRequests: return Localize("Account", "Too_Often");
        default: return answer.errorMessage;
    }
}

const Register<CloudLoginHUD> types;

Preferences& Store() { return PerEngine<Preferences>(); }

void KeepAccount(const std::string& email, const std::string& password, const std::string& accountId) {
    Store().SetString(CloudSaveController::kEmailKey, email);
    PerEngine<ProtectedStorage>().Set(CloudSaveController::kPasswordName, password);
    // Writes the email together with whatever the caller set just before, such as the zeroed
    // upload count or the username. The password goes to the protected storage instead.
    Store().Flush();
    CloudSaveController::SetConnected(accountId);
}

/// The boot scene downloads the account's copy. A destination left from an earlier pass must not steer this one.
void StartOver() {
    LevelManager::SetNextScene("");
    if (const Ref<LevelManager> scenes = LevelManager::Statics().instance)
        scenes->OpenScene(IntroLoadingManager::loadingScene);
}

}  // namespace

void CloudLoginHUD::Describe(Type<CloudLoginHUD>& type) {
    using T = CloudLoginHUD;
    type.Fields<&T::errorText, &T::loginButton, &T::registerButton, &T::loginScreen, &T::statScreen>()
        .Operations<&T::InitScreen, &T::SetUserEmail, &T::SetUserPassword, &T::SetUsername, &T::Signin, &T::Register>();
}

void CloudLoginHUD::OnStart() {
    InitScreen();
    OnEdited();
}

void CloudLoginHUD::InitScreen() {
    // Reads the shared flag, so after a registration it must run once KeepAccount has set it.
    const bool connected = CloudSaveController::Statics().connected;
    Utils::SetActive(loginScreen, !connected);
    Utils::SetActive(statScreen, connected);
}

void CloudLoginHUD::SetUserEmail(const std::string& value) {
    userEmail = value;
    OnEdited();
}

void CloudLoginHUD::SetUserPassword(const std::string& value) {
    userPassword = value;
    OnEdited();
}

void CloudLoginHUD::SetUsername(const std::string& value) {
    username = value;
    OnEdited();
}

void CloudLoginHUD::OnEdited() {
    // An error belongs to the previous attempt, so any edit hides it.
    Utils::SetActive(errorText, false);
    const bool canLogIn = !userEmail.empty() && !userPassword.empty();
    loginButton->SetInteractable(canLogIn);
    // Logging in needs no username; only registering does.
    registerButton->SetInteractable(canLogIn && !username.empty());
}

// The fields may be edited, or the screen left, before the answer comes, so it keeps copies of what was sent.

void CloudLoginHUD::Signin() {
    Utils::SetActive(errorText, false);
    const auto loggedIn = [screen = Ref<CloudLoginHUD>(this), email = userEmail,
                           password = userPassword](const CloudAnswer& answer) {
        LogInfo("You are connected");
        // Makes any copy with a count of 1 or more win over local progress. With 7 here and 3
        // online, the copy would otherwise be passed over as older.
        Store().SetInt(CloudCopy::kVersionKey, 0);
        KeepAccount(email, password, answer.accountId);
        // The account is kept even if the screen has gone by now; only the return to the loading
        // scene is skipped.
        if (screen) StartOver();
    };
    CloudClient::Current().LogIn(userEmail, userPassword, OnSuccess(loggedIn));
}

void CloudLoginHUD::Register() {
    Utils::SetActive(errorText, false);
    const auto registered = [screen = Ref<CloudLoginHUD>(this), email = userEmail, password = userPassword,
                             name = username](const CloudAnswer& answer) {
        LogInfo("You are registered");
        Store().SetString(CloudSaveController::kUsernameKey, name);
        KeepAccount(email, password, answer.accountId);
        // Must precede SaveData, which uploads nothing until the copy has been downloaded or the
        // account is known to be new. It also needs the connection that KeepAccount notes.
        CloudSaveController::Statics().registered = true;
        if (screen) screen->InitScreen();
        CloudSaveController::SaveData();
    };
    CloudClient::Current().Register(userEmail, userPassword, username, OnSuccess(registered));
}

CloudClient::Callback CloudLoginHUD::OnSuccess(CloudClient::Callback proceed) {
    // Captures the label and not this, because the answer may come after the screen is destroyed.
    return [label = errorText, proceed = std::move(proceed)](const CloudAnswer& answer) {
        if (answer.Succeeded()) return proceed(answer);
        LogError("{}", answer.errorMessage);
        if (label) label->SetText(Explained(answer));
        Utils::SetActive(label, true);
    };
}

}  // namespace Tavrisk
