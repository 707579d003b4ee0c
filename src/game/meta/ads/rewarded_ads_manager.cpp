/*
 * Ties a video button and its panels to whether the ad service can show a video. They are set on
 * start and on enabling, then follow the service's availability event. In test mode no video is
 * shown: the music is muted, completion is raised at once, and the saved music setting is put back
 * by a timer or on destruction.
 */
#include "game/meta/ads/rewarded_ads_manager.h"

#include "engine/ui/controls.h"
#include "game/core/data_manager.h"
#include "services/ad_service.h"
#include "services/localization.h"

namespace Tavrisk {
namespace {

constexpr float TEST_VIDEO_SECONDS = 1;

const Register<RewardedAdsManager> types;

}  // namespace

void RewardedAdsManager::Describe(Type<RewardedAdsManager>& type) {
    using T = RewardedAdsManager;
    type.Fields<&T::loadingScreen, &T::loadingText, &T::adScreen, &T::ignoreButton, &T::hideVideoButton, &T::prod>()
        .Operations<&T::ShowRewardedVideo, &T::RestoreAudio>();
}

bool RewardedAdsManager::IsReady() const { return !prod || PerEngine<AdService>().IsInitialized(); }

void RewardedAdsManager::OnStart() {
    // With `ignoreButton` set, `myButton` stays null, and the steps that touch it are skipped here
    // and in `OnAvailabilityChanged`.
    if (!ignoreButton) myButton = Get<Button>();
    if (myButton && hideVideoButton) {
        myButton->Self().SetActive(false);
    } else if (myButton) {
        myButton->interactable = IsReady();
        myButton->onClick.Add(this, &RewardedAdsManager::ShowRewardedVideo);
    }
    PerEngine<AdService>().availabilityChanged.Add(this, &RewardedAdsManager::OnAvailabilityChanged);
}

void RewardedAdsManager::OnEnable() {
    const bool reachable = Engine::Current().device.internetReachable;
    // An offline device counts as not ready even in test mode, where `IsReady` alone would say
    // yes.
    ShowPanels(reachable && IsReady());
    if (reachable && IsReady()) return;
    if (loadingText) loadingText->text = reachable ? "Loading..." : Localize("Home", "Reward_Offline");
    if (reachable) LogError("The ad service failed to initialise");
}

void RewardedAdsManager::OnAvailabilityChanged(bool canShow) {
    if (myButton && hideVideoButton) {
        myButton->Self().SetActive(false);
    } else if (myButton) {
        myButton->interactable = canShow;
    }
    ShowPanels(canShow);
}

// Hiding the video button keeps `adScreen` off as well, though the loading panel still follows the
// service.
void RewardedAdsManager::ShowPanels(bool canShow) {
    if (loadingScreen) loadingScreen->SetActive(!canShow);
    if (adScreen) adScreen->SetActive(canShow && !hideVideoButton);
}

void RewardedAdsManager::ShowRewardedVideo() {
    if (prod) return PerEngine<AdService>().ShowRewardedVideo();
    // A second click must not take the muted switch for the player's choice.
    if (!std::exchange(muting, true)) musicActivated = DataManager::Statics().musicEnabled;
    DataManager::Statics().musicEnabled = false;
    onCompletedVideo();
    CallAfter<&RewardedAdsManager::RestoreAudio>(TEST_VIDEO_SECONDS);
}

void RewardedAdsManager::RestoreAudio() {
    // The flag lets a late timer or the destruction pass without effect, so a setting changed
    // after the first restore is not overwritten.
    if (std::exchange(muting, false)) DataManager::Statics().musicEnabled = musicActivated;
}

}  // namespace Tavrisk
