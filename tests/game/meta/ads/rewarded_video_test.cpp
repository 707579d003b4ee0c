/*
 * Checks the path of a rewarded video from setting up the ad service to the answer given to the
 * screen that asked for it. A recording screen notes each outcome, and the tests compare the whole
 * list, so a missing or doubled answer shows as well as a wrong one. Music is switched off while a
 * video plays and has to be back before the outcome arrives. The service has to be initialised
 * before a video can play, except in test mode.
 */
#include "engine/ui/controls.h"
#include "game/core/data_manager.h"
#include "game/meta/ads/ad_displayer.h"
#include "game/meta/ads/ad_sdk_initializer.h"
#include "game/meta/ads/rewarded_ads_manager.h"
#include "services/ad_service.h"
#include "services/localization.h"
#include "services/settings.h"
#include "support/engine_test.h"

namespace Tavrisk {
namespace {

using Outcomes = std::vector<bool>;

bool MusicOn() { return DataManager::Statics().musicEnabled; }

/// Notes how each of its videos ended.
class RecordingScreen : public AdDisplayer {
public:
    // One entry per answer, in order of arrival: true for a reward, false for none.
    Outcomes outcomes;

private:
    void OnAdComplete(bool rewarded) override {
        EXPECT_TRUE(MusicOn()) << "the music is back before the hook runs";
        outcomes.push_back(rewarded);
    }
};

class RewardedVideoTest : public EngineTest {
protected:
    /// Answers how often `onInitialized` came inside the call, and how often in all.
    std::pair<int, int> Initialize() {
        const Ref<AdSdkInitializer> initializer = CreateObject("Ads")->Add<AdSdkInitializer>();
        Step();
        int answers = 0;
        initializer->onInitialized.Add(nullptr, [&answers] { ++answers; });
        initializer->Initialize();
        const int atOnce = answers;
        // The object goes after 0.05 s and the wait lasts 0.1 s, so `answers`, which the listener
        // holds by reference, is still alive when a late answer comes.
        initializer->Self().DestroyAfter(0.05f);
        Wait(0.1f);
        return {atOnce, answers};
    }

    Ref<RecordingScreen> screen = CreateObject("Screen")->Add<RecordingScreen>();
};

TEST_F(RewardedVideoTest, InitialisationAlwaysAnswersOnce) {
    // Offline, the answer comes inside the call. With a key of the wrong length it comes later,
    // along with an error, and the service stays uninitialised.
    engine->device.internetReachable = false;
    EXPECT_EQ(Initialize(), std::pair(1, 1));

    engine->device.internetReachable = true;
    PerEngine<Settings>().Set("appKey", "too short");
    ExpectError("AdSdkInitializer: ");
    EXPECT_EQ(Initialize(), std::pair(0, 1));
    EXPECT_FALSE(PerEngine<AdService>().IsInitialized());

    PerEngine<Settings>().Set("appKey", std::string(32, 'k'));
    EXPECT_EQ(Initialize(), std::pair(0, 1));
    // The service is already running by now, so a second initialiser answers inside the call.
    EXPECT_EQ(Initialize(), std::pair(1, 1));
}

TEST_F(RewardedVideoTest, OnlyAVideoWatchedToItsEndRewards) {
    screen->ShowAd();
    // Even a refusal comes a frame later and not from within ShowAd.
    EXPECT_TRUE(screen->outcomes.empty());
    Step();
    EXPECT_EQ(screen->outcomes, Outcomes{false}) << "the service is not initialised";

    Initialize();
    // Game time stands still, yet the video must run to its end.
    Clock::SetScale(0);
    screen->ShowAd();
    // A second request during a video is ignored: the list grows by one entry, not two.
    screen->ShowAd();
    Wait(AdService::VIDEO_SECONDS - 0.1f);
    EXPECT_FALSE(MusicOn());
    Wait(0.2f);
    EXPECT_EQ(screen->outcomes, (Outcomes{false, true}));

    screen->ShowAd();
    Wait(1);
    FindObject("CloseVideo")->Get<Button>()->onClick();
    Step();
    // The service reports a close once more after the video has ended, and the screen must not
    // record a fourth outcome.
    PerEngine<AdService>().videoClosed("again");
    EXPECT_EQ(screen->outcomes, (Outcomes{false, true, false}));
    EXPECT_FALSE(FindObject("ad_placeholder"));
}

TEST_F(RewardedVideoTest, TestModeRewardsAtOnce) {
    screen->prod = false;
    screen->ShowAd();
    // No Step is needed here, because test mode answers inside ShowAd.
    EXPECT_EQ(screen->outcomes, Outcomes{true});
}

TEST_F(RewardedVideoTest, TheMusicComesBackAfterADestroyedScreenAndAfterTwoTestClicks) {
    Initialize();
    screen->ShowAd();
    // The screen dies in mid-video and can no longer receive an outcome, but the music must return
    // regardless.
    screen->Self().Destroy();
    Step();
    EXPECT_TRUE(MusicOn());

    const Ref<Button> button = Spawn(R"({"Button": {}, "RewardedAdsManager": {"prod": false}})")->Get<Button>();
    Step();
    button->onClick();
    Wait(0.5f);
    // The second click comes half a second after the first. If each click restored the music as it
    // had found it, this one could bring back silence.
    button->onClick();
    EXPECT_FALSE(MusicOn());
    Wait(1.1f);
    EXPECT_TRUE(MusicOn());
}

TEST_F(RewardedVideoTest, OffersFollowAvailabilityUnlessHiddenForGood) {
    Initialize();
    engine->device.internetReachable = false;
    const Ref<Object> offer = Spawn("video_offer");
    // hideVideoButton matters once a video is available: offline this copy still shows its notice,
    // and online it shows neither the offer nor the notice.
    const Ref<Object> hidden = Spawn(R"({"extends": "video_offer", "RewardedAdsManager": {"hideVideoButton": true}})");
    Step();
    EXPECT_FALSE(offer->Find("Offer")->IsActive());
    EXPECT_TRUE(hidden->Find("Unavailable")->IsActive());
    EXPECT_EQ(offer->Find("Reason")->Get<Text>()->text, Localize("Home", "Reward_Offline"));

    engine->device.internetReachable = true;
    Step();
    EXPECT_TRUE(offer->Find("Offer")->IsActive());
    EXPECT_FALSE(hidden->Find("Offer")->IsActive() || hidden->Find("Unavailable")->IsActive());
}

}  // namespace
}  // namespace Tavrisk
