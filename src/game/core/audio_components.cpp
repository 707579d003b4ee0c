/*
 * Three components that each steer the audio source on their own object, which they look up at
 * start and do without if there is none. One follows the music switch, one moves from an intro to
 * a loop, and one fades out.
 */
#include "game/core/audio_components.h"

#include "game/core/data_manager.h"

namespace Tavrisk {
namespace {

const Register<MusicEnabler, MusicSequencer, AudioFadeOut> types;

}  // namespace

void MusicEnabler::OnStart() {
    audioSource = Get<AudioSource>();
    DataManager::LoadSoundConfig();
}

void MusicEnabler::OnFrame() {
    const bool musicEnabled = DataManager::Statics().musicEnabled;
    // Acts only when the switch and the source differ, so wasPlaying is recorded once per
    // switching off.
    if (!audioSource || audioSource->IsEnabled() == musicEnabled) return;
    if (musicEnabled) {
        audioSource->SetEnabled(true);
        if (std::exchange(wasPlaying, false)) audioSource->Play();
    } else {
        // Read before disabling, while the source still shows its own state.
        wasPlaying = audioSource->IsPlaying();
        audioSource->SetEnabled(false);
    }
}

void MusicSequencer::Describe(Type<MusicSequencer>& type) { type.Fields<&MusicSequencer::nextClip>(); }

void MusicSequencer::OnStart() { audioSource = Get<AudioSource>(); }

void MusicSequencer::OnFrame() {
    if (!audioSource || introFinished || audioSource->IsPlaying()) return;
    audioSource->loop = true;
    audioSource->PlayClip(nextClip);
    introFinished = true;
    SetEnabled(false);
}

void AudioFadeOut::Describe(Type<AudioFadeOut>& type) {
    using T = AudioFadeOut;
    type.Fields<&T::fadeTime, &T::fadeOnAwake>().Operations<&T::Fade>();
}

void AudioFadeOut::OnStart() {
    audioSource = Get<AudioSource>();
    fading = fadeOnAwake;
    if (audioSource) startVolume = audioSource->Volume();
}

void AudioFadeOut::OnFrame() {
    if (!fading || !audioSource) return;
    // A linear fade: from 0.8 over 2 seconds, a frame of 0.1 seconds takes off 0.04.
    audioSource->SetVolume(audioSource->Volume() - startVolume * Clock::Delta() / fadeTime);
    if (audioSource->Volume() > 0) return;
    fading = false;
    audioSource->Stop();
    // Restored only after the stop, so the full volume is not heard.
    audioSource->SetVolume(startVolume);
}

}  // namespace Tavrisk
