/*
 * Runs one trial from its introduction to its outcome. `StartDialog` resets the state, `SetUp`
 * creates the trial and listens to it, and the end of the introduction sets `started`, which lets
 * the clock run. The trial's own report or the clock then leads to `Decide`, and `decided` bars a
 * second outcome until the next `StartDialog`. Listeners hear the result after the verdict, and
 * `OnEnd` removes the trial.
 */
#include "game/levels/golems/challenge_zone.h"

#include "game/core/game_manager.h"
#include "game/core/hud_manager.h"
#include "game/core/utils.h"
#include "game/levels/dialogs/dialog_ai.h"

namespace Tavrisk {
namespace {

const Register<Challenge, ChallengeZone> types;

constexpr int kUrgentSeconds = 9;

Ref<Text> Countdown() {
    const Ref<HUDManager> hud = HUDManager::Find();
    return hud ? hud->timerText : nullptr;
}

// Turns red from 9 down: 10 is still plain.
void ShowSeconds(int seconds) {
    const Ref<Text> text = Countdown();
    if (!text) return;
    text->text = seconds <= kUrgentSeconds ? fmt::format("<color=red>{}</color>", seconds) : std::to_string(seconds);
}

}  // namespace

void PlaceFighterAt(Ref<Object> place) {
    const Ref<Object> fighter = GameManager::LocalPlayerObject();
    if (!fighter || !place) return;
    fighter->SetPosition(place->Position());
    fighter->SetRotation(place->Rotation());
}

void Challenge::Describe(Type<Challenge>& type) {
    using T = Challenge;
    type.Fields<&T::onStart, &T::onEnd>().Operations<&T::Complete>();
}

void ChallengeZone::Describe(Type<ChallengeZone>& type) {
    using T = ChallengeZone;
    type.Fields<&T::startTransform, &T::dialogSuccess, &T::dialogFailure, &T::challengeTemplate>()
        .Fields<&T::challengeTransform, &T::duration, &T::onChallengeSuccess, &T::timer, &T::started>()
        .Operation<&T::SetUp>("OnStart")
        .Operations<&T::StartDialog, &T::OnEnd>();
}

// The clock waits for `OnIntroFinished`, which is called only through the `DialogAI` beside the
// zone.
void ChallengeZone::StartDialog() {
    started = false;
    decided = false;
    timer = 0;
    const Ref<DialogAI> dialogAI = Get<DialogAI>();
    if (!dialogAI) return;
    dialogAI->PlayDialog();
    dialogAI->onCompleted.Add(this, &ChallengeZone::OnIntroFinished);
}

void ChallengeZone::SetUp() {
    challengeInstance = InstantiateUnder(challengeTemplate, challengeTransform);
    challenge = challengeInstance ? challengeInstance->Get<Challenge>() : nullptr;
    if (challenge) challenge->OnComplete.Add(this, &ChallengeZone::OnChallengeComplete);
}

void ChallengeZone::OnEnd() {
    // Unsubscribes first, so that a report made while the trial is being destroyed no longer
    // arrives here.
    if (challenge) challenge->OnComplete.RemoveAll(this);
    if (challengeInstance) challengeInstance->Destroy();
}

void ChallengeZone::OnIntroFinished() {
    Get<DialogAI>()->onCompleted.RemoveAll(this);
    // The trial can be lost during the introduction; its clock must not start after that.
    if (decided) return;
    started = true;
    if (challenge) challenge->onStart();
    // The trial begins from this spot, wherever the fighter went during the introduction.
    PlaceFighterAt(startTransform);
    if (duration == NO_TIME_LIMIT) return;
    ShowSeconds(duration);
    Utils::SetActive(Countdown(), true);
}

void ChallengeZone::OnFrame() {
    if (!started || duration == NO_TIME_LIMIT) return;
    timer += Clock::Delta();
    // Adding 1 before the cut shows a begun second as a whole one. With a duration of 30, a timer
    // of 0.4 gives 30, 29.5 gives 1 and 30.5 gives 0, so the last second is played out in full.
    const int remaining = std::max(static_cast<int>(static_cast<float>(duration) - timer + 1), 0);
    ShowSeconds(remaining);
    // With nobody listening the loss would go unheard, so the display stays at 0 and the decision
    // waits for a listener.
    if (remaining == 0 && !OnComplete.IsEmpty()) Decide(false);
}

void ChallengeZone::OnChallengeComplete(bool success) {
    // Raised for each report, even one that the test below ignores.
    challenge->onEnd();
    // A success that comes before the introduction has ended, or after the time is up, is not one. Once decided,
    // a late report changes nothing: a failure after the win would otherwise turn it into a loss.
    if (!decided && (started || !success)) Decide(success);
}

void ChallengeZone::Decide(bool success) {
    // Stops the clock at once, so it cannot run out while the verdict is being spoken.
    started = false;
    decided = true;
    if (success) onChallengeSuccess();
    const Ref<DialogAI> verdict = success ? dialogSuccess : dialogFailure;
    // Without a verdict to speak, the result goes out immediately.
    if (!verdict) return Finish(success);
    verdict->PlayDialog();
    verdict->onCompleted.Add(this, [this, verdict, success] {
        verdict->onCompleted.Clear();
        Finish(success);
    });
}

// The countdown stays on the screen during the verdict and is hidden only now, before the
// listeners hear the result.
void ChallengeZone::Finish(bool success) {
    Utils::SetActive(Countdown(), false);
    OnComplete(success);
}

}  // namespace Tavrisk
