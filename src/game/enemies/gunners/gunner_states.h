#pragma once

#include "game/encounters/projectiles/shooter.h"
#include "game/enemies/shared/aim_state.h"

namespace Tavrisk {

class Gun;
class IndicatorTimer;

/// The chase of everything that shoots or throws.
class State_EGC_Move : public EnemyState {
public:
    /// A target farther than this is given up for any nearer one.
    float bestTargetDist = 4;
    TargetTracker target{*this};

    bool IsDefault() const override { return true; }
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    static void Describe(Type<State_EGC_Move>& type);

protected:
    void OnInit() override;
};

/// The gunner stands, faces its target and fires as fast as its gun allows.
class State_EGC_Aim : public PosedAimState {
public:
    Ref<Gun> gun;

    void RpcPlayShoot(Vec3 position, Vec3 direction, const std::string& projectileId);

    static void Describe(Type<State_EGC_Aim>& type);

private:
    void Attack() override;

    Shooter shooter;
};

/// The heavy gunner's aim, which empties a magazine.
class State_EHG_Aim : public AimState {
public:
    Ref<Gun> gun;
    int ammoCountDefault = 20;
    int ammoCount = 0;
    /// When false it starts to aim without a line of sight.
    bool needsRayCast = true;
    SoundId onBulletDestroyClip;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    void RpcPlayAnimHeavy(const std::string& name);
    void RpcPlayShootHeavy(Vec3 position, Vec3 direction, const std::string& projectileId);
    void RPCDestroyBullet(const std::string& bulletId);

    static void Describe(Type<State_EHG_Aim>& type);

protected:
    void OnInit() override;
    bool NeedsSightToStart() const override { return needsRayCast; }

private:
    void TurnToTarget();

    Shooter shooter;
};

/// The heavy gunner fills its magazine under a countdown. An interrupted reload leaves it empty.
class State_EHG_Reload : public EnemyState {
public:
    float reloadTime = 3;

    bool IsValid() override { return stateAim && stateAim->ammoCount == 0; }
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void RpcPlayAnimHeavyReload(const std::string& name);

    static void Describe(Type<State_EHG_Reload>& type);

protected:
    void OnInit() override;

private:
    Ref<State_EHG_Aim> stateAim;
    Ref<IndicatorTimer> indicator;
    float curTime = 0;
};

}  // namespace Tavrisk
