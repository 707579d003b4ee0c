#pragma once

#include "engine/audio/audio_source.h"
#include "game/meta/items/weapon_perk.h"

namespace Tavrisk {

class E_Projectile;
class NetView;

/// One pull of a gun's trigger. Every peer fires the same, so that the copies of a projectile share its id.
struct GunShot {
    /// The shot heads for a point far along `dirToShoot` from `startPos`.
    Vec3 startPos = kZero;
    Vec3 dirToShoot = kForward;
    /// Fires even while the gun is cooling down.
    bool force = true;
    bool muzzleOn = true;
    Ref<NetView> ownerView;
    std::string projectileId;
    /// Keeps the shot level.
    bool resetY = true;
    /// It is the second of a double fire.
    bool secondShot = false;
};

/// The projectile weapon of the fighter, the enemies, the bosses and the mecha.
class Gun : public PerkCarrier {
public:
    static constexpr int kUnlimitedAmmo = -1;

    /// Written into each projectile; the equipped items' perks add to it.
    int damage = 1;
    /// The seconds between shots, divided by `speedFactor`.
    float fireRate = 0.5f;
    float speedFactor = 1;
    /// Each shot is followed by a second one.
    bool doubleFire = false;
    /// Any number but 1 fires a fan.
    int bulletsCount = 1;
    float projectileSpeed = 0;
    bool isForPlayer = true;
    /// The muzzle point.
    Ref<Object> barrel;
    TemplateId projectileTemplate;
    TemplateId muzzleFXTemplate;
    SoundId gunFireAudio;

    bool hasCharge = false;
    Ref<Object> chargingFX;
    /// Grows with the charge level.
    Ref<Object> chargeParticle;
    SoundId chargeAudio;
    SoundId chargeLevelUpAudio;

    int ammoCount = 0;
    int ammoMax = kUnlimitedAmmo;
    int ammoCollectibleSmall = 5;
    int ammoCollectibleMedium = 20;

    bool canFire = true;
    float nextFireTimer = 0;
    bool chargeStarted = false;
    /// 0 to 3, and the factor on the projectile's size and damage that goes with it.
    int chargeLevel = 0;
    float chargeScaleFactor = 1;

    /// False when the gun is cooling down and the shot is not forced.
    virtual bool Fire(const GunShot& shot);
    /// Where the barrel is now, whatever the override.
    Pose BarrelPose() const;
    /// Every later shot starts from there.
    void OverrideBarrel(Vec3 position, Quat rotation) { barrelOverride = Pose{position, rotation}; }
    /// Starts the cool-down without firing.
    void ResetTimer();
    /// One frame of the cool-down.
    void UpdateGun();

    void StartCharge();
    /// Each frame while the trigger is held; it starts the charge when needed.
    void UpdateCharge();
    void ResetCharge();

    static void Describe(Type<Gun>& type);

protected:
    void OnStart() override;

    Ref<AudioSource> audioSource;

private:
    void OnFrame() override { UpdateGun(); }

    Routine FireAgain(GunShot shot);
    void FireSingle(const GunShot& shot, Vec3 from, Vec3 direction);
    void FireFan(const GunShot& shot, Vec3 from, Vec3 direction) const;
    Ref<E_Projectile> Launch(const GunShot& shot, Vec3 from, Vec3 direction, const std::string& id) const;
    void EndCharge();
    void SetChargeLevel(int level);
    void Play(const SoundId& sound, float volume = 1) const;

    std::optional<Pose> barrelOverride;
    float startChargeTime = -1;
};

/// The gun of the fighter's own items.
class PlayerShooting : public Gun {};

/// Marks a bullet; it has no behaviour.
class Projectile : public Component {};

}  // namespace Tavrisk
