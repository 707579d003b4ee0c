#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class NPC_clickable;

/// Holds a dot pattern, and shows it on the HUD's grid.
class PasswordBoard : public Component {
public:
    std::string passwordStr;

    void ShowPassword();

    static void Describe(Type<PasswordBoard>& type);

private:
    void OnBuild(Reader& reader) override;
};

/// Has the player trace its board's pattern, and tells the level how that went.
class PasswordTerminal : public Component {
public:
    Ref<PasswordBoard> passwordBoard;
    /// Disabled once the terminal is solved.
    Ref<NPC_clickable> clickable;
    SceneEvent onSuccess;
    SceneEvent onFailure;

    void StartHack();

    static void Describe(Type<PasswordTerminal>& type);

private:
    void OnSuccess();
    void OnFailure();
    void Exit();
};

}  // namespace Tavrisk
