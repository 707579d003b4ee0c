/*
 * Implements the sound source component as operations on the engine's shared list of voices, which
 * holds all playing state. A source finds its voices by their `source` reference, and `oneShot`
 * tells its clip from the effects laid over it. Playing adds voices through `AudioSystem::Start`,
 * while stopping and disabling remove or detach them.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/audio/sound.h"

namespace Tavrisk {
namespace {

const Register<AudioSource> types;

std::vector<Voice>& Voices() { return PerEngine<AudioSystem>().voices; }

// The pointer leads into the voice vector, so it must not be used after a voice is started or
// erased.
Voice* ClipVoice(const AudioSource* source) {
    const auto found = std::ranges::find_if(
        Voices(), [source](const Voice& voice) { return voice.source == source && !voice.oneShot; });
    return found == Voices().end() ? nullptr : &*found;
}

void StopClip(const AudioSource* source) {
    std::erase_if(Voices(), [source](const Voice& voice) { return voice.source == source && !voice.oneShot; });
}

void SetPaused(const AudioSource* source, bool paused) {
    for (Voice& voice : Voices()) {
        if (voice.source == source) voice.paused = paused;
    }
}

}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
    using T = AudioSource;
    type.Fields<&T::clip, &T::loop, &T::playOnEnable, &T::pitch>()
        .Property<&T::Volume, &T::SetVolume>("volume")
        .Property<&T::IsPlaying>("isPlaying")
        .Property<&T::Time>("time")
        .Operations<&T::Play, &T::PlayClip, &T::Pause, &T::Stop>()
        .Operation<&T::PlayOnce>("PlayOneShot");
}

// The comparison is false for NaN, which therefore becomes 0, as negative values do.
void AudioSource::SetVolume(float value) { volume = value > 0 ? std::min(value, 1.0f) : 0; }

void AudioSource::Play() {
    const Voice* voice = ClipVoice(this);
    // `clip` is a public field and may have changed during the pause; then the new clip starts
    // from its beginning.
    if (voice && voice->paused && voice->sound == clip) {
        SetPaused(this, false);
    } else {
        PlayClip(clip);
    }
}

void AudioSource::PlayClip(const SoundId& sound) {
    clip = sound;
    StopClip(this);
    // `Pause` holds one-shots too, so starting a clip also lets them go on.
    SetPaused(this, false);
    if (IsEnabled() && Self().IsActive()) PerEngine<AudioSystem>().Start(clip, this, false, 1);
}

void AudioSource::PlayOneShot(const SoundId& sound, float scale) {
    if (IsEnabled() && Self().IsActive()) PerEngine<AudioSystem>().Start(sound, this, true, scale);
}

void AudioSource::Pause() { SetPaused(this, true); }

void AudioSource::Stop() {
    std::erase_if(Voices(), [this](const Voice& voice) { return voice.source == this; });
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(
        Voices(), [this](const Voice& voice) { return voice.source == this && !voice.paused && !voice.HasEnded(); });
}

float AudioSource::Time() const {
    const Voice* voice = ClipVoice(this);
    return voice ? static_cast<float>(voice->time) : 0;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    // Paused one-shots go as well: once detached, no source could resume them. Running ones keep
    // their last volume, pitch and position, because a voice without a source is no longer updated
    // from one.
    std::erase_if(Voices(),
                  [this](const Voice& voice) { return voice.source == this && (!voice.oneShot || voice.paused); });
    for (Voice& voice : Voices()) {
        if (voice.source != this) continue;
        voice.source = nullptr;
        // A held pitch of 0 would keep it in the list for ever.
        if (voice.pitch == 0) voice.pitch = 1;
    }
}

// Without a source the voice keeps volume 1 and has no position, so `volume` alone scales it and
// distance does not matter.
void PlaySound(const SoundId& sound, float volume) { PerEngine<AudioSystem>().Start(sound, nullptr, true, volume); }

float SoundLength(const SoundId& sound) { return sound ? sound->length : 0; }

float ListenerVolume() { return PerEngine<AudioSystem>().listenerVolume; }

void SetListenerVolume(float volume) { PerEngine<AudioSystem>().listenerVolume = std::clamp(volume, 0.0f, 1.0f); }

}  // namespace Tavrisk
