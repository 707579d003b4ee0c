#pragma once

#include "engine/input/gestures.h"
#include "game/encounters/projectiles/shooter.h"
#include "game/player/fighter_state.h"

namespace Tavrisk {

/// Keeps the gun's target, turns the fighter to it and plays the shot, whose clip launches the projectile.
class State_MC_Shoot : public FighterState {
public:
    Ref<Health> targetedHealth;
    Event<> OnShoot;

    /// The gun button: false on the press and every frame while held, true on the release. True when a shot started.
    bool ForceFire(bool released);
    void SwitchTarget();
    void ForceAim(Ref<Health> target);
    void FireAt(Ref<Object> target);
    /// One shot or aim at a point. It asks no permission: test `IsAllowed` and `CanFire` first.
    void ShootAtEnemy(Vec3 targetPosition, bool aimOnly);
    bool CanFire() const;
    void NotifyShoot() { OnShoot(); }

    void LongPressed(const GestureRecognizer& gesture, const Touches& touches);
    void ProcessTapGesture(const GestureRecognizer& gesture, const Touches& touches);
    /// A clip event.
    void PlayMuzzle();

    void RpcLookAt(Vec3 position);
    void RpcPlayShootAnim(int sector, bool aimOnly);
    void RpcFire(Vec3 position, Vec3 direction, int playerViewId, Vec3 barrelPosition, Quat barrelRotation,
                 const std::string& projectileId);

    static void Describe(Type<State_MC_Shoot>& type);

private:
    void OnInit() override;

    Routine AutoTargetRoutine();
    void UpdateTarget();
    bool KeepsTarget() const;
    bool MayUseGun() const;
    bool IsReadyToShoot() const;
    bool PressTrigger(Gun& gun);
    bool ReleaseCharge(Gun& gun, std::optional<Vec3> point);
    void HoldFinger(Gun& gun, GestureState step, Vec2 screenPoint);
    std::optional<Vec3> GroundPointAt(Vec2 screenPoint) const;
    void TakeDamage();

    float lastFireTime = -1;
    Vec3 dirToShoot = kZero;
    /// Where a charge gun fires when the button is released.
    Vec3 prevTarget = kZero;
    Vec2 previousPosition{0, 0};
    Shooter shooter;
};

}  // namespace Tavrisk
