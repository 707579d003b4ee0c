#pragma once

#include "game/enemies/shared/aim_state.h"
#include "game/player/fighter_state.h"

namespace Tavrisk {

/// The charger's slow walk towards the nearest opponent.
class State_ECC_Move : public EnemyState {
public:
    float speed = 2;
    float acceleration = 8;
    TargetTracker target{*this};

    bool IsDefault() const override { return true; }
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override { EnableAgent(false); }
    void RpcPlayAnimChargerMove(const std::string& name);

    static void Describe(Type<State_ECC_Move>& type);

protected:
    void OnInit() override;
};

/// The wind-up: it faces its target until both the enter delay and the clip are over.
class State_ECC_ChargeInit : public AimState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void RpcPlayAnimInit(const std::string& name);

    static void Describe(Type<State_ECC_ChargeInit>& type);
};

/// A straight rush that hurts whatever it touches once, and that a wall ends in a stun.
class State_ECC_Charge : public EnemyState {
public:
    /// To everything with a network view, other enemies included.
    int damage = 1;
    /// To what has no view.
    int damageToEnemy = 5;
    float maxDistance = 20;
    float chargeSpeed = 20;
    /// How far it bounces back from a wall.
    float backwardOnHitFactor = 1;
    /// The trigger that finds victims and walls. It is on only during a charge, so what it starts against counts too.
    Ref<Collider> horns;
    TemplateId dustFX;
    float dustDeltaX = 1;
    float dustDeltaY = 0.4f;
    SoundId stepClip;
    SoundId wallClip;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    void TriggerEnter(Collider& other);
    /// A clip event.
    void PlayStep();
    void RpcPlayChargeFX(bool on);
    void RPCDamageToEnemyCharge(int viewId, int hitId);

    static void Describe(Type<State_ECC_Charge>& type);

protected:
    void OnInit() override;

private:
    void Gore(Health& victim);
    void Crash();

    Vec3 chargeDirection = kForward;
    /// Counted rather than measured, so that a charge that something holds up still ends.
    float distanceRun = 0;
    int chargeId = 0;
    std::vector<int> hitsList;
    LastingEffect dust;
};

/// Dazed by a wall; only half as long when badly hurt.
class State_ECC_Stunned : public EnemyState {
public:
    float stunnedDuration = 4;
    /// What carries the outline; what blinks, when unset.
    Ref<Renderer> renderer;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void RpcPlayAnimChargerStunned(const std::string& name);
    void RpcSetOutlineColor(const std::vector<float>& colorArr);

    static void Describe(Type<State_ECC_Stunned>& type);

protected:
    void OnInit() override;

private:
    float currentStunnedDuration = 0;
};

}  // namespace Tavrisk
