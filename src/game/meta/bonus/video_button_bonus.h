#pragma once

#include "engine/audio/audio_source.h"
#include "game/meta/ads/ad_displayer.h"

namespace Tavrisk {

class Text;

/// The home screen's gift of gems, granted at once and five times a date.
class VideoButtonBonus : public AdDisplayer {
public:
    int bonusToAdd = 20;
    Ref<Text> moneyText;
    SoundId cashInClip;
    /// Shown while gifts are left.
    Ref<Object> indicator;
    SceneEvent onBonusUnlocked;
    SceneEvent onMaxReached;

    void GetReward();
    /// On a new date it also refills the count.
    static bool IsMaxReached();
    void CheckStatus();

    static void Describe(Type<VideoButtonBonus>& type);

private:
    void OnStart() override;
    void OnAdComplete(bool rewarded) override;
};

}  // namespace Tavrisk
