#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

struct CloudAnswer;

/// Logs in with the stored account, applies a newer cloud copy of the progress, and uploads one after every save.
class CloudSaveController : public Component {
public:
    // Keys of the preference store, and the name of the password in the protected storage.
    static constexpr const char* kEmailKey = "EMAIL";
    static constexpr const char* kUsernameKey = "USERNAME";
    static constexpr const char* kPasswordName = "PWD";

    struct Shared {
        Ref<CloudSaveController> instance;
        bool connected = false;
        std::string accountId;
        /// The cloud copy has been downloaded since the program started.
        bool alreadyLoaded = false;
        /// The account was made since the program started, so it has no copy that an upload could overwrite unread.
        bool registered = false;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }

    std::string userEmail;
    std::string userPassword;
    /// Both are raised when a login attempt has ended, whatever its outcome.
    SceneEvent onLoggedIn;
    Event<> onLoginEnd;

    void Init();
    void Signin();
    /// Notes a successful login or registration.
    static void SetConnected(const std::string& accountId);
    static void LoadData();
    /// Replaces the local progress when the copy is sound and has a higher upload count.
    static void ApplyData(const std::string& serializedData);
    static void SaveData();

    static void Describe(Type<CloudSaveController>& type);

private:
    void OnStart() override;

    static void OnLoginSuccess(const CloudAnswer& result);
    static void OnLoginFailure(const CloudAnswer& error);
    static void OnUserData(const CloudAnswer& answer);
    static void EndLogin();
};

/// Hides its object, an invitation to make an account, from a player who is logged in.
class CloudPromptContent : public Component {
public:
    static void Describe(Type<CloudPromptContent>& /*type*/) {}

private:
    void OnStart() override;
};

}  // namespace Tavrisk
