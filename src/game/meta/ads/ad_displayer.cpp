/*
 * Carries one rewarded video request from its start to its answer. `ShowAd` mutes the music and
 * listens to the service; a reward is merely noted when it comes, while a close or a failure ends
 * the request and reports to the heir. `StopWaiting` undoes both the mute and the listening.
 */
#include "game/meta/ads/ad_displayer.h"

#include "game/core/data_manager.h"
#include "services/ad_service.h"

namespace Tavrisk {

void AdDisplayer::Describe(Type<AdDisplayer>& type) { type.Fields<&AdDisplayer::prod>(); }

void AdDisplayer::ShowAd(AdType type) {
    adType = type;
    if (!prod) return OnAdComplete(true);
    // A second request would save the muted switch as the player's choice.
    if (waiting) return;
    waiting = true;
    musicActivated = std::exchange(DataManager::Statics().musicEnabled, false);
    rewarded = false;

    AdService& ads = PerEngine<AdService>();
    // The handlers are in place before the video is asked for, so an answer given during that call
    // is heard.
    ads.videoRewarded.Add(this, &AdDisplayer::OnRewarded);
    ads.impressionDataError.Add(this, &AdDisplayer::OnImpressionDataError);
    ads.videoClosed.Add(this, &AdDisplayer::OnClosed);
    ads.videoShowFailed.Add(this, &AdDisplayer::OnShowFailed);
    ads.ShowRewardedVideo();
}

void AdDisplayer::OnRewarded(const std::string& placement) {
    LogInfo("rewardedVideo ad rewarded scene: {}", placement);
    rewarded = true;
}

// This is logged and nothing more: the request stays open until a close or a failure.
void AdDisplayer::OnImpressionDataError(const std::string& error) {
    LogInfo("rewardedVideo ad show failed workaround : {}", error);
}

void AdDisplayer::OnClosed(const std::string& placement) {
    LogInfo("rewardedVideo ad play closed scene: {}", placement);
    // The request is over before the heir hears of it, so `OnAdComplete` may ask for another video
    // at once.
    StopWaiting();
    OnAdComplete(rewarded);
}

void AdDisplayer::OnShowFailed(const std::string& error) {
    LogInfo("rewardedVideo ad show failed error : {}", error);
    StopWaiting();
    OnAdComplete(false);
}

void AdDisplayer::OnDestroy() { StopWaiting(); }

void AdDisplayer::StopWaiting() {
    // Without this check a screen destroyed with no request open would write the initial false of
    // `musicActivated` over the player's music setting.
    if (!std::exchange(waiting, false)) return;
    DataManager::Statics().musicEnabled = musicActivated;
    AdService& ads = PerEngine<AdService>();
    ads.videoRewarded.Remove(this, &AdDisplayer::OnRewarded);
    ads.impressionDataError.Remove(this, &AdDisplayer::OnImpressionDataError);
    ads.videoClosed.Remove(this, &AdDisplayer::OnClosed);
    ads.videoShowFailed.Remove(this, &AdDisplayer::OnShowFailed);
}

}  // namespace Tavrisk
