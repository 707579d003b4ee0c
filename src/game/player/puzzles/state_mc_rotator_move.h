#pragma once

#include "game/player/puzzles/puzzle_state.h"

namespace Tavrisk {

class RotatorSwitch;

/// The fighter turning a rotating switch, a step for each upward swipe.
class State_MC_RotatorMove : public PuzzleState {
public:
    struct Shared {
        bool movingBlock = false;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }

    Ref<RotatorSwitch> rotatorSwitch;
    /// The turning clip runs.
    bool isWalking = false;

    void OnExit() override;

    static void Describe(Type<State_MC_RotatorMove>& type);

private:
    bool& MovingFlag() const override { return Statics().movingBlock; }
    void Push(Swipe type) override;
    void StepPush() override;
};

}  // namespace Tavrisk
