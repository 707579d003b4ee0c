#pragma once

#include "game/player/fighter_state.h"

namespace Tavrisk {

/// The fighter's death: it leads to revival or the game-over screen, and online to a respawn.
class State_MC_Death : public FighterState {
public:
    TemplateId revivalFXTemplate;
    /// Counted in physics steps, a frame each, so it passes slowly in slow motion. It is not restored by a revival.
    float timerBeforeSplashScreen = 0.1f;

    bool IsValid() override;
    bool IsPopable() const override { return false; }
    void OnEnter() override;
    void OnUpdate() override;

    void Revive();
    void RespawnPlayer();
    void StopInvincible();
    void CmdDie();
    void RpcDie();

    static void Describe(Type<State_MC_Death>& type);

private:
    void OnInit() override;

    void DieHere();
    void OnRespawned();
    bool CanBeRevived() const;
    void ShowEndScreen();
    void ResumeMusic() const;

    /// The end screen is still to be shown.
    bool dying = false;
    Ref<AudioSource> musicManagerAudio;
};

/// The sound, the grey picture, the close-up and the slow motion of a death in single play.
void StageDeath(bool on);

}  // namespace Tavrisk
