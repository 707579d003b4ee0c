#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class Health;
class HUDManager;
class State_MC_PowerUp;

/// The operations with which scene events script the local fighter. Without one they do nothing.
class PlayerAutomator : public Component {
public:
    SceneEvent onGoToCompleted;
    /// The fighter is blocked right after it: unblock through an `EventDelay`.
    SceneEvent onPowerUpCompleted;
    /// The local fighter's when unset.
    Ref<State_MC_PowerUp> pwUp;

    static void Block() { SetState("State_MC_Blocked"); }
    static void Unblock() { SetState("State_MC_Idle"); }
    static void KillPlayer() { SetState("State_MC_Death"); }
    static void SetState(const std::string& id);
    static void ResetState();
    /// The walk goes on until `onGoToCompleted` switches the fighter's state.
    void GoTo(Ref<Object> target);
    static void SetLookAt(Ref<Object> target);
    static void FireAt(Ref<Object> target);
    static void ForceAim(Ref<Health> target);
    void PowerUp();
    /// Only with a HUD that was there when the automator started.
    void PlayCinematic(bool on);

    static void Describe(Type<PlayerAutomator>& type);

private:
    void OnStart() override;
    void OnGoToEnded();
    void OnPowerUpEnded();
    Ref<State_MC_PowerUp> PowerUpState() const;

    Ref<HUDManager> hudManager;
};

/// Makes a character and the HUD in a scene whose `GameManager` spawns nobody.
class PlayerSpawner : public Component {
public:
    enum class CHARACTER_TYPE { QORN, SLASH, ZASK };

    std::vector<TemplateId> characterTemplates;
    /// An index into the list; past its end, the first is taken.
    CHARACTER_TYPE characterName = CHARACTER_TYPE::QORN;
    TemplateId HUDCanvasTemplate;
    bool disableSpawn = false;

    static void Describe(Type<PlayerSpawner>& type);

private:
    void OnCreate() override;
};

}  // namespace Tavrisk
