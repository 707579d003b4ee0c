#pragma once

#include "game/player/fighter_state.h"

namespace Tavrisk {

/// The pose held while the sword button is down. The button counts the charge and releases it as strokes.
class State_MC_Slash_Charge : public FighterState {
public:
    SoundId chargeStartClip;
    SoundId chargeBurstClip;
    /// The glow, and its form at the second level.
    Ref<ParticleSystem> chargeFX;
    Ref<ParticleSystem> chargeFX2;
    TemplateId chargeBurstLvl1FX;
    TemplateId chargeBurstLvl2FX;

    /// Marks the charge reaching level 1 or 2, on this peer only.
    void PlayChargeBurst(int level);

    void OnEnter() override;
    void OnExit() override;

    void CmdPlaySlashCharge();
    void RpcPlaySlashCharge();

    static void Describe(Type<State_MC_Slash_Charge>& type);

private:
    void OnInit() override;
};

}  // namespace Tavrisk
