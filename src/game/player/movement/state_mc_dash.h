#pragma once

#include "engine/input/gestures.h"
#include "game/player/fighter_state.h"

namespace Tavrisk {

/// A short straight burst that costs a dash point and hurts every enemy it passes through once.
class State_MC_Dash : public FighterState {
public:
    int damage = 2;
    float maxDashDistance = 2;
    float dashSpeed = 10;
    TemplateId dashFX;
    /// How far ahead of the fighter the dash effect is placed.
    float deltaDashFXPos = 1;
    TemplateId dustFX;
    float dustDeltaX = 1;
    float dustDeltaY = 0.4f;
    SoundId dashAudio;

    Event<> OnDash;

    /// The dash button: towards the nearest enemy, or straight ahead while the joystick is held.
    void ForceDash();
    void ProcessDoubleTapGesture(const GestureRecognizer& gesture, const Touches& touches);
    /// Spends nothing and asks no permission. During a dash it only turns it.
    void DashTowardTarget(Vec3 target);

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    void RpcPlayFx(bool on);
    void RpcPlayDashFx(Vec3 direction);
    void RPCDamageEnemyDash(int enemyNetId, int amount, int hitID, int sourceId);

    static void Describe(Type<State_MC_Dash>& type);

private:
    void OnInit() override;
    void OnDestroy() override;

    void SpendAndDash(Vec3 target);
    void TriggerEnter(Collider& other);
    void SwitchContactSphere(bool on) const;

    float currentDashDistance = 0;
    Vec3 dashDirection = kZero;
    Vec3 startPosition = kZero;
    /// Counts down, away from the sword's swing numbers: a target takes one id twice in a row for a single hit.
    int currentHitID = -1;
    /// The view ids of the enemies that this dash has hurt.
    std::vector<int> hitIds;
    LastingEffect burst;
    LastingEffect dust;
};

}  // namespace Tavrisk
