#pragma once

#include "engine/ui/graphics.h"

namespace Tavrisk {

/// The sound and music switches of the options. Without buttons it still applies the saved choice.
class AudioManager : public Component {
public:
    Sprite soundOnImg;
    Sprite soundOffImg;
    Sprite musicOnImg;
    Sprite musicOffImg;
    /// The pictures on the two buttons.
    Ref<Image> soundBtn;
    Ref<Image> musicBtn;

    void InitBtn();
    /// Music follows the sound switch.
    void SwitchSound();
    void SwitchMusic();

    static void Describe(Type<AudioManager>& type);

private:
    void OnStart() override;
    Ref<Object> MusicButton() const;
};

}  // namespace Tavrisk
