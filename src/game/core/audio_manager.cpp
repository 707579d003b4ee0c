/*
 * Applies the saved sound and music choice to the listener's volume and the option pictures. Both
 * switches change the shared settings, save them and call InitBtn, which brings everything shown
 * back in line.
 */
#include "game/core/audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/controls.h"
#include "game/core/data_manager.h"

namespace Tavrisk {
namespace {

const Register<AudioManager> types;

}  // namespace

void AudioManager::Describe(Type<AudioManager>& type) {
    using T = AudioManager;
    type.Fields<&T::soundOnImg, &T::soundOffImg, &T::musicOnImg, &T::musicOffImg, &T::soundBtn, &T::musicBtn>()
        .Operations<&T::InitBtn, &T::SwitchSound, &T::SwitchMusic>();
}

void AudioManager::OnStart() {
    DataManager::LoadSoundConfig();
    InitBtn();
}

void AudioManager::InitBtn() {
    const DataManager::Shared& data = DataManager::Statics();
    // Comes before the checks for pictures, so the volume is set even without buttons.
    SetListenerVolume(data.soundEnabled ? 1 : 0);
    if (soundBtn) soundBtn->sprite = data.soundEnabled ? soundOnImg : soundOffImg;
    if (!musicBtn) return;
    musicBtn->sprite = data.musicEnabled ? musicOnImg : musicOffImg;
    // With the sound off the music button is hidden, so music cannot be switched on alone.
    MusicButton()->SetActive(data.soundEnabled);
}

// Needs musicBtn to be set; InitBtn checks that first.
Ref<Object> AudioManager::MusicButton() const {
    // The picture is the button itself, or an icon lying on it.
    const Ref<Object> parent = musicBtn->Self().Parent();
    const bool isIcon = !musicBtn->Get<Button>() && parent && parent->Get<Button>();
    return isIcon ? parent : Ref<Object>(musicBtn->Self());
}

void AudioManager::SwitchSound() {
    DataManager::Shared& data = DataManager::Statics();
    data.soundEnabled = !data.soundEnabled;
    // Turning the sound back on also turns on music that had been switched off separately.
    data.musicEnabled = data.soundEnabled;
    DataManager::SaveSoundConfig(true);
    InitBtn();
}

void AudioManager::SwitchMusic() {
    DataManager::Shared& data = DataManager::Statics();
    data.musicEnabled = !data.musicEnabled;
    DataManager::SaveSoundConfig(true);
    InitBtn();
}

}  // namespace Tavrisk
