// The pilot at switches, capstans, elevators and push blocks.
#include <deque>
#include <set>

#include "engine/navigation/navigation.h"
#include "game/core/game_manager.h"
#include "game/levels/mechanisms/block.h"
#include "game/levels/mechanisms/elevator.h"
#include "game/levels/mechanisms/rotator_switch.h"
#include "game/player/puzzles/state_mc_block_move.h"
#include "game/player/puzzles/state_mc_rotator_move.h"
#include "playtest/autopilot/pilot.h"

namespace Tavrisk {
namespace {

constexpr float kAnswerSeconds = 3;
constexpr float kLongestMove = 12;
constexpr int kMostSwipes = 60;

/// Across the middle of the screen, clear of the controls.
void Swipe(Pilot& pilot, Vec2 direction) {
    constexpr Vec2 kMiddle{0.55f, 0.55f};
    constexpr float kHalfLength = 0.15f;
    // `direction` has length one: {0, 1} draws from (0.55, 0.4) up to (0.55, 0.7).
    pilot.touch.Swipe(kMiddle - direction * kHalfLength, kMiddle + direction * kHalfLength, 0.15f);
    pilot.Wait(0.15f);
}

/// Walks up to an element's spot, taps the element, and waits for what should come of it.
void Use(Pilot& pilot, const Component& element, const Object& spot, const std::function<bool()>& answered) {
    pilot.WalkTo(spot.Position(), 1.5f);
    pilot.Wait(0.3f);
    // The walk may already have brought the answer, and then the tap is left out.
    if (!answered()) pilot.touch.Tap(element.Self());
    (void)pilot.WaitUntil(answered, kAnswerSeconds);
}

void Strike(Pilot& pilot, Switch& post) {
    const auto struck = [&] { return post.activated; };
    pilot.Insist("a switch", struck, [&] { Use(pilot, post, *post.startObj, struck); });
}

/// After a timed switch it runs for the room's exit, and strikes again when the gate has shut before it.
void WorkSwitch(Pilot& pilot, Switch& post) {
    // A switch that never resets is done once struck; the run for the exit is only for timed ones.
    if (post.timerBeforeReset == Switch::kNeverResets) return Strike(pilot, post);
    const Vec3 exit = post.Self().Root().Find("Exit")->Position();
    const auto atExit = [&] { return Pilot::DistanceTo(exit) < 1.5f; };
    const auto through = [&] {
        // An open path counts only after the switch has reset. While it is still active the gate
        // may yet shut before the fighter.
        return atExit() || (!post.activated && Navigation::FindPath(Pilot::Position(), exit).complete);
    };
    pilot.Insist("a timed gate", through, [&] {
        Strike(pilot, post);
        // Ends when the timer runs out or the exit is within 1.5.
        while (post.activated && !atExit()) {
            pilot.SteerTowards(exit);
            pilot.Step();
        }
        pilot.Halt();
        // Leaves a moment after the reset before `through` looks up the path again.
        pilot.Wait(0.2f);
    });
}

void TakeHandle(Pilot& pilot, HandledMechanism& mechanism, const State& working) {
    // The fighter's state tells whether the handle is held. Both callers come here before each
    // swipe, so a handle that was dropped is taken again.
    const auto holding = [&] { return working.IsCurrent(); };
    pilot.Insist("a handle", holding, [&] { Use(pilot, mechanism, *mechanism.startObj, holding); });
}

void TurnCapstan(Pilot& pilot, RotatorSwitch& capstan) {
    const auto push = [&] {
        TakeHandle(pilot, capstan, *GameManager::LocalPlayer<State_MC_RotatorMove>());
        Swipe(pilot, {0, 1});
    };
    // Swiping stops when the target angle reaches the maximum, although the capstan may still be
    // turning towards it; the wait below covers the rest of the turn.
    pilot.Insist("a capstan", [&] { return capstan.targetAngleY >= capstan.maxAngle; }, push, kMostSwipes);
    if (!pilot.WaitUntil([&] { return capstan.completed; }, kLongestMove)) pilot.Stuck("the capstan does not finish");
}

/// The same button first calls the platform, if it is away, and then sends it off.
void RideElevator(Pilot& pilot, Elevator& lift) {
    // The button is the one on the floor where the platform starts, and the goal is the other
    // floor: with `startOnTop` it is the top switch and the height of the bottom.
    ElevatorSwitch& button = *(lift.startOnTop ? lift.switchTop : lift.switchBottom);
    const float farFloor = (lift.startOnTop ? lift.bottomTransform : lift.topTransform)->Position().y;
    // Judged by the fighter's height alone, so a platform that travels without the fighter does
    // not count.
    const auto arrived = [&] { return std::abs(Pilot::Position().y - farFloor) < 0.5f; };
    pilot.Insist("an elevator", arrived, [&] {
        // A moving platform is not tapped, only waited for. One try is thus one journey, and a
        // platform that had to be called takes two.
        if (!lift.isOn) Use(pilot, button, *button.GetStartObj(), [&] { return lift.isOn; });
        (void)pilot.WaitUntil([&] { return !lift.isOn; }, kLongestMove);
    });
}

/// The first swipe of the way to the end point or, while that is closed, to the nearest wired point not yet `tried`.
std::optional<Vec2> NextPush(const BlockPoint& from, const std::set<const BlockPoint*>& tried) {
    std::optional<Vec2> detour;
    std::set<const BlockPoint*> seen{&from};
    // A breadth-first search, so nearer points come out first. Each entry carries the swipe that
    // began its way; only the start has none.
    std::deque<std::pair<const BlockPoint*, std::optional<Vec2>>> open{{&from, std::nullopt}};
    for (; !open.empty(); open.pop_front()) {
        const auto [point, first] = open.front();
        if (point->blockType == BlockPoint::BlockTypeEnum::END) return first;
        // The first match is the nearest. The search goes on regardless, because a way to the end
        // point takes precedence over any detour.
        if (!detour && !tried.contains(point) && point->onReached.wired.Count() > 0) detour = first;
        const std::pair<Ref<BlockPoint>, Vec2> ways[] = {
            {point->top, {0, 1}}, {point->right, {1, 0}}, {point->left, {-1, 0}}, {point->bottom, {0, -1}}};
        for (const auto& [next, swipe] : ways) {
            // The first swipe is handed on unchanged: an end point reached by right and then up
            // still answers {1, 0}. Marking points as seen on entry keeps loops from running
            // forever.
            if (next && next->accessible && seen.insert(next.Pointer()).second)
                open.emplace_back(next.Pointer(), first.value_or(swipe));
        }
    }
    return detour;
}

void PushBlock(Pilot& pilot, BlockPoint& start) {
    const std::vector<Ref<Block>> blocks = FindAll<Block>();
    const auto found =
        std::ranges::find_if(blocks, [&](const Ref<Block>& block) { return block->startPoint == &start; });
    // The task is given every block point, and those where no block starts are passed over.
    if (found == blocks.end()) return;
    Block& block = **found;
    std::set<const BlockPoint*> tried;
    const auto push = [&] {
        State_MC_BlockMove& pushing = *GameManager::LocalPlayer<State_MC_BlockMove>();
        TakeHandle(pilot, block, pushing);
        // Remembered across pushes, so that a wired point the block has already rested on is not
        // chosen as a detour again.
        tried.insert(block.currentPoint.Pointer());
        // Searched afresh before each swipe, so a way that a wired point has just opened is used
        // at once.
        const std::optional<Vec2> swipe = NextPush(*block.currentPoint, tried);
        if (!swipe) pilot.Stuck("the block has no way to its goal");
        Swipe(pilot, *swipe);
        (void)pilot.WaitUntil([&] { return !pushing.nextPoint; }, kLongestMove);
    };
    const auto solved = [&] { return block.currentPoint->blockType == BlockPoint::BlockTypeEnum::END; };
    pilot.Insist("a push block", solved, push, kMostSwipes);
}

const RegisterTask<Switch> switches(WorkSwitch);
const RegisterTask<RotatorSwitch> capstans(TurnCapstan);
const RegisterTask<Elevator> elevators(RideElevator);
/// The elevator's own task works its buttons.
const RegisterTask<ElevatorSwitch> callButtons([](Pilot&, ElevatorSwitch&) {});
const RegisterTask<BlockPoint> blockPuzzles(PushBlock);

}  // namespace
}  // namespace Tavrisk
