/*
 * Keeps one piece of music playing across scene changes. Each keeper runs Launch when it is
 * enabled and compares its clip with that of the kept keeper: it either joins that one and
 * destroys itself, or takes over and fades in. The shared instance names the kept keeper, and
 * OnFrame makes the source follow the player's music setting.
 */
#include "game/core/music_keeper.h"

#include "game/core/data_manager.h"

namespace Tavrisk {
namespace {

constexpr float FADE_STEP_SECONDS = 0.2f;
// Leaves time for the fade: from volume 1 in steps of 0.15 it takes seven steps, about 1.4 s. A
// much smaller fadeSpeed would be cut off.
constexpr float REPLACED_MUSIC_SECONDS = 2;

const Register<MusicKeeper> types;

}  // namespace

void MusicKeeper::Describe(Type<MusicKeeper>& type) {
    using T = MusicKeeper;
    type.Fields<&T::fadeIn, &T::fadeOutPrevious, &T::removePreviousInstance, &T::fadeSpeed, &T::targetVolume>()
        .SharedFields<&Shared::instance>()
        .Operations<&T::FadeIn, &T::FadeOut, &T::PlayMusic, &T::StopMusic, &T::Destroy>();
}

void MusicKeeper::Launch() {
    audioSource = Get<AudioSource>();
    DataManager::LoadSoundConfig();
    const Ref<MusicKeeper> kept = Statics().instance;
    // Kept on purpose: the kept keeper, enabled again, would meet itself as the kept one and destroy the music.
    if (kept != this) {
        // Read before FadeIn sets the volume to 0, as this is the level the fade climbs back to.
        targetVolume = audioSource->Volume();
        if (kept) {
            LogInfo("Music: {} meets {}", audioSource->clip.Name(), kept->audioSource->clip.Name());
            // Returning here skips the fade and leaves the shared instance with the kept keeper.
            if (audioSource->clip == kept->audioSource->clip) return Join(*kept);
            TakeOverFrom(*kept);
        }
        if (removePreviousInstance) {
            Statics().instance = this;
            Self().KeepAcrossScenes();
        }
    }
    if (fadeIn) FadeIn();
}

void MusicKeeper::Join(MusicKeeper& kept) {
    AudioSource& music = *kept.audioSource;
    music.SetVolume(audioSource->Volume());
    if (!music.IsPlaying()) {
        music.Stop();
        music.Play();
    }
    Self().Destroy();
}

void MusicKeeper::TakeOverFrom(MusicKeeper& kept) {
    // The routine runs on the newcomer but lowers the old keeper's source, hence the source as a
    // parameter.
    if (fadeOutPrevious) StartRoutine(LowerVolume(kept.audioSource));
    // Without removal the old keeper lives on and stays the shared instance.
    if (!removePreviousInstance) return;
    if (fadeOutPrevious) {
        kept.Self().SetTag("Untagged");
        kept.Self().DestroyAfter(REPLACED_MUSIC_SECONDS);
    } else {
        kept.Self().Destroy();
    }
}

void MusicKeeper::FadeIn() {
    // Ends a fade-in still under way; two at once would double the steps.
    StopRoutine<&MusicKeeper::RaiseVolume>();
    StartRoutine<&MusicKeeper::RaiseVolume>();
}

void MusicKeeper::FadeOut() {
    StopRoutine<&MusicKeeper::LowerVolume>();
    StartRoutine<&MusicKeeper::LowerVolume>(audioSource);
}

Routine MusicKeeper::RaiseVolume() {
    audioSource->SetVolume(0);
    while (audioSource->Volume() < targetVolume) {
        co_await Seconds(FADE_STEP_SECONDS);
        audioSource->SetVolume(audioSource->Volume() + fadeSpeed);
    }
}

Routine MusicKeeper::LowerVolume(Ref<AudioSource> source) {
    while (source && source->Volume() > 0) {
        co_await Seconds(FADE_STEP_SECONDS);
        // Checked again because the source may be destroyed during the wait.
        if (source) source->SetVolume(source->Volume() - fadeSpeed);
    }
}

void MusicKeeper::PlayMusic() {
    if (!audioSource->IsPlaying()) audioSource->Play();
}

void MusicKeeper::StopMusic() { audioSource->Stop(); }

void MusicKeeper::Destroy() {
    // Empties the shared slot, so the next keeper to launch has nothing to join or replace.
    if (removePreviousInstance) Statics().instance = nullptr;
    Self().Destroy();
}

void MusicKeeper::OnFrame() {
    if (!audioSource) return;
    const bool musicEnabled = DataManager::Statics().musicEnabled;
    // wasPlaying marks music that was paused here, so turning the setting on does not start a
    // source that was already silent when it went off.
    if (musicEnabled && wasPlaying && !audioSource->IsPlaying()) {
        audioSource->Play();
        wasPlaying = false;
    } else if (!musicEnabled && audioSource->IsPlaying()) {
        wasPlaying = true;
        audioSource->Pause();
    }
}

}  // namespace Tavrisk
