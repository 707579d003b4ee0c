#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class Button;
class Text;
struct CloudAnswer;

/// The account screen, on which the player logs in or registers.
class CloudLoginHUD : public Component {
public:
    Ref<Text> errorText;
    Ref<Button> loginButton;
    Ref<Button> registerButton;
    /// The panels for a player who is not logged in, and for one who is.
    Ref<Object> loginScreen;
    Ref<Object> statScreen;
    std::string userEmail;
    std::string userPassword;
    std::string username;

    void InitScreen();
    void SetUserEmail(const std::string& value);
    void SetUserPassword(const std::string& value);
    void SetUsername(const std::string& value);
    void Signin();
    void Register();

    static void Describe(Type<CloudLoginHUD>& type);

private:
    void OnStart() override;

    void OnEdited();
    /// Wraps what follows a success, so that a failure is shown and logged in its place.
    std::function<void(const CloudAnswer&)> OnSuccess(std::function<void(const CloudAnswer&)> proceed);
};

}  // namespace Tavrisk
