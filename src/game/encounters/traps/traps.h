#pragma once

#include "game/encounters/projectiles/shooter.h"

namespace Tavrisk {

class Health;
class LineRenderer;

/// A hazard that is on for `activeTime` and off for `inactiveTime` in turn; unless both are above 0 it has no cycle.
class CyclingTrap : public NetComponent {
public:
    float activeTime = -1;
    float inactiveTime = -1;
    bool startsOnCreate = true;
    /// Shown during the last `warningTime` seconds before it turns on.
    Ref<Object> warning;
    float warningTime = 0.6f;

    bool active = true;
    /// Seconds until it switches.
    float currentTime = -1;

    bool HasCycle() const { return activeTime > 0 && inactiveTime > 0; }

    static void Describe(Type<CyclingTrap>& type);

protected:
    void OnStart() override;
    void StepCycle();
    virtual void OnSwitched() = 0;

private:
    void Switch(bool on);
};

/// A cannon that fires at a fixed rate, and may spin or follow the player.
class Trap_Canon : public CyclingTrap {
public:
    int damage = 5;
    float fireRate = 0.7f;
    /// The launch force.
    float projectileSpeed = 500;
    /// Degrees a second.
    float rotationSpeed = 0;
    bool followPlayer = false;
    /// The barrel that turns.
    Ref<Object> canon;
    TemplateId projectileTemplate;
    /// The muzzle.
    Ref<Object> spawnPosition;
    /// Raised on every peer, for the recoil and the bang.
    SceneEvent onShot;

    void RpcPlayShootCanon(Vec3 position, Quat rotation, const std::string& bulletId);

    static void Describe(Type<Trap_Canon>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnSwitched() override { nextFire = fireRate; }

    void Aim();
    void TryToFire();

    float nextFire = 0;
    Shooter shooter;
};

/// A flame jet that burns what is inside its box. It tracks only the collider that entered last, on purpose.
class Trap_Flame : public CyclingTrap {
public:
    int damage = 10;
    float rejectionFactor = 2;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    static void Describe(Type<Trap_Flame>& type);

private:
    void OnFrame() override;
    void OnSwitched() override;

    bool playerInDamageZone = false;
    Ref<Health> healthToDamage;
};

/// A beam along its object's backward axis that hurts the first `Health` it meets.
class Trap_Laser : public Component {
public:
    float range = 100;
    int damage = 10;
    float rejectionFactor = 2;
    bool hitPlayer = true;
    /// The beam is drawn at full length whatever it meets, unless `blockOnHitHealth` is set.
    bool infiniteLaser = false;
    bool blockOnHitHealth = false;
    bool onlyCollideOnHealth = false;
    /// Who is credited with its hits.
    int sourceId = -1;
    TemplateId impactFX;

    static void Describe(Type<Trap_Laser>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    void Burn(Health& target) const;
    void EndBeamAt(Vec3 end, Vec3 impact) const;

    Ref<LineRenderer> laserLine;
    Ref<Object> impactFXInstance;
};

}  // namespace Tavrisk
