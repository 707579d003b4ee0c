#pragma once

#include "engine/audio/audio_source.h"
#include "game/meta/ads/ad_displayer.h"

namespace Tavrisk {

class Button;
class Image;
class LocalizedLabel;
class Text;

/// The HUD panel that offers a fallen fighter, for a few seconds, a new life for a video or for gems.
class RevivalManager : public AdDisplayer {
public:
    static constexpr int NO_COUNTDOWN = -1;

    /// The length of the countdown, in seconds.
    int timer = 5;
    int price = 100;
    float currentTime = 0;
    bool stopTimer = false;
    Ref<Button> watchAdButton;
    Ref<Button> gemsButton;
    Ref<Button> gemsButton2;
    Ref<Text> moneyText;
    /// Its entry takes the price as its argument.
    Ref<LocalizedLabel> priceLabel;
    Ref<Image> radial;
    Ref<Text> timerText;
    /// The HUD's game-over panel when unset.
    Ref<Object> gameOver;
    Ref<AudioSource> audioSource;
    SoundId payClip;
    SoundId buzzClip;
    SoundId reviveClip;
    Event<> onPlayerRevived;

    void WatchAd();
    void Pay();
    void ResumeTimer() { stopTimer = false; }
    /// Winds the countdown back to its full length.
    void ResetTimer();
    void ShowGameOver();

    static void Describe(Type<RevivalManager>& type);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAdComplete(bool rewarded) override;

    void ShowCountdown();
    void Resurrect();
    void Play(const SoundId& sound, float volume = 1);
};

}  // namespace Tavrisk
