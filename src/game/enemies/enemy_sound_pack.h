#pragma once

#include "engine/audio/audio_source.h"

namespace Tavrisk {

/// The hit sounds of an enemy.
class EnemySoundPack : public Component {
public:
    /// A hit reaches health.
    SoundId swordHitAudio;
    /// A guard or a shield blocks a hit.
    SoundId shieldBlockAudio;
    /// Armour stops a shot or a dash.
    SoundId armorBlockAudio;
    /// A stroke lands on armour.
    SoundId swordHitArmorAudio;
    SoundId stunnedAudio;

    static void Describe(Type<EnemySoundPack>& type);
};

}  // namespace Tavrisk
