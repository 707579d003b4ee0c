#pragma once

#include "game/enemies/shared/damage_intake.h"

namespace Tavrisk {

class IndicatorTimer;
class State_MC_Move;

/// Once in its life a badly hurt enemy slumps under a marker, which walks the fighter over for a finisher.
class State_ERC_KnockedOut : public DamageIntake {
public:
    float duration = 4;
    /// What carries the outline; what blinks, when unset.
    Ref<Renderer> renderer;
    SoundId iconClickedAudio;
    bool alreadyTriggered = false;
    float stunTimer = 0;

    /// Alive, below a fifth of its health, and not knocked out before.
    bool HealthLimitReached() const;
    void TakeDamage(const Hit& hit) override;
    void OnIndicatorClicked();
    virtual void OnLocationReached();

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    void RpcInstantiateDashHitKnockedOut(Vec3 position) { ShowSentEffect(dashHitFX, position, true); }
    void RpcInstantiateGunHitKnockedOut(Vec3 position) { ShowSentEffect(gunHitFX, position); }
    void RpcSetOutlineColorKnocked(const std::vector<float>& colorArr, bool on);

    static void Describe(Type<State_ERC_KnockedOut>& type);

protected:
    void OnInit() override;

private:
    void ShowMarker();
    void RemoveMarker();
    void StopAwaitingFighter();
    /// Gives the damage dealt.
    int TakeFinisher(const Hit& hit);
    void DropFinisherPickups();

    Ref<IndicatorTimer> indicator;
    /// The local fighter's, while it walks over.
    Ref<State_MC_Move> moveState;
};

}  // namespace Tavrisk
