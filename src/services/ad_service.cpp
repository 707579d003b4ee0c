/*
 * Plays a timed overlay in place of a rewarded video and reports its course through events. Calls
 * only queue a request or set a flag; the Receive stage of a frame does the work. There a running
 * video advances first, then the queued requests are answered, and last a change of availability
 * is announced.
 */
#include "services/ad_service.h"

#include <algorithm>
#include <cctype>

namespace Tavrisk {
namespace {

constexpr size_t KEY_LENGTH = 32;
constexpr const char* PLACEMENT = "placeholder";

bool IsUsableKey(const std::string& key) {
    // `std::isalnum` is undefined for negative values, hence the unsigned parameter.
    const auto isLetterOrDigit = [](unsigned char letter) { return std::isalnum(letter) != 0; };
    return key.empty() || (key.size() == KEY_LENGTH && std::ranges::all_of(key, isLetterOrDigit));
}

}  // namespace

void AdService::Initialize(const std::string& appKey) {
    requests.emplace_back([this, appKey] { AnswerInitialize(appKey); });
}

bool AdService::IsVideoAvailable() const { return initialized && Engine::Current().device.internetReachable; }

void AdService::ShowRewardedVideo() {
    requests.emplace_back([this] { AnswerShow(); });
}

// Without a running video this leaves the flag false, so a stray call cannot close a later one.
void AdService::CloseVideo() { closeRequested = showing; }

void AdService::OnStage(Stage stage) {
    if (stage != Stage::Receive) return;
    // Taking the whole list first lets an event handler queue new requests during the loop; they
    // wait for the next Receive stage.
    const std::vector<std::function<void()>> due = std::exchange(requests, {});
    if (showing) PlayVideo();
    for (const auto& answer : due) answer();
    if (std::exchange(wasAvailable, IsVideoAvailable()) != IsVideoAvailable()) availabilityChanged(wasAvailable);
}

void AdService::AnswerInitialize(const std::string& appKey) {
    if (!Engine::Current().device.internetReachable) return initFailed("no network");
    if (!IsUsableKey(appKey)) return initFailed("the application key must be 32 letters and digits");
    initialized = true;
    initSucceeded();
}

void AdService::AnswerShow() {
    if (showing) return;  // the running video's events answer this request too
    if (!initialized) return videoShowFailed("the ad service is not initialised");
    if (!IsVideoAvailable()) return videoShowFailed("no video is available");
    overlay = Instantiate("ad_placeholder");
    if (!overlay) return videoShowFailed("the video cannot be displayed");
    overlay->KeepAcrossScenes();
    showing = true;
    closeRequested = false;
    watched = 0;
}

void AdService::PlayVideo() {
    watched = std::min(watched + Clock::RealDelta(), VIDEO_SECONDS);
    const bool finished = watched >= VIDEO_SECONDS;
    if (!finished && !closeRequested) return;
    // Cleared before the events, so that their handlers already see the video as over.
    showing = false;
    if (overlay) overlay->Destroy();
    // The reward precedes the closing event, and a close request in the very frame that completes
    // the time does not forfeit it.
    if (finished) videoRewarded(PLACEMENT);
    videoClosed(PLACEMENT);
}

}  // namespace Tavrisk
