/*
 * Registers the enemy hit sounds as a component and lists its five sound fields for the type
 * description.
 */
#include "game/enemies/enemy_sound_pack.h"

namespace Tavrisk {

const Register<EnemySoundPack> types;

void EnemySoundPack::Describe(Type<EnemySoundPack>& type) {
    using T = EnemySoundPack;
    type.Fields<&T::swordHitAudio, &T::shieldBlockAudio, &T::armorBlockAudio>()
        .Fields<&T::swordHitArmorAudio, &T::stunnedAudio>();
}

}  // namespace Tavrisk
