#pragma once

#include "game/player/super/anchored_state.h"

namespace Tavrisk {

class SuperCombo;

/// Runs the inventory's current super attack, which nothing interrupts, and holds what the supers show and play.
class State_MC_Super : public AnchoredState {
public:
    TemplateId slashTemplate;
    SoundId slashAudio;
    TemplateId hearthquakeTemplate;
    SoundId earthquakeAudio;
    TemplateId stunTemplate;
    SoundId stunAudio;
    /// The jet pack's beam.
    Ref<Object> laser;

    /// Fires the super's effect; its clip calls it.
    void Trigger();
    void StopLaser(float duration);
    void DisableLaser();
    using FighterState::PlayOnce;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    void RpcStartSuper();
    void RPCSpawnEarthquakeFX(Vec3 position);
    void RPCSpawnSuperStunFX(Vec3 position);

    static void Describe(Type<State_MC_Super>& type);

private:
    /// Null on the other peers, and for a fighter without a super.
    SuperCombo* CurrentSuper() const;
};

}  // namespace Tavrisk
