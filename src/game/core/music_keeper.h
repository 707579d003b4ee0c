#pragma once

#include "engine/audio/audio_source.h"

namespace Tavrisk {

/// Carries the music across scenes: a newcomer joins the kept music when the clip is the same, or takes over from it.
class MusicKeeper : public Component {
public:
    struct Shared {
        /// The keeper that plays the game's music.
        Ref<MusicKeeper> instance;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }

    Ref<AudioSource> audioSource;
    bool fadeIn = true;
    bool fadeOutPrevious = true;
    bool removePreviousInstance = true;
    /// The volume step of every fade.
    float fadeSpeed = 0.15f;
    float targetVolume = 1;

    void FadeIn();
    void FadeOut();
    void PlayMusic();
    void StopMusic();
    void Destroy();

    static void Describe(Type<MusicKeeper>& type);

private:
    void OnEnable() override { Launch(); }
    void OnFrame() override;

    void Launch();
    void Join(MusicKeeper& kept);
    void TakeOverFrom(MusicKeeper& kept);
    Routine RaiseVolume();
    Routine LowerVolume(Ref<AudioSource> source);

    bool wasPlaying = false;
};

}  // namespace Tavrisk
