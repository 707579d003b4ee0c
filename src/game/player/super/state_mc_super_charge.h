#pragma once

#include "game/player/super/anchored_state.h"

namespace Tavrisk {

/// The gathering of power before a super attack, in slow motion when the fighter plays alone.
class State_MC_Super_Charge : public AnchoredState {
public:
    /// The super starts and fires at once. Only the laser, which has no clip to fire it, goes with this.
    bool skipCharge = false;
    TemplateId chargeFXTemplate;
    TemplateId buffFXTemplate;
    float chargeDuration = 2;
    float chargeDurationMultiplayer = 6;
    /// The height of the charge effect above the fighter's feet.
    float offsetY = -1;
    SoundId audioClip;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    void RpcStartCharge();

    static void Describe(Type<State_MC_Super_Charge>& type);

private:
    void OnInit() override;
    void OnFrame() override;
    void OnDestroy() override;

    float currentTime = 0;
    /// The charge reached the super.
    bool triggered = false;
    LastingEffect chargeFX;
    LastingEffect buffFX;
};

}  // namespace Tavrisk
