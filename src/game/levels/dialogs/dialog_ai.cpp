/*
 * Plays one dialog in the HUD's shared box and reports its end. A tap sends the fighter over,
 * `UpdateClicker` starts the dialog on the way, and the box answers with an end or a cancellation.
 * An end is followed by a countdown in `OnFrame`, a cancellation finishes at once, and both pass
 * through `Finish`.
 */
#include "game/levels/dialogs/dialog_ai.h"

#include "game/levels/dialogs/text_dialog.h"
#include "game/levels/interaction/fighter_hold.h"

namespace Tavrisk {

const Register<DialogAI> types;

void DialogAI::Describe(Type<DialogAI>& type) {
    using T = DialogAI;
    type.Fields<&T::startObj, &T::dialogHandler, &T::onCompleted, &T::minDistance, &T::playOnce>()
        .Fields<&T::defaultTimeBeforeComplete, &T::playOnCreate, &T::blockPlayerOnStart>()
        .Fields<&T::resetPlayerStateOnFinish, &T::playSoundOnStart, &T::completed>()
        .SharedFields<&Shared::playingDialog>()
        .Operations<&T::PlayDialog, &T::SetComplete>();
}

void DialogAI::OnStart() {
    if (playOnCreate) PlayDialog();
}

Ref<Object> DialogAI::OnClicked() {
    if (playOnce && completed) return nullptr;
    // Each accepted tap allows one more start; the flag keeps `UpdateClicker` from restarting the
    // dialog while the fighter stays near.
    playedThisWalk = false;
    return startObj;
}

void DialogAI::UpdateClicker(Object& clicker) {
    if (Distance(Position(), clicker.Position()) <= minDistance) PlayForVisitor();
}

void DialogAI::PlayForVisitor() {
    if (playedThisWalk || (playOnce && completed)) return;
    playedThisWalk = true;
    // Set even when `blockPlayerOnStart` is off, so `Finish` also releases a fighter that walked
    // up without being held.
    fighterCaptured = true;
    PlayDialog();
}

void DialogAI::PlayDialog() {
    const Ref<TextDialog> box = TextDialog::Find();
    if (!box) return;
    // A repeatable dialog is made incomplete again so that `onCompleted` is raised for each
    // playing. With `playOnce`, a replay through this method leaves it silent.
    if (!playOnce) completed = false;
    // Drops subscriptions from an earlier playing, or one ending would be heard twice.
    StopListening();
    box->SetDialogs(dialogHandler);
    box->Open(playSoundOnStart);
    box->DialogEnded.Add(this, &DialogAI::OnDialogEnded);
    box->DialogCancelled.Add(this, &DialogAI::OnDialogCancelled);
    if (blockPlayerOnStart && FighterWalk()) {
        fighterCaptured = true;
        HoldFighter();
    }
    RemoveMarker();
}

void DialogAI::OnDialogEnded() {
    StopListening();
    dialogClosed = true;
    timeBeforeComplete = defaultTimeBeforeComplete;
}

void DialogAI::OnDialogCancelled() {
    StopListening();
    // Set before `Finish`, which then finds the dialog complete already and does not raise
    // `onCompleted`.
    completed = true;
    Finish();
}

void DialogAI::OnFrame() {
    if (!dialogClosed) return;
    // With 0.5 s to wait and frames of 0.2 s, the finish comes on the third; the default of -1
    // finishes on the first.
    timeBeforeComplete -= Clock::Delta();
    if (timeBeforeComplete <= 0) Finish();
}

void DialogAI::StopListening() {
    const Ref<TextDialog> box = TextDialog::Find();
    if (!box) return;
    box->DialogEnded.RemoveAll(this);
    box->DialogCancelled.RemoveAll(this);
}

void DialogAI::Finish() {
    dialogClosed = false;
    if (fighterCaptured && resetPlayerStateOnFinish) ReleaseFighter();
    if (!std::exchange(completed, true)) onCompleted();
}

}  // namespace Tavrisk
