/*
 * Pays gems over a repeating cycle of day tiles, at most one step per date. The manager compares
 * today's date string with the saved date of the last claim, then paints the tiles as claimed or
 * claimable. A claim runs manager, tile, payment, and afterwards the manager moves the saved step
 * and date on and paints again. The activator reads the same shared DataManager record, so it
 * notices a claim without any direct link to the manager.
 */
#include "game/meta/rewards/daily_rewards.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "game/core/achievement_ids.h"
#include "game/core/analytics_events.h"
#include "game/core/calendar.h"
#include "game/core/data_manager.h"
#include "game/core/utils.h"
#include "game/levels/level_manager.h"
#include "game/meta/rewards/gems.h"
#include "services/achievements.h"
#include "services/analytics.h"
#include "services/localization.h"
#include "services/notifications.h"

namespace Tavrisk {
namespace {

const Register<DailyReward, DailyRewardManager, DailyRewardActivator> types;

constexpr int kCycleDays = 4;
constexpr double kSecondsPerDay = 24 * 60 * 60;
constexpr float kBalanceDelay = 0.5f;
constexpr const char* kReminderKey = "Notification_Reward";
// Serves twice: as the default when no id is stored, and as the answer of Schedule that means
// there is no id to keep.
constexpr int kNoReminder = -1;

}  // namespace

void DailyReward::Describe(Type<DailyReward>& type) {
    using T = DailyReward;
    type.Fields<&T::checkmark, &T::rewardAmount, &T::outline, &T::completed, &T::currentReward>();
}

void DailyReward::OnCreate() { DataManager::Initialize(); }

void DailyReward::SetAsToday() { ShowClaimable(true); }

void DailyReward::SetAsCompleted() {
    if (outline) outline->SetEnabled(true);
    ShowClaimable(false);
}

// One flag drives the animator, checkmark, button and both state fields, so a tile cannot look
// claimed and still accept a claim.
void DailyReward::ShowClaimable(bool claimable) {
    Get<Animator>()->SetEnabled(claimable);
    Utils::SetActive(checkmark, !claimable);
    completed = !claimable;
    Get<Button>()->SetInteractable(claimable);
    currentReward = claimable;
}

void DailyReward::Claim(bool isDouble) {
    if (!currentReward) return;
    UpdateNotifications();
    Get<Button>()->SetInteractable(false);
    dailyRewardManager->PlayDailyClick();
    // The double claim goes straight to the completed path, so this method waits for no ad.
    if (isDouble)
        OnAdComplete(true);
    else
        ClaimSimple();
}

void DailyReward::OnAdComplete(bool rewarded) {
    // Gives back the button that Claim has locked, but only if the tile is still the claimable
    // one.
    if (!rewarded) return Get<Button>()->SetInteractable(currentReward);
    // With rewardAmount 100 the double claim pays 200. With 0 there is nothing to double, so the
    // achievement and the reward box below take its place.
    if (rewardAmount > 0) return Pay(2 * rewardAmount, true);
    PerEngine<Achievements>().Unlock(AchievementIds::reward4thDay);
    LevelManager::Statics().instance->OpenScene("RewardBox", dailyRewardManager->fadeAnim, dailyRewardManager->fadeImg,
                                                false);
}

void DailyReward::Pay(int gems, bool doubled) {
    // Reports what was really paid: a negative amount is sent as 0.
    const int paid = AddGemsAndSave(gems);
    dailyRewardManager->UpdateMoney();
    PerEngine<Analytics>().Send(AnalyticsEvents::DAILY_REWARD,
                                {{AnalyticsEvents::PARAM_DAILY_REWARD_DIAMOND_VALUE, paid},
                                 {AnalyticsEvents::PARAM_DAILY_REWARD_WITH_AD, doubled ? "true" : "false"}});
}

// Keeps one reminder pending, a day after the latest claim. Its id is stored in the preferences so
// that a later session can still cancel it.
void DailyReward::UpdateNotifications() {
    const Ref<NotificationsManager> notifications = FindWithTag<NotificationsManager>("StaticManagers");
    if (!notifications) return;
    Preferences& preferences = PerEngine<Preferences>();
    const int earlier = preferences.GetInt(kReminderKey, kNoReminder);
    // Without this, the old reminder would stay scheduled beside the new one, and its id would be
    // overwritten below.
    if (earlier != kNoReminder) notifications->Cancel(earlier);
    const int id = notifications->Schedule({.title = Localize("Notifications", "Daily_Reward_Title"),
                                            .body = Localize("Notifications", "Daily_Reward_Msg"),
                                            .deliveryTime = Engine::Current().Date() + kSecondsPerDay,
                                            .badgeNumber = 1,
                                            .reschedule = true,
                                            .channel = "reminder_channel1",
                                            .smallIcon = "app_icon_small",
                                            .largeIcon = "app_icon_large"});
    if (id == kNoReminder) return;
    preferences.SetInt(kReminderKey, id);
    preferences.Flush();
}

void DailyRewardManager::Describe(Type<DailyRewardManager>& type) {
    using T = DailyRewardManager;
    type.Fields<&T::rewards, &T::fadeImg, &T::fadeAnim, &T::moneyText, &T::cashInClip, &T::dailyClickClip,
                &T::claimGroup, &T::comeBackTxt, &T::currentDayId>()
        .Operations<&T::ClaimRewardSimple, &T::ClaimRewardDouble, &T::InitState, &T::InitMoneyDisplay>();
}

void DailyRewardManager::OnEnable() {
    // Must come before InitState, which decides by this date whether a claim is open. ClaimReward
    // saves the same string, so a panel left open past midnight still claims for the date on which
    // it was enabled.
    currentDate = Today();
    InitMoneyDisplay();
    InitState();
}

bool DailyRewardManager::IsNewDate() const { return currentDate != DataManager::Statics().lastDailyRewardTime; }

void DailyRewardManager::InitState() {
    DataManager::LoadDailyReward();
    // A negative saved step counts as the first day.
    const int step = std::max(DataManager::Statics().curDailyRewardId, 0);
    const bool claimable = IsNewDate();
    // After the fourth claim the saved step is 4. On the same date it stays 4, so all four tiles
    // are painted as claimed; on a new date 4 % 4 gives 0 and the cycle starts again.
    currentDayId = claimable ? step % kCycleDays : step;
    Utils::SetActive(claimGroup, claimable);
    Utils::SetActive(comeBackTxt, !claimable);
    for (int i = 0; i < std::ssize(rewards); ++i) {
        // Claim and Pay use this link without a check, so each tile gets it before it can be
        // claimed.
        rewards[i]->dailyRewardManager = this;
        // Tiles after the current day get neither call and keep the state they have.
        if (i < currentDayId) rewards[i]->SetAsCompleted();
        if (i == currentDayId && claimable) rewards[i]->SetAsToday();
    }
}

void DailyRewardManager::ClaimReward(bool isDouble) {
    // After the last tile's claim the index stands one past the end until a new date wraps it.
    if (currentDayId >= std::ssize(rewards)) return;
    // The tile is claimed first, while currentDayId still points at it. The record has to be saved
    // before InitState, because that loads it again; with the date now equal to currentDate, the
    // repaint shows the come-back text instead of the claim buttons.
    rewards[currentDayId]->Claim(isDouble);
    DataManager::Statics().lastDailyRewardTime = currentDate;
    DataManager::Statics().curDailyRewardId = ++currentDayId;
    DataManager::SaveDailyReward(true);
    InitState();
}

void DailyRewardManager::InitMoneyDisplay() { ShowGems(moneyText); }

void DailyRewardManager::UpdateMoney() {
    Get<AudioSource>()->PlayOneShot(cashInClip);
    // Only the label waits: the gems are already in the balance and saved when this is called.
    CallAfter<&DailyRewardManager::InitMoneyDisplay>(kBalanceDelay);
}

void DailyRewardManager::PlayDailyClick() { Get<AudioSource>()->PlayOneShot(dailyClickClip); }

void DailyRewardActivator::Describe(Type<DailyRewardActivator>& type) {
    using T = DailyRewardActivator;
    type.Fields<&T::buttonAnim, &T::objectToActivate, &T::hideCompleted, &T::newReward>();
}

void DailyRewardActivator::OnStart() {
    DataManager::LoadFirstDailyReward();
    DataManager::Shared& data = DataManager::Statics();
    const bool upgradeTutorialPending = data.showTutorialUpgrade && !data.isTutorialDiamondsCompleted;
    // The button also stays for a pending upgrade tutorial, even when daily rewards are not
    // allowed yet.
    if (!data.allowDailyRewards && !upgradeTutorialPending) return Self().SetActive(false);
    if (buttonAnim) ShowTodaysState();
    if (!data.firstTimeDailyRewards || !objectToActivate) return;
    objectToActivate->SetActive(true);
    // Cleared and saved at once, so the object is not activated again at the next start.
    data.firstTimeDailyRewards = false;
    DataManager::SaveFirstDailyReward(true);
}

void DailyRewardActivator::ShowTodaysState() {
    DataManager::LoadDailyReward();
    currentDate = Today();
    newReward = currentDate != DataManager::Statics().lastDailyRewardTime;
    if (newReward)
        buttonAnim->Play("bouncing");
    else if (hideCompleted)
        Self().SetActive(false);
}

// Polls the shared date: ClaimReward writes today's date there, which ends the bouncing. Once
// newReward is false, each later frame returns at the first test.
void DailyRewardActivator::OnFrame() {
    if (!newReward || currentDate != DataManager::Statics().lastDailyRewardTime) return;
    buttonAnim->Play("static");
    newReward = false;
    if (hideCompleted) Self().SetActive(false);
}

}  // namespace Tavrisk
