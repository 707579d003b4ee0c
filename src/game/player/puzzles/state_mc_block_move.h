#pragma once

#include "game/player/puzzles/puzzle_state.h"

namespace Tavrisk {

class Block;
class BlockPoint;

/// The fighter pushing a puzzle block, a point for each swipe.
class State_MC_BlockMove : public PuzzleState {
public:
    struct Shared {
        bool movingBlock = false;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }

    float speed = 1;
    Ref<Block> block;
    /// Where the block is going; absent while it stands.
    Ref<BlockPoint> nextPoint;
    float journeyLength = 0;

    bool IsVerticalDirection() const { return currentDirection == Swipe::DOWN || currentDirection == Swipe::UP; }
    bool IsHorizontalDirection() const { return currentDirection == Swipe::RIGHT || currentDirection == Swipe::LEFT; }

    void OnExit() override;

    static void Describe(Type<State_MC_BlockMove>& type);

private:
    bool& MovingFlag() const override { return Statics().movingBlock; }
    bool IsStateMoveAllowed() const override { return !nextPoint; }
    void Push(Swipe type) override;
    void StepPush() override;

    bool HasBlock() const;
    void Aim(Swipe type);
    void StartJourney(Swipe type);
    void Arrive();
    void PlaceBlock(Vec3 position);
};

}  // namespace Tavrisk
