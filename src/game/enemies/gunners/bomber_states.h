#pragma once

#include "game/encounters/projectiles/shooter.h"
#include "game/enemies/shared/aim_state.h"

namespace Tavrisk {

/// Lobs bombs that land a little short of the target. Each peer throws its own copy when the clip says so.
class State_EBC_Throw : public PosedAimState {
public:
    /// The bomb in the hand.
    Ref<Object> fakeBomb;
    TemplateId projectileTemplate;
    Ref<Object> handTransform;
    /// Lies where a bomb will land, while it flies.
    TemplateId landingFX;
    /// Seconds from a release to the next throw.
    float rateTimer = 2;
    float flightDuration = 1.5f;
    /// Bombs fly at the object tagged "TargetForBomb".
    bool targetForced = false;

    void OnEnter() override;
    void RpcPlayShoot();
    /// A clip event.
    void ThrowBomb();

    static void Describe(Type<State_EBC_Throw>& type);

protected:
    void OnInit() override;
    bool NeedsSightToStart() const override { return false; }

private:
    void Attack() override;
    void Lob(Vec3 landing);
    static Vec3 CalculateVelocity(Vec3 target, Vec3 origin, float time);

    Ref<Object> forcedTarget;
    float currentRateTimer = 0;
    Shooter shooter;
};

/// A thrower waits on its vehicle, where it cannot be hurt until it aims.
class State_EBC_IdleCar : public EnemyState {
public:
    bool IsDefault() const override { return true; }

protected:
    void OnInit() override;
};

}  // namespace Tavrisk
