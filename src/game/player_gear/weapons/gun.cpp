#include "game/player_gear/weapons/gun.h"

namespace Tavrisk {
namespace {
const Register<Gun> types;
}

void Gun::Describe(Type<Gun>& type) {
    using T = Gun;
    type.Base<PerkCarrier>()
        .Fields<&T::damage, &T::fireRate, &T::speedFactor, &T::doubleFire, &T::bulletsCount, &T::projectileSpeed,
                &T::isForPlayer, &T::barrel, &T::projectileTemplate, &T::muzzleFXTemplate, &T::gunFireAudio>()
        .Fields<&T::hasCharge, &T::chargingFX, &T::chargeParticle, &T::chargeAudio, &T::chargeLevelUpAudio>()
        .Fields<&T::ammoCount, &T::ammoMax, &T::ammoCollectibleSmall, &T::ammoCollectibleMedium>();
}

void Gun::OnStart() {
    audioSource = Get<AudioSource>();
    // Whatever its template says, a gun that has started never runs dry.
    ammoCount = kUnlimitedAmmo;
    ammoMax = kUnlimitedAmmo;
}

}  // namespace Tavrisk
