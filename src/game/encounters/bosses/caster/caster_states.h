#pragma once

#include "game/encounters/bosses/boss_state.h"
#include "game/encounters/bosses/summoner.h"
#include "game/encounters/projectiles/shooter.h"
#include "game/enemies/shared/damage_intake.h"

namespace Tavrisk {

class Gun;

/// The caster between attacks: it cannot be hurt, turns to its opponent and waits for a countdown.
class State_MRC_Idle : public BossState {
public:
    float timerBeforeLaser = 20;
    float timerBeforeShoot = 10;
    float timerBeforeTeleport = 6;
    float timerBeforeSummon = 18;
    /// Replaces `timerBeforeLaser` for good once its life has run low.
    float timerBeforeLaserLowLife = 7;

    float curLaserTimer = 0;
    float curShootTimer = 0;
    float curTeleportTimer = 0;
    float curSummonTimer = 0;

    bool IsDefault() const override { return true; }
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void RpcPlayCasterIdle();

    static void Describe(Type<State_MRC_Idle>& type);

private:
    void OnInit() override;
    void Teleport() const;
};

/// The caster's damage handler: a blow costs it one point while it attacks, and only moves it elsewhere while it idles.
class State_MRC_Hit : public EnemyHitState {
public:
    bool reactToHit = true;
    TemplateId teleportationFXTemplate;
    SoundId teleportClip;
    /// Those of its wave's entry, when it has one.
    std::vector<Ref<Object>> points;
    int currentLocationId = 0;
    int previousLocationId = -1;

    void TakeDamage(const Hit& hit) override;
    /// To a point that is neither the present one nor, when there are enough, the one before.
    void Teleport();
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void RpcPlayHit();

    static void Describe(Type<State_MRC_Hit>& type);

private:
    void OnInit() override;
    void HitArmor(const Hit& hit);
    void HitBody(const Hit& hit);
    std::vector<int> Destinations() const;
};

/// An attack of the caster, which any counted hit ends.
class CasterAttack : public BossState {
protected:
    void OnInit() override;
};

/// Sweeps a beam, which the clip's events switch on and off.
class State_MRC_Laser : public CasterAttack {
public:
    Ref<Object> laserOb;
    SoundId laserStartClip;

    void OnEnter() override;
    void OnUpdate() override;
    void StartLaser();
    void StopLaser();
    void RpcPlayCasterLaser();

    static void Describe(Type<State_MRC_Laser>& type);
};

/// Fires a fan of five shots, narrow and wide in turn.
class State_MRC_Shoot : public CasterAttack {
public:
    Ref<Gun> gun;

    void OnEnter() override;
    void OnUpdate() override;
    void Shoot();
    void RpcPlayCasterShoot();
    void RpcPlayShoot(Vec3 position, Vec3 direction, const std::string& projectileId);

    static void Describe(Type<State_MRC_Shoot>& type);

private:
    Shooter shooter;
};

/// Calls minions, who come even when the caster is interrupted.
class State_MRC_Summon : public CasterAttack, public Summoner {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void RpcPlaySummon();

    static void Describe(Type<State_MRC_Summon>& type);

private:
    void OnInit() override;
    Routine SummonRoutine();
};

/// Hurls a ball, and then stays exposed until it is hit.
class State_MRC_Throw : public CasterAttack {
public:
    float minDelayBeforeThrow = 10;
    float maxDelayBeforeThrow = 15;
    /// Runs down in every state.
    float remainingTime = 0;
    bool holdingBall = true;
    /// The clip moves it.
    Ref<Object> magicBall;

    /// Only a hit ends the throw, and nobody hits a caster without life: she would stay in it, her arena unfinished.
    bool IsValid() override { return remainingTime < 0 && health->IsAlive(); }
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void Throw() { holdingBall = false; }
    void RpcPlayThrow();

    static void Describe(Type<State_MRC_Throw>& type);

private:
    void OnCreate() override { remainingTime = maxDelayBeforeThrow; }
    void OnFrame() override { remainingTime -= Clock::Delta(); }
};

}  // namespace Tavrisk
