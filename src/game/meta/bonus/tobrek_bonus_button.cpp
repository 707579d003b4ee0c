/*
 * Offers one bonus and grants it when claimed. `SetBonus` opens the offer; a tap, or the claim on
 * the description screen, goes through `OnAdComplete`, which closes the offer and gives the bonus
 * with no video shown.
 */
#include "game/meta/bonus/tobrek_bonus_button.h"

#include "engine/ui/controls.h"
#include "game/core/own_sound.h"
#include "game/core/utils.h"
#include "game/meta/bonus/tobrek_bonus_desc.h"

namespace Tavrisk {
namespace {

const Register<TobrekBonusButton> types;

}  // namespace

void TobrekBonusButton::Describe(Type<TobrekBonusButton>& type) {
    using T = TobrekBonusButton;
    type.Fields<&T::image, &T::bgImage, &T::title, &T::titleNoAd, &T::descScreen, &T::onComplete, &T::infoBtn,
                &T::infoClip>()
        .Operations<&T::OnClick, &T::Claim, &T::OnInfoClick>();
}

void TobrekBonusButton::OnStart() {
    Get<Button>()->onClick.Add(this, &TobrekBonusButton::OnClick);
    if (infoBtn) infoBtn->onClick.Add(this, &TobrekBonusButton::OnInfoClick);
}

void TobrekBonusButton::SetBonus(const YorvBonus& offered, bool disableAds) {
    _bonus = offered;
    onOffer = true;
    image->sprite = _bonus.icon;
    bgImage->color = _bonus.bgColor;
    title->SetText(_bonus.Title());
    // Both titles hold the same text, copied once the first is set, and `disableAds` picks which
    // one is seen.
    titleNoAd->SetText(title->text);
    Utils::SetActive(title, !disableAds);
    Utils::SetActive(titleNoAd, disableAds);
}

void TobrekBonusButton::OnAdComplete(bool rewarded) {
    if (!rewarded || !onOffer) return;
    // The offer is closed first, so a second tap, or a claim set off by the grant itself, finds
    // nothing to give.
    Withdraw();
    GiveBonus();
    onComplete();
}

void TobrekBonusButton::OnInfoClick() {
    if (!onOffer) return;
    PlayBeside(*this, infoClip);
    // The screen is filled before it appears, and it keeps this button so that its claim comes
    // back here.
    descScreen->SetBonus(this, _bonus);
    descScreen->Self().SetActive(true);
}

}  // namespace Tavrisk
