/*
 * Leads a golem's trial from the offer to the prize. The end of the talk opens the HUD's offer;
 * accepting it takes the fee and starts a journey to the zone, whose `OnComplete` starts the
 * journey back. Each journey is one `Travel`, and the work to be done out of sight is handed to it
 * as a callback. Event handlers are added for a single step and removed when it fires.
 */
#include "game/levels/golems/challenge_interactible.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud_manager.h"
#include "game/core/utils.h"
#include "game/levels/golems/challenge_zone.h"
#include "game/levels/interaction/fighter_hold.h"
#include "game/levels/level_manager.h"
#include "game/levels/pickups/score_manager.h"
#include "game/player_gear/camera/camera_follow.h"

namespace Tavrisk {
namespace {

const Register<ChallengeInteractible> types;

void EnableFighterAgent(bool on) {
    if (const Ref<NavAgent> agent = GameManager::LocalPlayer<NavAgent>()) agent->SetEnabled(on);
}

// The camera is reset after the move, so that it starts from the fighter's new place.
void JumpTo(Ref<Object> place) {
    PlaceFighterAt(place);
    const Ref<CameraFollow> camera = CameraFollow::Main();
    if (!camera) return;
    camera->ResetFocus();
    camera->ResetPosition();
}

}  // namespace

void ChallengeInteractible::Describe(Type<ChallengeInteractible>& type) {
    using T = ChallengeInteractible;
    type.Base<NPC_clickable>()
        .Fields<&T::primaryReward, &T::secondaryReward, &T::challengeZone, &T::golemRenderer, &T::idleMaterial>();
}

void ChallengeInteractible::OnStart() {
    // A refusal or a lost trial shows the marker again, so arrival must not destroy it.
    destroyIndicatorOnReach = false;
    // The level's key serves as the id, so the primary reward is won for the level and not for
    // this one golem.
    primaryReward.id = LevelManager::Statics().currentLevelId.KeyText();
    primaryReward.locked = !DataManager::IsRewardUnlocked(primaryReward.id);
    // Fixed here and not read from `locked` later: `Concede` clears `locked` before the prize is
    // shown, and `CurrentReward` must still name the reward that was won.
    offersPrimary = primaryReward.locked;
}

void ChallengeInteractible::UnlockReward(const Reward& reward) const {
    // Compares addresses, not ids: a copy of the primary reward would not be saved. Pass on the
    // reference from `CurrentReward`.
    if (&reward == &primaryReward) DataManager::SetRewardUnlocked(reward.id, true);
}

void ChallengeInteractible::OnLocationReached() {
    NPC_clickable::OnLocationReached();
    const Ref<Object> fighter = GameManager::LocalPlayerObject();
    if (fighter && startObj) fighter->SetRotation(startObj->Rotation());
    ShowMarker(false);
}

void ChallengeInteractible::OnDialogEnded() {
    const Ref<ChallengeDialog> offer = HUDManager::Find()->challengeDialog;
    offer->Self().SetActive(true);
    offer->Open(CurrentReward());
    offer->DialogEnded.Add(this, &ChallengeInteractible::OnChallengeDialogEnded);
}

void ChallengeInteractible::OnChallengeDialogEnded(bool accepted) {
    CompleteAfterLastDialog();
    // The offer panel belongs to the HUD and is opened again and again. A handler left on it would
    // answer later offers too and could take the fee twice.
    HUDManager::Find()->challengeDialog->DialogEnded.RemoveAll(this);
    AdvanceDialog();
    if (accepted && challengeZone) {
        // The fee is taken only when there is a zone to go to. The panel showed its buttons only
        // if the score covered the cost.
        ScoreManager::Statics().score -= CurrentReward().cost;
        HoldFighter();
        StartRoutine<&ChallengeInteractible::Travel>(true, [this] { EnterZone(); });
        return;
    }
    ShowMarker(true);
    if (resetPlayerStateOnFinish) ReleaseFighter();
}

// `StartDialog` resets the zone's flags, so it comes before `SetUp`, which creates the trial and
// listens to it. The fighter, held since the offer was accepted, is freed here.
void ChallengeInteractible::EnterZone() {
    challengeZone->StartDialog();
    challengeZone->SetUp();
    ReleaseFighter();
    challengeZone->OnComplete.Add(this, &ChallengeInteractible::OnChallengeEnded);
}

void ChallengeInteractible::OnChallengeEnded(bool success) {
    challengeZone->OnComplete.RemoveAll(this);
    // A win is recorded and saved before the journey back begins, so it does not depend on the
    // fade or on the prize panel.
    if (success)
        Concede();
    else
        ShowMarker(true);
    StartRoutine<&ChallengeInteractible::Travel>(false, [this, success] { LeaveZone(success); });
}

void ChallengeInteractible::Concede() {
    playOnce = true;
    completed = true;
    CurrentReward().locked = false;
    UnlockReward(CurrentReward());
    if (golemRenderer) golemRenderer->SetMaterial(idleMaterial);
    RemoveMarker();
}

// Runs as the callback of the journey back, so the trial is taken away before the picture returns,
// and the prize opens over the old place.
void ChallengeInteractible::LeaveZone(bool success) {
    challengeZone->OnEnd();
    const Ref<ChallengeRewardDialog> prize = HUDManager::Find()->challengeRewardDialog;
    if (success && prize) prize->Open(CurrentReward());
}

// The agent stays off through both fades, because the fighter is placed by hand meanwhile.
Routine ChallengeInteractible::Travel(bool towardChallenge, std::function<void()> onBlack) {
    const Ref<Object> place = towardChallenge ? challengeZone->startTransform : startObj;
    EnableFighterAgent(false);
    co_await FadeInRoutine(place);
    onBlack();
    co_await FadeOutRoutine(place, towardChallenge);
    EnableFighterAgent(true);
}

Routine ChallengeInteractible::FadeInRoutine(Ref<Object> place) {
    const Ref<HUDManager> hud = HUDManager::Find();
    co_await FadeThen(hud->fadeAnim, hud->fadeImage, [place] { JumpTo(place); });
}

Routine ChallengeInteractible::FadeOutRoutine(Ref<Object> place, bool towardChallenge) {
    const Ref<HUDManager> hud = HUDManager::Find();
    if (hud->fadeAnim) hud->fadeAnim->Play("FadeImage_FadeOut");
    while (hud->fadeImage && hud->fadeImage->Alpha() > 0) {
        PlaceFighterAt(place);
        // On the way in this waits for the introduction to end, unless the picture clears first.
        // On the way back `started` is already false, so one placement is enough and the loop ends
        // at once.
        if (challengeZone->started == towardChallenge) break;
        co_await NextFrame();
    }
}

}  // namespace Tavrisk
