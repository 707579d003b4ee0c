#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

enum class AdType { REWARDED_VIDEO };

/// The base of every screen that shows a rewarded video: it mutes the music meanwhile and reports how the video ended.
/// An heir that overrides `OnDestroy` calls this one's.
class AdDisplayer : public Component {
public:
    /// When false a request shows nothing and completes at once as rewarded.
    bool prod = true;
    AdType adType = AdType::REWARDED_VIDEO;

    void ShowAd(AdType type = AdType::REWARDED_VIDEO);

    static void Describe(Type<AdDisplayer>& type);

protected:
    /// Once for each request: true when the video was closed after its reward.
    virtual void OnAdComplete(bool rewarded) = 0;
    void OnDestroy() override;

private:
    void OnRewarded(const std::string& placement);
    void OnImpressionDataError(const std::string& error);
    void OnClosed(const std::string& placement);
    void OnShowFailed(const std::string& error);
    void StopWaiting();

    bool waiting = false;
    bool rewarded = false;
    bool musicActivated = false;
};

}  // namespace Tavrisk
