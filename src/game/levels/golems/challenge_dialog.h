#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/graphics.h"

namespace Tavrisk {

class Animator;

/// What a challenge pays: orbs of the run, or gems.
enum class REWARD_TYPE { MONEY, DIAMONDS };

/// A golem's offer: a fee in orbs, and a prize.
struct Reward {
    std::string id;
    int cost = 10;
    int quantity = 10;
    REWARD_TYPE type = REWARD_TYPE::MONEY;
    /// It has not been won.
    bool locked = true;

    static void Describe(Type<Reward>& description);
};

/// A HUD panel that fades in over a tap catcher and shows a reward.
class RewardPanel : public Component {
public:
    Ref<Text> rewardText;
    Ref<Image> rewardIcon;
    Sprite orbSprite;
    Ref<Object> clickCatcher;
    Ref<Animator> OrbCounterAnimator;

    bool IsOpen() const { return clickCatcher && clickCatcher->IsActive(); }

    static void Describe(Type<RewardPanel>& type);

protected:
    /// Writes the amount after `label`.
    void Show(const Reward& reward, const std::string& label, const SoundId& sound);
    void Hide();
};

/// The HUD screen on which a golem offers its challenge.
class ChallengeDialog : public RewardPanel {
public:
    Ref<Text> title;
    Ref<Text> costText;
    Ref<Object> buttonYes;
    Ref<Object> buttonNo;
    SoundId noMoneyClip;
    SoundId challengePromptClip;
    /// Carries whether the offer was accepted.
    Event<bool> DialogEnded;

    void Open(const Reward& reward);
    void Close(bool accepted);
    void OnClick() { Close(false); }

    static void Describe(Type<ChallengeDialog>& type);
};

/// The HUD screen that shows what a challenge has won, and pays it when dismissed.
class ChallengeRewardDialog : public RewardPanel {
public:
    SoundId onShowClip;
    Ref<Animator> DiamondCounterAnimator;
    Event<> DialogEnded;

    void Open(const Reward& reward);
    void Close();
    void OnClick() { Close(); }

    static void Describe(Type<ChallengeRewardDialog>& type);

private:
    Ref<Animator> CounterOf(const Reward& reward) const;

    /// Set until it is paid.
    std::optional<Reward> challengeReward;
};

}  // namespace Tavrisk
