#pragma once

#include "engine/render/renderer.h"
#include "game/levels/dialogs/talker.h"

namespace Tavrisk {

class ParticleSystem;

/// A golem that keeps the way shut until it has been paid in orbs. Its two dialogs are "come back" and "thank you".
class GolemMoneySwitch : public Talker {
public:
    /// The orbs still owed.
    int coinsNeeded = 5;
    Ref<ParticleSystem> auraFX;
    SoundId coinGivenSound;
    Ref<Renderer> golemRenderer;
    Material materialSleep;

    Ref<Object> OnClicked() override;
    void OnIndicatorClicked() override;
    void OnLocationReached() override;

    static void Describe(Type<GolemMoneySwitch>& type);

private:
    void OnStart() override { startCoinsNeeded = coinsNeeded; }
    void OnLateFrame() override;
    void OnDialogEnded() override;

    Routine ScoreReducerRoutine();
    void TakeOrb();
    void FallAsleep();
    void AnimateMarker(bool on);

    int startCoinsNeeded = 0;
};

}  // namespace Tavrisk
