#pragma once

#include "engine/input/gestures.h"
#include "game/encounters/projectiles/shooter.h"
#include "game/player_gear/mecha/mecha_states.h"

namespace Tavrisk {

class CooldownHUD;
class Gun;

/// The mecha's turret, aimed by a long press. It is never current: being allowed is the permission to fire.
class State_Mecha_Shoot : public MechaState {
public:
    Ref<Gun> gun;
    /// Added to the height of the aim point.
    float deltaShootY = 0.2f;
    /// The turret, which turns.
    Ref<Object> topObj;
    /// The share of the remaining turn made in a second.
    float rotationSpeed = 6;
    /// Seconds before the turret turns back to the front.
    float resetRotationTimer = 3;
    /// Fires at once along the barrel, and goes on firing while the finger drags.
    bool fireOnRotate = false;
    bool autoResetRotation = true;
    bool instantRotate = false;
    int maxFireBeforeOverHeat = 30;
    /// Seconds between cooling steps.
    float decreaseHeatTimer = 0.3f;
    SoundId overHeatClip;
    TemplateId overHeatFX;
    /// Its pitch rises with the heat.
    Ref<AudioSource> gunAudio;
    /// When false, it never aims below its feet.
    bool aimBellow = true;

    /// Raised on the pilot's device for every shot.
    Event<> onShoot;
    Vec3 targetPos = kZero;
    bool rotating = false;
    /// A shot waits for the turret to come round.
    bool pendingShoot = false;
    int curFireHeat = 0;
    bool overHeat = false;

    void ForceResetRotation();
    void RegisterToPlayerGestures(const Object& player);
    void UnregisterFromPlayerGestures(const Object& player);
    void LongPressed(const GestureRecognizer& gesture, const Touches& touches);
    bool CanFire() const;
    void RotateToTarget(Vec3 targetPosition);

    void RpcPlayShootAnim() { PlayMuzzle(); }
    void RpcMechaFire(Vec3 position, Vec3 direction, int playerNetId, Vec3 barrelPosition, Quat barrelRotation,
                      const std::string& bulletId);

    static void Describe(Type<State_Mecha_Shoot>& type);

private:
    void OnInit() override;
    void OnFrame() override;

    bool MayFire() const;
    /// Aims at what lies under a screen point.
    void ShootAtEnemy(float x, float y);
    /// Fires one shot.
    void ShootAtEnemy(Vec3 targetPosition, bool aimForward);
    void PlayMuzzle();
    void TurnTurret();
    void FollowDrag();
    void HeatUp();
    Ref<CooldownHUD> HeatBar() const;
    Routine AutoCooldown();
    Routine ResetRotation();

    Vec3 dirToShoot = kZero;
    Vec2 previousPosition{0, 0};
    float lastFireTime = -1;
    Shooter shooter;
};

}  // namespace Tavrisk
