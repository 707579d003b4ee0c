#pragma once

#include "game/levels/dialogs/dialog.h"
#include "game/levels/interaction/clickable_element.h"

namespace Tavrisk {

/// Speaks one dialog when it is tapped or told to, and holds the fighter meanwhile.
class DialogAI : public ClickableElement {
public:
    struct Shared {
        /// A dialog box is open.
        bool playingDialog = false;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }

    Ref<Object> startObj;
    DialogHandler dialogHandler;
    SceneEvent onCompleted;
    /// A fighter that walks up starts the dialog this near.
    float minDistance = 1;
    bool playOnce = true;
    /// Seconds from the closing of the box to the finish; 0 or less is the next frame.
    float defaultTimeBeforeComplete = -1;
    bool playOnCreate = false;
    bool blockPlayerOnStart = true;
    bool resetPlayerStateOnFinish = true;
    bool playSoundOnStart = true;
    bool completed = false;

    void PlayDialog();
    void SetComplete() { completed = true; }

    Ref<Object> OnClicked() override;
    /// The dialog starts on the way, once the fighter is within `minDistance`; the arrival itself starts nothing.
    void UpdateClicker(Object& clicker) override;

    static void Describe(Type<DialogAI>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    void PlayForVisitor();
    void OnDialogEnded();
    void OnDialogCancelled();
    void StopListening();
    void Finish();

    float timeBeforeComplete = -1;
    /// The box has closed, and the finish is to come.
    bool dialogClosed = false;
    bool fighterCaptured = false;
    bool playedThisWalk = false;
};

}  // namespace Tavrisk
