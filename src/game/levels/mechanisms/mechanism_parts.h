#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/particles.h"

// Steps that mechanisms take on their optional parts; each skips a part that is absent.
namespace Tavrisk {

inline void PlayOwnSound(const Object& object) {
    if (const Ref<AudioSource> source = object.Get<AudioSource>()) source->Play();
}

inline void SetEmitting(Ref<ParticleSystem> particles, bool on) {
    if (particles) on ? particles->Play() : particles->Stop();
}

/// Switches the object's `T`.
template <class T>
void SetEnabledOn(Ref<Object> object, bool on) {
    if (const Ref<T> component = object ? object->Get<T>() : nullptr) component->SetEnabled(on);
}

}  // namespace Tavrisk
