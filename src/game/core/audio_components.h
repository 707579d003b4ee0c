#pragma once

#include "engine/audio/audio_source.h"

namespace Tavrisk {

/// Makes a music source that is not a keeper's follow the music switch.
class MusicEnabler : public Component {
private:
    void OnStart() override;
    void OnFrame() override;

    Ref<AudioSource> audioSource;
    bool wasPlaying = false;
};

/// Follows an intro clip with a looping one.
class MusicSequencer : public Component {
public:
    SoundId nextClip;

    static void Describe(Type<MusicSequencer>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<AudioSource> audioSource;
    bool introFinished = false;
};

/// Fades its source to silence, stops it, and gives it its volume back for the next play.
class AudioFadeOut : public Component {
public:
    float fadeTime = 2;
    bool fadeOnAwake = true;

    void Fade() { fading = true; }

    static void Describe(Type<AudioFadeOut>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<AudioSource> audioSource;
    bool fading = false;
    float startVolume = 1;
};

}  // namespace Tavrisk
