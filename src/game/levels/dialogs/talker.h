#pragma once

#include "engine/audio/audio_source.h"
#include "game/levels/dialogs/dialog.h"
#include "game/levels/interaction/clickable_element.h"

namespace Tavrisk {

/// A character that the fighter walks up to, and that goes through a list of dialogs, one for each visit.
class Talker : public ClickableElement {
public:
    Ref<Object> startObj;
    bool lookAtPlayer = false;
    float lookAtRotationSpeed = 5;
    /// Taps are refused once it is `completed`.
    bool playOnce = false;
    /// `curDialogHandlerId` never advances beyond it.
    int maxDialogHandlerId = 1000;
    /// What the fighter faces on arrival, with `forceLookAtOnReach`.
    Ref<Object> playerLookAtObj;
    bool forceLookAtOnReach = false;
    std::vector<DialogHandler> dialogHandlers;
    bool playDialogSound = true;
    SoundId dialogStartSound;
    /// Raised once, after the last dialog.
    SceneEvent onCompleted;
    SceneEvent onPlayerReached;
    bool resetPlayerStateOnFinish = true;
    int curDialogHandlerId = 0;
    bool completed = false;

    void StartDialog();
    void SetComplete() { completed = true; }
    void SetLookAtPlayer(bool look) { lookAtPlayer = look; }
    void SetMaxDialogId(int id) { maxDialogHandlerId = id; }
    /// There is no way back to the first dialog.
    void SetDialogId(int id);

    static void Describe(Type<Talker>& type);

protected:
    /// Arrivals farther off are walks cut short.
    static constexpr float kReach = 4;

    virtual void OnDialogEnded();

    int DialogCount() const { return static_cast<int>(dialogHandlers.size()); }
    bool HasDialog() const { return curDialogHandlerId >= 0 && curDialogHandlerId < DialogCount(); }
    /// Turns the fighter and raises `onPlayerReached`.
    void Greet();
    /// Completes the talker when the dialog just heard was its last; true when that has happened now.
    bool CompleteAfterLastDialog();
    void AdvanceDialog();

private:
    void OnFrame() override;
    void OnBoxClosed();

    bool rotating = false;
};

/// A character that talks when it is tapped.
class NPC_clickable : public Talker {
public:
    /// Seconds from the arrival to the dialog.
    float delayDialogTime = 0;
    bool destroyIndicatorOnReach = true;

    Ref<Object> OnClicked() override;
    void OnIndicatorClicked() override;
    void OnLocationReached() override;

    static void Describe(Type<NPC_clickable>& type);

private:
    bool WantsToTalk() const { return !(completed && playOnce) && !dialogHandlers.empty(); }
};

}  // namespace Tavrisk
