#pragma once

#include "game/enemies/shared/melee_attack_state.h"

namespace Tavrisk {

class WeaponTrail;

/// The sword fighter's strike. Its reach is its own, whatever the target's radius.
class State_EBC_Attack : public MeleeAttackState {
public:
    State_EBC_Attack();

    Ref<WeaponTrail> swordTrail;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    // Clip events.
    void StartTrail();
    void Attack();

    void RpcPlayAttack();
    void RpcEmitTrail(bool emit);
    void RPCAttack(int viewId, Vec3 scratchHitPos) { LandStrike(scratchHitPos, viewId); }

    static void Describe(Type<State_EBC_Attack>& type);

protected:
    void OnInit() override;
    bool IsPlayerInRange() override;

private:
    void StartCheckAnim() { startCheckAnim = true; }

    bool startCheckAnim = false;
};

/// The sword fighter disappears, and some seconds later drops on its target with a shock that spares no team.
class State_EBC_Vanish : public EnemyState {
public:
    /// Seconds for which the state must have been asked before it may start.
    float timeBetweenAttacks = 10;
    int attackDamage = 4;
    float damageRange = 2;
    Ref<WeaponTrail> swordTrail;
    TemplateId vanishFX;
    TemplateId earthquakeFX;
    SoundId vanishClip;
    SoundId earthquakeClip;
    Ref<Renderer> renderer;
    Ref<Object> sword;

    bool IsValid() override;
    void OnEnter() override;
    void OnExit() override;

    // Clip events.
    void StartTrail();
    void Earthquake();

    void RpcPlayVanish();
    /// The owner has left the state: the sword fighter is seen again, and solid while it lives.
    void RpcEndVanish();
    void RpcEmitTrailVanish(bool emit);

    static void Describe(Type<State_EBC_Vanish>& type);

protected:
    void OnInit() override;

private:
    void ShowWarning();
    void FlyingAttack();
    void SetVisible(bool on);
    void SetTangible(bool on);

    TargetTracker target{*this};
    float timer = 0;
    /// From the disappearance to the landing.
    bool away = false;
};

/// A burst that stuns a fighter nearby. Only a scene enters it.
class State_EBC_Repulse : public EnemyState {
public:
    TemplateId repulseFX;

    void OnEnter() override;
    void RpcPlayRepulseFX() { Instantiate(repulseFX, Position(), Rotation()); }

    static void Describe(Type<State_EBC_Repulse>& type);

protected:
    void OnInit() override;

private:
    void RepulsePlayer();

    TargetTracker target{*this};
};

}  // namespace Tavrisk
