/*
 * Adds points to a saved chest score, counts the bar up to it, and lets the button pay out once
 * the chest is full. AddPoints changes and saves the score at once; IncreaseTotalScore then only
 * walks `oldChestScore` after it, redrawing through UpdateState at each step. In full-screen mode
 * the chest counts first, and ExitFullScreenMode then starts the count of the result screen.
 * ButtonClicked empties the chest, raises its level and opens the reward box or redraws in place.
 */
#include "game/levels/menus/chest_goal_manager.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "game/core/analytics_events.h"
#include "game/core/data_manager.h"
#include "game/core/utils.h"
#include "game/levels/level_manager.h"
#include "game/levels/menus/count_up.h"
#include "game/levels/menus/level_result.h"
#include "game/meta/rewards/reward_manager.h"
#include "services/analytics.h"

namespace Tavrisk {
namespace {

const Register<ChestGoalManager> types;

constexpr int kFullPercent = 100;
constexpr int kBarSize = 120;
constexpr float kFullScreenLingers = 1;

}  // namespace

void ChestGoalManager::Describe(Type<ChestGoalManager>& type) {
    using T = ChestGoalManager;
    type.Fields<&T::progressBar, &T::progressPercent, &T::digitSpeed, &T::bgFx, &T::actionText, &T::soundUnlocked,
                &T::fullScreenMode, &T::bgFullScreen, &T::rootAnimator, &T::levelResult, &T::nextButton,
                &T::audioTickLoop, &T::endProgressClip, &T::lvlFactor, &T::startTarget, &T::targetGoalScore,
                &T::increaseSpeed, &T::fullScreenOver>()
        .Operations<&T::AddPoints, &T::ButtonClicked>();
}

void ChestGoalManager::Prepare() {
    // Whichever of OnStart and AddPoints comes first does the setup; the exchange sets the flag as
    // it reads it, so the other call returns here.
    if (std::exchange(prepared, true)) return;
    DataManager::Initialize();
    animator = Get<Animator>();
    animator->SetEnabled(false);
    audioSource = Get<AudioSource>();
    button = Get<Button>();
    ShowReady(false);
    // Besides drawing the saved state, this sets `targetGoalScore`, which AddPoints compares
    // against right after Prepare.
    UpdateState(DataManager::Statics().chestGoalScore, false);
    if (!fullScreenMode) return;
    Utils::SetActive(bgFullScreen, true);
    if (rootAnimator) rootAnimator->Play("Big");
}

void ChestGoalManager::ShowReady(bool ready) {
    button->SetInteractable(ready);
    Utils::SetActive(bgFx, ready);
    Utils::SetActive(actionText, ready);
}

void ChestGoalManager::UpdateState(int displayScore, bool playSound) {
    // With the defaults, level 0 needs 200 points and level 3 needs 200 + 35 * 3 = 305.
    targetGoalScore = static_cast<int>(float(startTarget) + lvlFactor * float(DataManager::Statics().chestGoalLevel));
    // Division rounds down, so 304 of 305 points show 99% and a bar 118 wide; 100% appears only at
    // the target. The inner max keeps a target of zero from dividing by zero.
    const int percent = std::min(displayScore * kFullPercent / std::max(targetGoalScore, 1), kFullPercent);
    const int width = percent * kBarSize / kFullPercent;
    progressPercent->SetText(fmt::format("{}%", percent));
    progressBar->size = Vec2(width, kBarSize);
    // In full-screen mode a full bar stops here, and ExitFullScreenMode calls again to activate
    // the chest.
    if (percent < kFullPercent || IsFullScreen()) return;
    ActivateChest();
    if (playSound) audioSource->PlayOneShot(soundUnlocked);
    if (rootAnimator) rootAnimator->SetBool("ShowDefault", true);
}

void ChestGoalManager::ActivateChest() {
    ShowReady(true);
    animator->SetEnabled(true);
    animator->Play("Bounce");
}

void ChestGoalManager::AddPoints(int points) {
    Prepare();
    DataManager::Shared& data = DataManager::Statics();
    // A full chest takes no points until ButtonClicked empties it, but full-screen mode must still
    // hand over, since no count will run to do it.
    if (data.chestGoalScore >= targetGoalScore) {
        if (IsFullScreen()) ExitFullScreenMode(data.chestGoalScore);
        return;
    }
    oldChestScore = data.chestGoalScore;
    // Points above the target are dropped: 190 + 50 with a target of 200 stores 200.
    data.chestGoalScore = std::min(data.chestGoalScore + points, targetGoalScore);
    if (data.chestGoalScore == targetGoalScore) {
        PerEngine<Analytics>().Send(AnalyticsEvents::CHEST_UNLOCKED,
                                    {{AnalyticsEvents::PARAM_CHEST_LEVEL, data.chestGoalLevel},
                                     {AnalyticsEvents::PARAM_COST, targetGoalScore}});
    }
    DataManager::SaveChestGoalData(true);
    // Two counts at once would both step `oldChestScore`, so the earlier one is stopped first.
    StopRoutine<&ChestGoalManager::IncreaseTotalScore>();
    StartRoutine<&ChestGoalManager::IncreaseTotalScore>();
}

Routine ChestGoalManager::IncreaseTotalScore() {
    if (audioTickLoop) audioTickLoop->Play();
    co_await CountUp(&oldChestScore, &DataManager::Statics().chestGoalScore, digitSpeed, increaseSpeed,
                     [this] { UpdateState(oldChestScore, true); });
    if (audioTickLoop) {
        audioTickLoop->Stop();
        audioSource->PlayOneShot(endProgressClip);
    }
    if (!IsFullScreen()) co_return;
    co_await Seconds(kFullScreenLingers);
    ExitFullScreenMode(oldChestScore);
}

void ChestGoalManager::ExitFullScreenMode(int score) {
    if (rootAnimator) rootAnimator->SetBool("ShowDefault", true);
    if (levelResult) levelResult->IncreaseAll();
    Utils::SetActive(nextButton, true);
    Utils::SetActive(bgFullScreen, false);
    // Must be set before UpdateState, which otherwise still sees full-screen mode and leaves a
    // full chest inactive.
    fullScreenOver = true;
    UpdateState(score, true);
}

void ChestGoalManager::ButtonClicked() {
    DataManager::Shared& data = DataManager::Statics();
    ++data.chestGoalLevel;
    data.chestGoalScore = 0;
    DataManager::SaveChestGoalData(true);
    animator->Play("Default");
    ShowReady(false);

    const std::string& scene = Engine::Current().SceneName();
    // Coming back to the result screen would pay the run again, so that scene wires its own way to the reward box.
    if (scene == LevelResult::kSceneName) return UpdateState(0, false);
    RewardManager::Statics().nextSceneName = scene;
    LevelManager::Statics().instance->OpenScene("RewardBox");
}

}  // namespace Tavrisk
