/*
 * Drives the fighter by taps and swipes through two handles that he holds on to: a block pushed
 * along tracks and a capstan turned step by step. Each test enters a room, walks the fighter to
 * the handle and waits for the matching state, since swipes act on the handle only from there. The
 * tests then cut the action short with a hit, a battle or a walk, and check the handle, the
 * fighter's state and whether a path to the exit exists.
 */
#include "game/levels/battles/battle_manager.h"
#include "game/levels/interaction/indicator.h"
#include "game/levels/mechanisms/block.h"
#include "game/levels/mechanisms/rotator_switch.h"
#include "game/mechanisms/mechanism_fixture.h"
#include "game/player/puzzles/state_mc_block_move.h"

namespace Tavrisk {
namespace {

// Swipe moves 0.15 to either side of (0.55, 0.55) along the direction, so up runs from (0.55,
// 0.40) to (0.55, 0.70).
constexpr Vec2 kSwipeUp{0, 1};
constexpr Vec2 kSwipeDown{0, -1};
constexpr Vec2 kSwipeRight{1, 0};
constexpr Vec2 kSwipeLeft{-1, 0};

class PushBlockTest : public MechanismFixture {
protected:
    void EnterAndGrab(int layout, int controlMode = 0) {
        // Doubled braces come out as single ones: layout 1 gives {"layout": 1}.
        Enter("push_block", fmt::format(R"({{"layout": {}}})", layout), controlMode);
        block = FindFirst<Block>();
        Grab();
    }
    // The tap only starts a walk, hence the wait of up to 3 seconds. A failed ASSERT leaves just
    // this helper, and the test itself runs on.
    void Grab() {
        TapFrom(block->Position() - kForward * 2.2f, block->Self());
        ASSERT_TRUE(WaitUntil([&] { return CurrentState() == "State_MC_BlockMove"; }, 3));
    }
    // The wait lets the push end before the next one. Tests that want to catch the block in
    // mid-push call Swipe alone.
    void Push(Vec2 direction) {
        Swipe(direction);
        Wait(0.8f);
    }
    bool BlockIsAt(const char* point) const {
        return Near(block->Position(), room->Find("Tracks")->Find(point)->Position());
    }

    Ref<Block> block;
};

TEST_F(PushBlockTest, AHitInMidPushLeavesTheBlockOnItsTrackAndThePuzzleSolvable) {
    EnterAndGrab(1);
    Swipe(kSwipeUp);
    EXPECT_FALSE(player->stateMachine->Find("State_MC_Move")->IsAllowed());
    Hurt();
    Step(2);
    EXPECT_TRUE(BlockIsAt("A"));
    EXPECT_FALSE(State_MC_BlockMove::Statics().movingBlock);
    EXPECT_EQ(player->inventory->sword->LocalScale(), kOne);

    // A second grab has to work after the hit. Right, right and up then lead to the goal, with
    // another hit during the last push.
    Grab();
    Push(kSwipeRight);
    Push(kSwipeRight);
    Swipe(kSwipeUp);
    Hurt();
    EXPECT_TRUE(WaitUntil([&] { return WayIsOpen(); }, 3)) << "the goal counts, though the last push was cut short";
    EXPECT_FALSE(block->OnClicked());
}

TEST_F(PushBlockTest, ASwipeAlongAPushExtendsOrReversesItAndOneAcrossDoesNot) {
    EnterAndGrab(3, /*controlMode=*/2);
    Push(kSwipeUp);
    // The second swipe comes while the first push is still under way, and the long wait covers a
    // push that was extended.
    const auto interrupt = [&](Vec2 first, Vec2 second) {
        Swipe(first);
        Wait(0.15f);
        Swipe(second);
        Wait(1.5f);
    };
    interrupt(kSwipeLeft, kSwipeRight);
    EXPECT_TRUE(BlockIsAt("A"));
    interrupt(kSwipeLeft, kSwipeLeft);
    EXPECT_TRUE(BlockIsAt("C"));
    Push(kSwipeRight);
    // The down swipe lies across the push to the right, so it must not divert the block on its way
    // to A.
    interrupt(kSwipeRight, kSwipeDown);
    EXPECT_TRUE(BlockIsAt("A"));

    Swipe(kSwipeRight);
    EXPECT_TRUE(WaitUntil([&] { return The<Animator>().IsIn("block_walk_right_try"); }, 0.5f));
    EXPECT_TRUE(BlockIsAt("A")) << "spikes close that track";
}

TEST_F(PushBlockTest, AWalkCutShortGrabsNothingAndABattleEndsAGrab) {
    EnterAndGrab(1);
    BattleManager::Statics().battleInProgress = true;
    Step();
    EXPECT_EQ(CurrentState(), "State_MC_Idle");
    EXPECT_FALSE(block->OnClicked());

    // The arrival is reported by hand, with the fighter 1.6 to the right of the block's start
    // object and the battle still on, so no grab may follow.
    The<NavAgent>().Warp(block->startObj->Position() + kRight * 1.6f);
    block->OnLocationReached();
    EXPECT_EQ(CurrentState(), "State_MC_Idle");
}

using RotatorTest = MechanismFixture;

TEST_F(RotatorTest, TheNinthSwipeOpensTheDoorEvenAfterWalkingAway) {
    Enter("rotator_gate");
    const Ref<RotatorSwitch> capstan = room->GetBelow<RotatorSwitch>();
    const Ref<Object> marker = capstan->Get<Indicator>()->indicatorObj;
    // Mounts the capstan, swipes down once, then swipes up the given number of times. It returns
    // when the wheel rests, so that the angle can be read.
    const auto mountAndTurn = [&](int swipes) {
        TapFrom(capstan->Position() - kForward * 3.0f, *marker);
        ASSERT_TRUE(WaitUntil([&] { return CurrentState() == "State_MC_RotatorMove"; }, 3));
        EXPECT_FALSE(marker->IsActive());
        Swipe(kSwipeDown);
        for (int i = 0; i < swipes; ++i) {
            Wait(0.15f);
            Swipe(kSwipeUp);
        }
        ASSERT_TRUE(WaitUntil([&] { return !capstan->rotating; }));
    };
    mountAndTurn(8);
    // Eight swipes make 240, which is 30 each, and the down swipe adds nothing. The ninth may come
    // after a second mounting because the angle is kept.
    EXPECT_EQ(capstan->targetAngleY, 240);
    EXPECT_FALSE(capstan->completed);
    TouchDriver(*engine).Stick({0, -1}, 0.3f);
    mountAndTurn(1);
    EXPECT_EQ(CurrentState(), "State_MC_Idle");
    EXPECT_FALSE(marker->IsActive());
    EXPECT_TRUE(WaitUntil([&] { return WayIsOpen(); }, 3));
}

TEST_F(RotatorTest, ItCompletesFromAnyYaw) {
    // At yaw 350 a turn of 30 passes the full circle and ends at 20, so the progress cannot be
    // read from the plain yaw.
    for (const int yaw : {0, 100, 200, 350}) {
        const auto wheel = R"({{"rotation": [0, {}, 0], "RotatorSwitch": {{"rotatingObject": ".", "maxAngle": 30}}}})";
        // The pattern is a variable, so fmt cannot check it while compiling and needs runtime() to
        // accept it.
        const Ref<RotatorSwitch> rotator = Spawn(fmt::format(fmt::runtime(wheel), yaw))->Get<RotatorSwitch>();
        Step();
        rotator->Rotate();
        EXPECT_TRUE(WaitUntil([&] { return rotator->completed; })) << yaw;
    }
}

}  // namespace
}  // namespace Tavrisk
