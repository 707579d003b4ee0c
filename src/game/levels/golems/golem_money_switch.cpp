/*
 * Takes orbs from the player until the golem's price is paid. A tap brings the fighter over, and
 * its arrival holds it and starts a routine that moves orbs one at a time from the score to the
 * debt and then picks the dialog. The end of the dialog frees the fighter. `coinsNeeded` keeps its
 * value between visits, so part payments add up.
 */
#include "game/levels/golems/golem_money_switch.h"

#include "engine/animation/animator.h"
#include "engine/render/particles.h"
#include "game/core/own_sound.h"
#include "game/levels/interaction/fighter_hold.h"
#include "game/levels/interaction/indicator.h"
#include "game/levels/pickups/score_manager.h"

namespace Tavrisk {
namespace {

const Register<GolemMoneySwitch> types;

/// Before the first orb, and after the last.
constexpr float kPause = 0.5f;
/// The whole price flows in over this many seconds, though never more than an orb a frame.
constexpr float kPayingTime = 1;
constexpr float kSleepFade = 0.2f;
constexpr int kComeBackDialog = 0;
constexpr int kThanksDialog = 1;

Ref<ClickableUI> MarkerOf(const Component& golem) {
    const Ref<Indicator> indicator = golem.Get<Indicator>();
    return indicator ? indicator->Widget() : nullptr;
}

}  // namespace

void GolemMoneySwitch::Describe(Type<GolemMoneySwitch>& type) {
    using T = GolemMoneySwitch;
    type.Base<Talker>().Fields<&T::coinsNeeded, &T::auraFX, &T::coinGivenSound, &T::golemRenderer, &T::materialSleep>();
}

void GolemMoneySwitch::OnLateFrame() {
    const Ref<ClickableUI> marker = MarkerOf(*this);
    // Written anew each frame, so the marker follows the debt while the orbs flow.
    if (marker && marker->editableText) marker->editableText->text = std::to_string(coinsNeeded);
}

Ref<Object> GolemMoneySwitch::OnClicked() { return completed ? nullptr : AwaitArrivalAt(startObj); }

void GolemMoneySwitch::OnIndicatorClicked() {
    if (!(completed && playOnce)) SendFighterTo(startObj);
}

void GolemMoneySwitch::OnLocationReached() {
    // Asked first, because accepting also stops the waiting, even for a golem that is done. A walk
    // that ended too far away leaves the waiting in place.
    if (!AcceptArrival(Position(), kReach) || completed) return;
    Greet();
    const Ref<Indicator> indicator = Get<Indicator>();
    // Without an enabled indicator the visit ends with the greeting: nothing is taken and the
    // fighter is not held.
    if (!indicator || !indicator->IsEnabled()) return;
    AnimateMarker(false);
    HoldFighter();
    ScoreManager::ShowScore();
    StartRoutine<&GolemMoneySwitch::ScoreReducerRoutine>();
}

Routine GolemMoneySwitch::ScoreReducerRoutine() {
    co_await Seconds(kPause);
    while (coinsNeeded > 0 && ScoreManager::Statics().score > 0) {
        // The pace comes from the first price, not from what is left: a price of 5 takes an orb
        // every 0.2 seconds, also on a later visit with 2 to pay. The lower bound of 1 avoids a
        // division by zero when the price is 0.
        co_await Seconds(kPayingTime / static_cast<float>(std::max(startCoinsNeeded, 1)));
        TakeOrb();
    }
    // With a price of 5 and a score of 3, three orbs are taken, 2 stay owed and the golem asks the
    // player to come back.
    if (coinsNeeded > 0) {
        maxDialogHandlerId = kComeBackDialog;
    } else {
        co_await Seconds(kPause);
        PlayBeside(*this, dialogStartSound);
        SetDialogId(kThanksDialog);
        maxDialogHandlerId = kThanksDialog;
        RemoveMarker();
    }
    StartDialog();
}

// Debt and score fall together, one for one. The aura is started only when it is not playing, so
// that it does not begin again with each orb.
void GolemMoneySwitch::TakeOrb() {
    --coinsNeeded;
    --ScoreManager::Statics().score;
    PlayBeside(*this, coinGivenSound);
    if (auraFX && !auraFX->IsPlaying()) auraFX->Play();
}

void GolemMoneySwitch::OnDialogEnded() {
    if (CompleteAfterLastDialog()) FallAsleep();
    // The marker moves again only while something is owed.
    if (coinsNeeded > 0) AnimateMarker(true);
    // Ends the hold that began on arrival.
    if (resetPlayerStateOnFinish) ReleaseFighter();
    AdvanceDialog();
}

void GolemMoneySwitch::FallAsleep() {
    if (auraFX) auraFX->Stop();
    if (const Ref<Animator> animator = Get<Animator>()) animator->CrossFade("Sleep", kSleepFade);
    if (golemRenderer) golemRenderer->SetMaterial(materialSleep);
}

// Only the animation is switched; the marker and its price stay in view.
void GolemMoneySwitch::AnimateMarker(bool on) {
    const Ref<ClickableUI> marker = MarkerOf(*this);
    if (const Ref<Animator> animator = marker ? marker->Get<Animator>() : nullptr) animator->SetEnabled(on);
}

}  // namespace Tavrisk
