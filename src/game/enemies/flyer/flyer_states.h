#pragma once

#include "game/encounters/projectiles/shooter.h"
#include "game/enemies/shared/enemy_state.h"

namespace Tavrisk {

class Gun;

/// A flyer follows the waypoints of its spawn entry, fires at the player on the way, and escapes at the last one.
class State_ERC_JetPack_Idle : public EnemyState {
public:
    static constexpr int kUnlimited = -1;

    bool lookAtPlayer = true;
    Ref<Gun> gun;
    /// With a second gun, both fire straight ahead.
    Ref<Gun> gun2;
    /// The wind-up: shown for a moment before each shot.
    Ref<Object> gunGlow;
    bool destroyOnLastPointReached = true;
    float fireRateSeconds = 4;
    int maxFireCount = kUnlimited;
    /// Seconds for which it waits at its first waypoint.
    float pauseOnFirstTransform = 0;

    Ref<Object> targetTransform;
    /// It has reached a waypoint.
    bool allowFire = false;
    int curGotoIndex = 0;

    bool IsDefault() const override { return true; }
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void RpcPlayShoot(Vec3 position, Vec3 direction, const std::string& projectileId);

    static void Describe(Type<State_ERC_JetPack_Idle>& type);

protected:
    void OnInit() override;

    int WaypointCount() const;
    void HeadForWaypoint(int index);
    /// Without a waypoint it makes for the player.
    void ChaseIfLost();
    bool IsTravelling() const;
    /// The player, while a shot at it is allowed.
    Ref<Object> Quarry() const;
    /// Shows `glow` when a shot that is due at the scene time `due` is about to leave.
    void ShowWindUp(Ref<Object> glow, float due) const;
    void FireGun(Ref<Gun> weapon, Vec3 position, Vec3 direction, const std::string& projectileId) const;

    Shooter shooter;
    /// In scene time.
    float nextShot = 0;

private:
    Routine Fire();
};

/// The turret flyer, which loops over its path and fires a second, slower weapon.
class State_ERC_JetPack_Idle_Quarvel : public State_ERC_JetPack_Idle {
public:
    /// Its model points backwards.
    Ref<Object> turret;
    Ref<Gun> gunTurret;
    Ref<Object> turretGlow;
    float turretFireRate = 5;
    float defaultSpeed = 3;

    void OnUpdate() override;
    void OnExit() override;
    void RpcPlayShootTurret(Vec3 position, Vec3 direction, const std::string& projectileId);

    static void Describe(Type<State_ERC_JetPack_Idle_Quarvel>& type);

private:
    void OnInit() override;
    Routine FireTurret();

    float nextTurretShot = 0;
};

/// The beaten turret flyer starts the special event, smokes until the scene ends it, and flies off.
class State_ERC_JetPack_Death_Quarvel : public EnemyState {
public:
    Ref<Object> smokeFX;
    bool leaving = false;

    bool IsValid() override { return health && !health->IsAlive(); }
    void OnEnter() override;
    void OnUpdate() override;

    static void Describe(Type<State_ERC_JetPack_Death_Quarvel>& type);

private:
    void OnInit() override;
    void FlyTo(Ref<Object> point);
};

}  // namespace Tavrisk
