#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace Tavrisk {

/// Rewarded videos, `PerEngine<AdService>()`. No ad network is linked, so a labelled placeholder (the template
/// "ad_placeholder") stands for the video. Every request is answered through the events, on a later frame.
class AdService : public System {
public:
    /// The reward comes after this long; the video then closes by itself.
    static constexpr float VIDEO_SECONDS = 4;

    /// Fails without a network, or with a key that is not 32 letters and digits. The placeholder needs no account,
    /// so an empty key will do.
    void Initialize(const std::string& appKey);
    bool IsInitialized() const { return initialized; }
    /// Initialised, and the network is reachable.
    bool IsVideoAvailable() const;

    void ShowRewardedVideo();
    bool IsShowingVideo() const { return showing; }
    /// Seconds of the running video that have been watched.
    float Watched() const { return watched; }
    /// The player closes the video early, and forgoes the reward.
    void CloseVideo();

    void OnStage(Stage stage) override;

    Event<> initSucceeded;
    Event<const std::string&> initFailed;           // error text
    Event<const std::string&> videoRewarded;        // placement
    Event<const std::string&> videoClosed;          // placement
    Event<const std::string&> videoShowFailed;      // error text
    Event<const std::string&> impressionDataError;  // error text; the placeholder reports no impressions
    Event<bool> availabilityChanged;

private:
    void AnswerInitialize(const std::string& appKey);
    void AnswerShow();
    void PlayVideo();

    std::vector<std::function<void()>> requests;
    Ref<Object> overlay;
    float watched = 0;
    bool initialized = false;
    bool wasAvailable = false;
    bool showing = false;
    bool closeRequested = false;
};

}  // namespace Tavrisk
