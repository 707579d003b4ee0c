/*
 * Runs a choice of bonuses at the start of a level. OnStart deals the bonuses to the buttons and
 * schedules Open, which fades the dialog in and marks play as held; Close raises onComplete,
 * releases play and removes the object after the fade. Both share the closed flag, so once a close
 * has begun neither can act again.
 */
#include "game/meta/bonus/tobrek_support_dialog.h"

#include "engine/animation/animator.h"
#include "game/core/hud_manager.h"
#include "game/core/utils.h"
#include "game/levels/dialogs/dialog_ai.h"
#include "game/meta/bonus/tobrek_bonus_button.h"

namespace Tavrisk {
namespace {

const Register<TobrekSupportDialog> types;

constexpr float kOpenDelay = 0.5f;
constexpr float kRemovalDelay = 2;

}  // namespace

void TobrekSupportDialog::Describe(Type<TobrekSupportDialog>& type) {
    using T = TobrekSupportDialog;
    type.Fields<&T::openOnLaunch, &T::disableAds, &T::clickCatcher, &T::animator, &T::onOpen, &T::onComplete,
                &T::bonuses, &T::buttons>()
        .Operations<&T::Open, &T::Close, &T::OnClick>();
}

void TobrekSupportDialog::OnStart() {
    // Returns before any dealing or scheduling, so neither onOpen nor onComplete is raised on this
    // path.
    if (!openOnLaunch) return Self().Destroy();
    DealBonuses();
    Utils::SetActive(clickCatcher, true);
    CallAfter<&TobrekSupportDialog::Open>(kOpenDelay);
}

void TobrekSupportDialog::DealBonuses() {
    // Works on a copy, since the filter and the shuffle would otherwise alter the configured list.
    std::vector<YorvBonus> left = bonuses;
    std::erase_if(left, [](const YorvBonus& bonus) { return !bonus.IsAvailable(); });
    LogInfo("Number of bonuses left = {}", left.size());
    Utils::Shuffle(left);
    // With three buttons and two bonuses left the third button is hidden; with more bonuses than
    // buttons the shuffle decides which are left out.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Utils::SetActive(buttons[i], i < left.size());
        if (i < left.size()) buttons[i]->SetBonus(left[i], disableAds);
    }
}

void TobrekSupportDialog::Open() {
    if (closed) return;
    onOpen();
    animator->SetTrigger("FadeIn");
    Utils::SetActive(clickCatcher, true);
    HoldPlay(true);
}

// One close, and no opening after it: a bonus tapped while the dialog fades would be granted again, and an opening
// still to come would hold the controls after the dialog is gone.
void TobrekSupportDialog::Close() {
    if (std::exchange(closed, true)) return;
    CancelCalls<&TobrekSupportDialog::Open>();
    for (const Ref<TobrekBonusButton>& button : buttons) button->Withdraw();
    animator->SetTrigger("FadeOut");
    Utils::SetActive(clickCatcher, false);
    onComplete();
    HoldPlay(false);
    Self().DestroyAfter(kRemovalDelay);
}

void TobrekSupportDialog::HoldPlay(bool held) {
    DialogAI::Statics().playingDialog = held;
    if (const Ref<HUDManager> hud = HUDManager::Find()) hud->UseScreenSpaceMode(held);
}

}  // namespace Tavrisk
