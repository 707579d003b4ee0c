/*
 * Runs the countdown of the revival offer and ends it in game over or in onPlayerRevived. Enabling
 * the panel rewinds and starts the clock, and OnFrame advances it until ShowGameOver. WatchAd
 * halts it until OnAdComplete brings the answer, while Pay settles at once; both lead to Resurrect
 * when they succeed.
 */
#include "game/player_gear/revival_manager.h"

#include "engine/ui/controls.h"
#include "game/core/analytics_events.h"
#include "game/core/data_manager.h"
#include "game/core/flow/transition_screen_manager.h"
#include "game/core/hud_manager.h"
#include "game/core/utils.h"
#include "game/levels/level_manager.h"
#include "services/analytics.h"
#include "services/localized_label.h"

namespace Tavrisk {
namespace {

const Register<RevivalManager> types;

constexpr float kReviveVolume = 2;

void Report(const char* event, const char* parameter, const std::string& value) {
    const std::string level = LevelManager::Statics().currentLevelId.Code();
    PerEngine<Analytics>().Send(event, {{AnalyticsEvents::PARAM_LEVEL_INDEX, level}, {parameter, value}});
}

}  // namespace

void RevivalManager::Describe(Type<RevivalManager>& type) {
    using T = RevivalManager;
    type.Base<AdDisplayer>()
        .Fields<&T::timer, &T::price, &T::stopTimer, &T::watchAdButton, &T::gemsButton, &T::gemsButton2, &T::moneyText,
                &T::radial, &T::timerText, &T::gameOver, &T::audioSource, &T::payClip, &T::buzzClip, &T::reviveClip>()
        .Fields<&T::priceLabel>()
        .Operations<&T::WatchAd, &T::Pay, &T::ResumeTimer, &T::ResetTimer, &T::ShowGameOver>();
}

void RevivalManager::OnEnable() {
    ResetTimer();
    ResumeTimer();
    if (moneyText) moneyText->text = std::to_string(DataManager::Statics().money);
    if (priceLabel) priceLabel->SetArguments({std::to_string(price)});
}

void RevivalManager::OnStart() {
    if (watchAdButton) watchAdButton->onClick.Add(this, &RevivalManager::WatchAd);
    // Nothing here removes these handlers, so they must be added once: a second round would make
    // one tap call Pay twice.
    for (const Ref<Button>& button : {gemsButton, gemsButton2}) {
        if (button) button->onClick.Add(this, &RevivalManager::Pay);
    }
}

void RevivalManager::OnFrame() {
    // With NO_COUNTDOWN the offer stays open until the player acts on it.
    if (stopTimer || timer == NO_COUNTDOWN) return;
    currentTime += Clock::Delta();
    ShowCountdown();
    if (currentTime >= static_cast<float>(timer)) ShowGameOver();
}

void RevivalManager::ResetTimer() {
    currentTime = 0;
    if (timer != NO_COUNTDOWN) ShowCountdown();
}

void RevivalManager::ShowCountdown() {
    const auto length = static_cast<float>(timer);
    const float left = 1 - Progress(currentTime, length);
    if (radial) radial->fillAmount = left;
    // Adding 1 before truncating rounds up, and the minimum caps the start. With a timer of 5, it
    // shows 5 at 0 s, where the sum is 6, still 5 at 0.5 s, and 1 at 4.5 s.
    if (timerText) timerText->text = std::to_string(std::min(timer, static_cast<int>(1 + left * length)));
}

void RevivalManager::ShowGameOver() {
    const Ref<HUDManager> hud = HUDManager::Find();
    Utils::SetActive(gameOver || !hud ? gameOver : hud->gameOver, true);
    Self().SetActive(false);
    // Scenes whose name starts with "Survival" leave the transition screen as it was set before.
    if (!Engine::Current().SceneName().starts_with("Survival"))
        TransitionScreenManager::Statics().transitionScreen = TransitionScreen::UPGRADE_DEATH;
}

void RevivalManager::WatchAd() {
    // Rewinding now means that an ad that brings no reward gives the player the full countdown
    // again, since OnAdComplete merely resumes it.
    ResetTimer();
    stopTimer = true;
    // Before the request, whose answer may come at once.
    if (watchAdButton) watchAdButton->interactable = false;
    ShowAd(AdType::REWARDED_VIDEO);
}

void RevivalManager::OnAdComplete(bool rewarded) {
    if (watchAdButton) watchAdButton->interactable = true;
    if (!rewarded) return ResumeTimer();
    Report(AnalyticsEvents::REWARDED_AD, AnalyticsEvents::PARAM_AD_SCENE, "revive");
    Resurrect();
}

void RevivalManager::Pay() {
    // A reference, so the subtraction below changes the stored balance, which SaveData then
    // writes.
    int& money = DataManager::Statics().money;
    // A balance equal to the price is enough. When it falls short, the panel stays open and the
    // countdown goes on.
    if (money < price) return Play(buzzClip);
    Report(AnalyticsEvents::DIAMOND_SPEND, AnalyticsEvents::PARAM_DIAMOND_SPEND_VALUE, std::to_string(price));
    money -= price;
    DataManager::SaveData();
    Play(payClip);
    Resurrect();
}

void RevivalManager::Resurrect() {
    Play(reviveClip, kReviveVolume);
    Self().SetActive(false);
    // Raised once the panel is off, so a listener that opens it again is not undone.
    onPlayerRevived();
}

void RevivalManager::Play(const SoundId& sound, float volume) {
    if (audioSource) audioSource->PlayOneShot(sound, volume);
}

}  // namespace Tavrisk
