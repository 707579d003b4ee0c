#include "game/player/puzzles/state_mc_block_move.h"

#include "engine/animation/animator.h"
#include "game/levels/mechanisms/block.h"
#include "game/levels/mechanisms/mechanism_parts.h"

namespace Tavrisk {
namespace {

const Register<State_MC_BlockMove> types;

/// What a swipe means to the block.
struct PushWay {
    PuzzleState::Swipe swipe;
    Ref<BlockPoint> BlockPoint::* neighbour;
    Vec3 heading;
    const char* clip;
};

const std::array<PushWay, 4> kWays{{
    {PuzzleState::Swipe::RIGHT, &BlockPoint::right, kRight, "block_walk_right"},
    {PuzzleState::Swipe::LEFT, &BlockPoint::left, -kRight, "block_walk_left"},
    {PuzzleState::Swipe::DOWN, &BlockPoint::bottom, -kForward, "block_walk_back"},
    {PuzzleState::Swipe::UP, &BlockPoint::top, kForward, "block_walk_front"},
}};

}  // namespace

void State_MC_BlockMove::Describe(Type<State_MC_BlockMove>& type) {
    using T = State_MC_BlockMove;
    type.Base<PuzzleState>().Fields<&T::speed, &T::nextPoint>().SharedFields<&Shared::movingBlock>();
}

bool State_MC_BlockMove::HasBlock() const { return block && block->root && block->currentPoint; }

void State_MC_BlockMove::Push(Swipe type) {
    if (!HasBlock()) return;
    if (type != Swipe::NONE) Aim(type);
    if (nextPoint && nextPoint->accessible) StartJourney(type);
}

void State_MC_BlockMove::Aim(Swipe type) {
    const PushWay& way = *std::ranges::find(kWays, type, &PushWay::swipe);
    const Ref<BlockPoint> neighbour = (*block->currentPoint).*way.neighbour;
    const bool onAxis = way.heading.x != 0 ? IsHorizontalDirection() : IsVerticalDirection();
    if (neighbour && (!nextPoint || onAxis)) {
        if (neighbour->accessible) nextPoint = neighbour;
        animator->CrossFade(way.clip, kPushFade);
        const Vec3 behind = block->root->Position() - way.heading * block->fxPosFactor;
        if (block->dustFXInstance) block->dustFXInstance->SetPosition(behind);
    }
    if (!nextPoint) animator->CrossFade(fmt::format("{}_try", way.clip), kPushFade);
}

// A swipe across a running push changes no target, yet its direction is recorded: a second one turns the corner.
void State_MC_BlockMove::StartJourney(Swipe type) {
    const Vec3 from = block->root->Position();
    if (const Ref<Object> dust = block->dustFXInstance) dust->SetForward(dust->Position() - from);
    BeginEffort(type);
    block->currentPoint = nextPoint;
    journeyLength = Distance(from, nextPoint->Position());
    SetEmitting(block->dustFXParticleSystem, true);
}

void State_MC_BlockMove::StepPush() {
    if (!nextPoint || !HasBlock()) return;
    const Vec3 from = block->root->Position();
    const float step = speed * Clock::Delta();
    if (Distance(from, nextPoint->Position()) > step) return PlaceBlock(MoveTowards(from, nextPoint->Position(), step));
    EndEffort();
    Arrive();
}

// The journey is cleared first, since the point's event may well end this state.
void State_MC_BlockMove::Arrive() {
    const Ref<BlockPoint> reached = std::exchange(nextPoint, nullptr);
    journeyLength = 0;
    if (!reached || !HasBlock()) return;
    SetEmitting(block->dustFXParticleSystem, false);
    PlaceBlock(reached->Position());
    block->currentPoint = reached;
    reached->OnReached();
}

void State_MC_BlockMove::PlaceBlock(Vec3 position) {
    block->root->SetPosition(position);
    if (block->startObj) Self().SetPosition(block->startObj->Position());
}

// A block that is let go between two points would be stranded there, so it jumps to the one it was going to.
void State_MC_BlockMove::OnExit() {
    if (nextPoint && HasBlock()) {
        SetEmitting(block->dustFXParticleSystem, false);
        PlaceBlock(nextPoint->Position());
        // The point's event may switch states, which must not happen inside this switch.
        nextPoint->CallAfter<&BlockPoint::OnReached>(0);
    }
    nextPoint = nullptr;
    journeyLength = 0;
    PuzzleState::OnExit();
    if (block && block->startPoint) block->startPoint->OnExit();
}

}  // namespace Tavrisk
