#pragma once

#include "engine/audio/audio_source.h"
#include "game/meta/ads/ad_displayer.h"
#include "game/meta/bonus/yorv_bonus.h"

namespace Tavrisk {

class Button;
class TobrekBonusDesc;

/// One of the bonuses on offer as a level begins; a tap grants it at once.
class TobrekBonusButton : public AdDisplayer {
public:
    Ref<Image> image;
    Ref<Image> bgImage;
    Ref<Text> title;
    Ref<Text> titleNoAd;
    Ref<TobrekBonusDesc> descScreen;
    /// Raised after the grant.
    SceneEvent onComplete;
    Ref<Button> infoBtn;
    SoundId infoClip;

    void SetBonus(const YorvBonus& offered, bool disableAds);
    const YorvBonus& Bonus() const { return _bonus; }
    /// From now on it grants nothing.
    void Withdraw() { onOffer = false; }

    void OnClick() { Claim(); }
    void Claim() { OnAdComplete(true); }
    void OnInfoClick();
    void GiveBonus() const { _bonus.Give(); }

    static void Describe(Type<TobrekBonusButton>& type);

private:
    void OnStart() override;
    void OnAdComplete(bool rewarded) override;

    YorvBonus _bonus;
    bool onOffer = false;
};

}  // namespace Tavrisk
