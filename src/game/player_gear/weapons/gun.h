#pragma once

#include "engine/audio/audio_source.h"
#include "game/meta/items/weapon_perk.h"

namespace Tavrisk {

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

    static void Describe(Type<Gun>& type);

protected:
    void OnStart() override;

    Ref<AudioSource> audioSource;
};

}  // namespace Tavrisk
