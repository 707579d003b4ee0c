#pragma once

#include "game/player/fighter_state.h"
#include "game/player_gear/input/slash_gesture_recognizer.h"

namespace Tavrisk {

/// The fighter holding a mechanism's handle: weapons away, off the navigation mesh, and working it by swipes.
class PuzzleState : public FighterState {
public:
    using Swipe = SlashGestureRecognizer::SLASH_TYPE;

    /// Played when a push starts.
    SoundId moveClip;
    /// Of the last accepted push.
    float lastTime = -1;
    Swipe currentDirection = Swipe::NONE;

    void OnSwipeDetected(Swipe type);

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    static void Describe(Type<PuzzleState>& type);

protected:
    static constexpr float kPushFade = 0.4f;

    void OnInit() override;

    /// The class's own flag, which is set while the fighter is in the state.
    virtual bool& MovingFlag() const = 0;
    virtual bool IsStateMoveAllowed() const { return true; }
    virtual void Push(Swipe type) = 0;
    virtual void StepPush() = 0;

    /// Records an accepted swipe, and shows and sounds the effort.
    void BeginEffort(Swipe type);
    void EndEffort();

private:
    void OnDestroy() override;
    void SetFree(bool free);
};

}  // namespace Tavrisk
