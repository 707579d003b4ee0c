#pragma once

#include "engine/audio/audio_source.h"

namespace Tavrisk {

/// Plays a sound once on the audio source beside a component; nothing without one.
inline void PlayBeside(const Component& component, const SoundId& sound) {
    if (const Ref<AudioSource> source = component.Get<AudioSource>()) source->PlayOneShot(sound);
}

}  // namespace Tavrisk
