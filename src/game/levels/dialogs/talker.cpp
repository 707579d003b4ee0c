/*
 * Runs a character's list of dialogs, one per visit. An arrival greets the fighter, holds it and,
 * after a delay, starts the current dialog in the shared box; the box's end completes the talker
 * if that was the last, releases the fighter and moves on to the next dialog. `Talker` keeps the
 * list and the turning, while `NPC_clickable` decides when a visit counts.
 */
#include "game/levels/dialogs/talker.h"

#include "engine/animation/animator.h"
#include "game/core/game_manager.h"
#include "game/core/own_sound.h"
#include "game/core/utils.h"
#include "game/levels/dialogs/text_dialog.h"
#include "game/levels/interaction/fighter_hold.h"
#include "game/levels/interaction/indicator.h"

namespace Tavrisk {
namespace {

const Register<NPC_clickable> types;

/// Degrees within which a talker counts as facing the fighter.
constexpr float kFacing = 1;

}  // namespace

void Talker::Describe(Type<Talker>& type) {
    using T = Talker;
    type.Fields<&T::startObj, &T::lookAtPlayer, &T::lookAtRotationSpeed, &T::playOnce, &T::maxDialogHandlerId>()
        .Fields<&T::playerLookAtObj, &T::forceLookAtOnReach, &T::dialogHandlers, &T::playDialogSound>()
        .Fields<&T::dialogStartSound, &T::onCompleted, &T::onPlayerReached, &T::resetPlayerStateOnFinish>()
        .Fields<&T::curDialogHandlerId, &T::completed>()
        .Operations<&T::StartDialog, &T::SetComplete, &T::SetLookAtPlayer, &T::SetMaxDialogId, &T::SetDialogId>();
}

void Talker::OnFrame() {
    const Ref<Object> fighter = lookAtPlayer ? GameManager::LocalPlayerObject() : nullptr;
    if (!fighter) return;
    const Vec3 direction = Flat(fighter->Position() - Position());
    // Each frame covers a share of the angle that is left: at speed 5 and a frame of 0.02 s, a
    // tenth. The turn therefore slows towards its end, and `kFacing` decides when it is over.
    Self().SetRotation(Slerp(Rotation(), LookAlong(direction, Rotation()), lookAtRotationSpeed * Clock::Delta()));
    const bool turning = Angle(Forward(), direction) > kFacing;
    // The animator is triggered only when turning starts or stops, not on every frame.
    if (std::exchange(rotating, turning) == turning) return;
    if (const Ref<Animator> animator = Get<Animator>()) animator->SetTrigger(turning ? "Rotate" : "Idle");
}

void Talker::SetDialogId(int id) {
    // With three dialogs, 1 and 2 are accepted and other ids are ignored. `maxDialogHandlerId` is
    // not consulted, so this can go past it.
    if (id > 0 && id < DialogCount()) curDialogHandlerId = id;
}

void Talker::Greet() {
    const Ref<Object> fighter = GameManager::LocalPlayerObject();
    if (fighter && forceLookAtOnReach && playerLookAtObj)
        fighter->SetForward(Flat(playerLookAtObj->Position() - fighter->Position()));
    onPlayerReached();
}

void Talker::StartDialog() {
    const Ref<TextDialog> box = TextDialog::Find();
    if (!box || !HasDialog()) return;
    box->SetDialogs(dialogHandlers[curDialogHandlerId]);
    box->Open(playDialogSound);
    // Clearing first keeps a single subscription when the dialog is started again before it ended.
    box->DialogEnded.RemoveAll(this);
    box->DialogEnded.Add(this, &Talker::OnBoxClosed);
}

void Talker::OnBoxClosed() {
    // The box is shared, so a talker that went on listening would take the end of another's dialog
    // for its own. Doing it here spares overrides of `OnDialogEnded` the task.
    if (const Ref<TextDialog> box = TextDialog::Find()) box->DialogEnded.RemoveAll(this);
    OnDialogEnded();
}

void Talker::OnDialogEnded() {
    // Must come before `AdvanceDialog`. With three dialogs, closing the second has id 1, and 1 + 1
    // is not 3; had the id already advanced to 2, the talker would complete with its last dialog
    // unheard.
    CompleteAfterLastDialog();
    if (resetPlayerStateOnFinish) ReleaseFighter();
    AdvanceDialog();
}

bool Talker::CompleteAfterLastDialog() {
    if (completed || curDialogHandlerId + 1 != DialogCount()) return false;
    onCompleted();
    completed = true;
    return true;
}

void Talker::AdvanceDialog() {
    // Stops at the lower of the two limits, and that dialog repeats on later visits. Three dialogs
    // with a maximum of 1 stay at id 1, so the last is not reached this way.
    if (curDialogHandlerId < std::min(DialogCount() - 1, maxDialogHandlerId)) ++curDialogHandlerId;
}

void NPC_clickable::Describe(Type<NPC_clickable>& type) {
    using T = NPC_clickable;
    type.Base<Talker>().Fields<&T::delayDialogTime, &T::destroyIndicatorOnReach>();
}

Ref<Object> NPC_clickable::OnClicked() { return WantsToTalk() ? AwaitArrivalAt(startObj) : nullptr; }

void NPC_clickable::OnIndicatorClicked() {
    if (WantsToTalk()) SendFighterTo(startObj);
}

void NPC_clickable::OnLocationReached() {
    // `WantsToTalk` only knows that the list is not empty; the current id is checked here.
    if (!AcceptArrival(Position(), kReach) || !HasDialog()) return;
    Greet();
    PlayBeside(*this, dialogStartSound);
    StartRoutine(Utils::ExecuteAfterTime(delayDialogTime, [this] { StartDialog(); }));
    // The fighter is held from the arrival on, so through `delayDialogTime` too, and
    // `OnDialogEnded` releases it.
    HoldFighter();
    const Ref<Indicator> indicator = Get<Indicator>();
    if (destroyIndicatorOnReach && indicator && indicator->IsEnabled()) indicator->Destroy();
}

}  // namespace Tavrisk
