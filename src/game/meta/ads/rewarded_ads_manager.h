#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class Button;
class Text;

/// Keeps a video button usable only while the ad service is ready, and switches the panels around it.
class RewardedAdsManager : public Component {
public:
    /// Shown while the service is not ready.
    Ref<Object> loadingScreen;
    Ref<Text> loadingText;
    /// Shown while a video can be offered.
    Ref<Object> adScreen;
    bool ignoreButton = false;
    /// Hides the button and `adScreen` for good.
    bool hideVideoButton = false;
    bool prod = true;
    /// Raised only in test mode.
    Event<> onCompletedVideo;

    bool IsReady() const;
    void ShowRewardedVideo();
    void RestoreAudio();

    static void Describe(Type<RewardedAdsManager>& type);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override { RestoreAudio(); }
    void OnAvailabilityChanged(bool canShow);
    void ShowPanels(bool canShow);

    Ref<Button> myButton;
    bool muting = false;
    bool musicActivated = false;
};

}  // namespace Tavrisk
