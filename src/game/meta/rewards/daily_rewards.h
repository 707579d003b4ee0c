#pragma once

#include "engine/audio/audio_source.h"
#include "game/meta/ads/ad_displayer.h"

namespace Tavrisk {

class Animator;
class Button;
class DailyRewardManager;
class Image;
class Text;

/// One day's tile of the daily rewards. Claims go through the manager, which moves the cycle on.
class DailyReward : public AdDisplayer {
public:
    Ref<Object> checkmark;
    /// The gems of a simple claim; with 0 or less, the double claim opens the reward box.
    int rewardAmount = 100;
    /// The frame of a claimed tile.
    Ref<Image> outline;
    bool completed = false;
    /// It is the one that can be claimed now.
    bool currentReward = false;
    Ref<DailyRewardManager> dailyRewardManager;

    void SetAsToday();
    void SetAsCompleted();
    void Claim(bool isDouble);
    void ClaimSimple() { Pay(rewardAmount, false); }

    static void Describe(Type<DailyReward>& type);

private:
    void OnCreate() override;
    void OnAdComplete(bool rewarded) override;
    void ShowClaimable(bool claimable);
    void Pay(int gems, bool doubled);
    static void UpdateNotifications();
};

/// The panel of daily rewards: a cycle of four tiles, of which one can be claimed on each date.
class DailyRewardManager : public Component {
public:
    std::vector<Ref<DailyReward>> rewards;
    /// The fade into the reward box.
    Ref<Image> fadeImg;
    Ref<Animator> fadeAnim;
    Ref<Text> moneyText;
    SoundId cashInClip;
    SoundId dailyClickClip;
    Ref<Object> claimGroup;
    Ref<Object> comeBackTxt;
    int currentDayId = 0;

    void ClaimRewardSimple() { ClaimReward(false); }
    void ClaimRewardDouble() { ClaimReward(true); }
    void ClaimReward(bool isDouble);
    void InitState();
    void InitMoneyDisplay();
    void UpdateMoney();
    void PlayDailyClick();

    static void Describe(Type<DailyRewardManager>& type);

private:
    void OnEnable() override;
    bool IsNewDate() const;

    std::string currentDate;
};

/// The home screen's button to the daily rewards; it bounces while today's is unclaimed.
class DailyRewardActivator : public Component {
public:
    Ref<Animator> buttonAnim;
    /// Shown once, when daily rewards have just opened.
    Ref<Object> objectToActivate;
    bool hideCompleted = false;
    bool newReward = false;

    static void Describe(Type<DailyRewardActivator>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void ShowTodaysState();

    std::string currentDate;
};

}  // namespace Tavrisk
