/*
 * Drives two HUD panels: one states an offer and reports the answer, the other shows a prize and
 * pays it on closing. Both go through the base's `Show` and `Hide`, which set the fade triggers
 * and switch the tap catcher. Opening also pins a counter on the screen, and closing lets it go
 * before `DialogEnded` is raised.
 */
#include "game/levels/golems/challenge_dialog.h"

#include "engine/animation/animator.h"
#include "game/core/data_manager.h"
#include "game/core/own_sound.h"
#include "game/core/utils.h"
#include "game/levels/pickups/score_manager.h"
#include "game/meta/rewards/gems.h"
#include "services/localization.h"

namespace Tavrisk {
namespace {

const Register<ChallengeDialog, ChallengeRewardDialog> types;

constexpr std::string_view kOrbColor = "#FFB000";
constexpr std::string_view kGemColor = "#61c9ff";

std::string Colored(int amount, std::string_view color) { return fmt::format("<color={}>{}</color>", color, amount); }

std::string LabelOf(std::string_view entry) { return Localize("GameHUD", entry) + ": "; }

// Orb and gem counters both come through here, so the animator of each needs states with these two
// names.
void KeepInView(Ref<Animator> counter, bool kept) {
    if (counter) counter->Play(kept ? "OrbCounter_Visible" : "OrbCounter_Show");
}

}  // namespace

void Reward::Describe(Type<Reward>& description) {
    using T = Reward;
    description.Fields<&T::id, &T::cost, &T::quantity, &T::type, &T::locked>();
}

void RewardPanel::Describe(Type<RewardPanel>& type) {
    using T = RewardPanel;
    type.Fields<&T::rewardText, &T::rewardIcon, &T::orbSprite, &T::clickCatcher, &T::OrbCounterAnimator>();
}

// Only orbs set the icon; for gems its sprite is left untouched. Text, icon and animator are each
// optional, and a missing one is skipped.
void RewardPanel::Show(const Reward& reward, const std::string& label, const SoundId& sound) {
    const bool paysOrbs = reward.type == REWARD_TYPE::MONEY;
    PlayBeside(*this, sound);
    if (rewardIcon && paysOrbs) rewardIcon->sprite = orbSprite;
    if (rewardText) rewardText->text = label + Colored(reward.quantity, paysOrbs ? kOrbColor : kGemColor);
    if (const Ref<Animator> animator = Get<Animator>()) animator->SetTrigger("FadeIn");
    Utils::SetActive(clickCatcher, true);
}

// The catcher is switched off without waiting for the fade, so `IsOpen` can already answer false
// while the panel is still fading out.
void RewardPanel::Hide() {
    if (const Ref<Animator> animator = Get<Animator>()) animator->SetTrigger("FadeOut");
    Utils::SetActive(clickCatcher, false);
}

void ChallengeDialog::Describe(Type<ChallengeDialog>& type) {
    using T = ChallengeDialog;
    type.Base<RewardPanel>()
        .Fields<&T::title, &T::costText, &T::buttonYes, &T::buttonNo, &T::noMoneyClip, &T::challengePromptClip>()
        .Operations<&T::Close, &T::OnClick>();
}

void ChallengeDialog::Open(const Reward& reward) {
    // Having exactly the price is enough: 10 orbs afford a cost of 10.
    const bool affordable = ScoreManager::Statics().score >= reward.cost;
    if (title) title->text = Localize("GameHUD", affordable ? "Golem_Challenge" : "Golem_Come_Back");
    if (costText) costText->text = LabelOf("Golem_Cost") + Colored(reward.cost, affordable ? kOrbColor : "red");
    // Without the orbs there is nothing to choose, so both buttons go; `OnClick` still closes the
    // panel and counts as a refusal.
    Utils::SetActive(buttonYes, affordable);
    Utils::SetActive(buttonNo, affordable);
    Show(reward, LabelOf("Golem_Reward"), affordable ? challengePromptClip : noMoneyClip);
    KeepInView(OrbCounterAnimator, true);
}

// Takes no fee: that is left to whoever listens to `DialogEnded`, which hears the answer after the
// panel has begun to hide.
void ChallengeDialog::Close(bool accepted) {
    Hide();
    KeepInView(OrbCounterAnimator, false);
    DialogEnded(accepted);
}

void ChallengeRewardDialog::Describe(Type<ChallengeRewardDialog>& type) {
    using T = ChallengeRewardDialog;
    type.Base<RewardPanel>().Fields<&T::onShowClip, &T::DiamondCounterAnimator>().Operations<&T::Close, &T::OnClick>();
}

Ref<Animator> ChallengeRewardDialog::CounterOf(const Reward& reward) const {
    return reward.type == REWARD_TYPE::DIAMONDS ? DiamondCounterAnimator : OrbCounterAnimator;
}

void ChallengeRewardDialog::Open(const Reward& reward) {
    // Keeps a copy, so what is paid on closing is what was shown, even if the caller changes its
    // reward meanwhile.
    challengeReward = reward;
    Show(reward, "", onShowClip);
    KeepInView(CounterOf(reward), true);
}

void ChallengeRewardDialog::Close() {
    // Granted once for each opening: closing it again before it is opened anew must not pay the gems twice.
    const std::optional<Reward> reward = std::exchange(challengeReward, std::nullopt);
    // A repeated close stops here, so it raises no second `DialogEnded` either.
    if (!reward) return;
    if (reward->type == REWARD_TYPE::DIAMONDS) {
        // Gems are saved at once, while orbs only raise the score of the run.
        AddGemsFoundInLevel(reward->quantity);
        DataManager::SaveData();
    } else {
        ScoreManager::Statics().score += reward->quantity;
    }
    KeepInView(CounterOf(*reward), false);
    Hide();
    DialogEnded();
}

}  // namespace Tavrisk
