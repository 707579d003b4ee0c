/*
 * Tests the sword from the finger's gesture to the damage: which strokes play and in what order,
 * whom they reach, what they cost and how they move the fighter. Press asks the slash state for a
 * stroke directly, Draw hands it a recognised direction through the recogniser, and TouchDriver
 * moves a real finger. Results are read from the names gathered in played, from the recorded hits
 * or from the fighter's place, after waits long enough for queued strokes to finish.
 */
#include "game/player_gear/weapons/sword.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "fighter_fixture.h"
#include "game/core/data_manager.h"
#include "game/player/sword/state_mc_slash.h"
#include "game/player_gear/input/slash_gesture_recognizer.h"

namespace Tavrisk {
namespace {

using Direction = SlashGestureRecognizer::SLASH_TYPE;
using Names = std::vector<std::string>;

class SwordTest : public FighterFixture {
protected:
    // The second argument is the charge level, 0 here; the charged tests below pass 2.
    void Press() { The<State_MC_Slash>().ForceSlash("", 0, false); }
    // Skips the finger and gives the recogniser's result at once, so several strokes can be asked
    // for within one frame.
    void Draw(Direction direction) { The<SlashGestureRecognizer>().Updated(direction); }
    void RecordStrokes() {
        The<State_MC_Slash>().OnSlash.Add(nullptr, [this](const std::string& name) { played.push_back(name); });
    }

    Names played;
};

// The finger climbs by 0.03 and 0.04 in turn for each 0.02 sideways, so its angle swings between
// about 56 and 63 degrees. Each drawing must count as exactly one stroke, whether the finger
// rested 0.02 or 0.5 seconds first.
TEST_F(SwordTest, AWaveringDiagonalIsAStrokeAlsoAfterTheFingerRestedToAim) {
    OpenYard(2);
    int strokes = 0;
    The<State_MC_Slash>().OnSlash.Add(nullptr, [&](const std::string&) { ++strokes; });
    TouchDriver touch(*engine);
    const auto draw = [&](float rest) {
        Vec2 point{0.4f, 0.3f};
        const int finger = touch.Press(point);
        Wait(rest);
        for (int frame = 0; frame < 10; ++frame) {
            point += Vec2{0.02f, frame % 2 == 0 ? 0.03f : 0.04f};
            touch.Move(finger, point);
            Step();
        }
        touch.Release(finger);
        Wait(1);
    };
    draw(0.02f);
    EXPECT_EQ(strokes, 1);
    draw(0.5f);
    EXPECT_EQ(strokes, 2);
}

// The places lie on different sides at distances from 1 to 4.4. Comparing the whole list of names
// proves the order and also that no stroke hit twice. Four strokes complete the cycle, so each
// place starts again with DiagonalRight.
TEST_F(SwordTest, EachStrokeOfTheButtonsCycleHurtsAnEnemyOnceFromAnyDistanceInReach) {
    OpenYard();
    for (const Vec3& place : {Vec3{0, 0, 1}, Vec3{1.4f, 0, 0}, Vec3{0, 0, -2.35f}, Vec3{-2, 0, 2}, Vec3{0, 0, 4.4f}}) {
        SCOPED_TRACE(ToJson(place));
        const Ref<Health> post = Post(place);
        Names struck;
        for (int stroke = 0; stroke < 4; ++stroke) {
            // Puts the fighter back, so each stroke starts at the listed distance even if the one
            // before carried it along.
            player->Self().SetPosition(kZero);
            Press();
            Wait(0.6f);
        }
        // Takes the hits out and leaves the list empty for the next place.
        for (const Hit& hit : std::exchange(hits, {})) struck.push_back(hit.info);
        EXPECT_EQ(struck, (Names{"DiagonalRight", "DiagonalLeft", "Vertical", "VerticalUp"}));
        post->Self().Destroy();
        player->Self().SetPosition(kZero);
        Step();
    }
}

// At 4.7 the post is just beyond the 4.4 that is still hit above. The unchanged forward shows that
// the fighter did not even turn.
TEST_F(SwordTest, AnEnemyOutOfReachIsNeitherFacedNorHurt) {
    OpenYard();
    Post({4.7f, 0, 0});
    Press();
    Wait(0.6f);
    EXPECT_TRUE(hits.empty());
    EXPECT_TRUE(Near(player->Forward(), kForward));
}

// Of six strokes drawn at once the first plays, four wait and the sixth, an upward one, is lost.
// The early check, 0.05 seconds before the first clip ends, shows that the others do wait.
TEST_F(SwordTest, FourStrokesWaitTheirTurnAndTheRestAreDropped) {
    OpenYard(1);
    RecordStrokes();
    for (int stroke = 0; stroke < 6; ++stroke) Draw(stroke % 2 ? Direction::UP : Direction::LEFT);
    Wait(The<State_MC_Slash>().slashAnimDuration - 0.05f);
    EXPECT_EQ(played.size(), 1);
    Wait(4);
    EXPECT_EQ(played, (Names{"DiagonalLeft", "VerticalUp", "DiagonalLeft", "VerticalUp", "DiagonalLeft"}));
}

// Level 2 gives three strokes, and the multiplied damage holds for each of them, not just for the
// first.
TEST_F(SwordTest, AChargedReleasePlaysOneStrokeMoreThanItsLevelAtMultipliedDamage) {
    OpenYard();
    Post({0, 0, 2});
    The<State_MC_Slash>().ForceSlash("", 2, false);
    Wait(3);
    ASSERT_EQ(hits.size(), 3);
    for (const Hit& hit : hits) EXPECT_EQ(hit.amount, 9);
}

TEST_F(SwordTest, AChargedLungeWithTheAgentOffStopsAtTheFloorsEdge) {
    OpenYard();
    player->Self().SetPosition({0, 0, 13.5f});
    // With the agent off, the navigation mesh no longer holds the fighter back, so the lunge has
    // to stop by itself. The height check catches a fall that the z limit alone would miss.
    The<NavAgent>().SetEnabled(false);
    Step();
    The<State_MC_Slash>().ForceSlash("", 2, false);
    Wait(3);
    EXPECT_LT(player->Position().z, 15.2f);
    EXPECT_GT(player->Position().y, -0.1f);
}

TEST_F(SwordTest, AStrokeAtAFlyerLeavesTheFighterFreeToWalkAway) {
    OpenYard();
    const Ref<Health> flyer = Post({0, 0, 3});
    // Gravity and the agent go off before the post is lifted, since either could bring it back to
    // the floor. The assertion below makes sure that it really hovers.
    flyer->Get<Body>()->useGravity = false;
    flyer->Get<NavAgent>()->SetEnabled(false);
    flyer->Self().SetPosition({0, 2.5f, 3});
    Step();
    ASSERT_GT(flyer->Position().y, 2);
    Press();
    Wait(0.7f);
    TouchDriver touch(*engine);
    ASSERT_TRUE(touch.Steer({0, -1}));
    Wait(1.5f);
    touch.ReleaseStick();
    EXPECT_GT(flyer->Position().y, 2);
    EXPECT_LT(player->Position().z, -3);
}

// The first two rows draw the same strokes and differ in the dash points: with 1 the second stroke
// becomes Slash360 and leaves 0, with 0 it stays a plain DiagonalRight. The third row shows that
// other strokes do not trigger the selected combo and cost nothing.
TEST_F(SwordTest, ASequenceBecomesItsComboOnlyWhenSelectedAndPaidFor) {
    struct Case {
        IdList selected;
        int dashPoints;
        std::vector<Direction> drawn;
        std::string last;
    };
    const Case cases[] = {
        {{"Slash360"}, 1, {Direction::RIGHT, Direction::RIGHT}, "Slash360"},
        {{"Slash360"}, 0, {Direction::RIGHT, Direction::RIGHT}, "DiagonalRight"},
        {{"Combo"}, 1, {Direction::DOWN, Direction::DOWN}, "Vertical"},
        {{"Combo"}, 1, {Direction::RIGHT, Direction::RIGHT, Direction::LEFT, Direction::UP}, "Combo"},
    };
    OpenYard(1);
    RecordStrokes();
    // Stops the dash points from refilling, so the count afterwards shows just what the combo
    // cost.
    player->dashRecoverSpeed = 0;
    for (const Case& row : cases) {
        DataManager::CurrentCharacter().selectedComboIds = row.selected;
        player->currentDashCount = row.dashPoints;
        played.clear();
        for (const Direction direction : row.drawn) Draw(direction);
        // Strokes wait their turn, so the last name is known once as many have played as were
        // drawn.
        ASSERT_TRUE(WaitUntil([&] { return played.size() == row.drawn.size(); }));
        EXPECT_EQ(played.back(), row.last);
        const bool isCombo = row.last == row.selected.front();
        EXPECT_EQ(player->currentDashCount, row.dashPoints - (isCombo ? 1 : 0));
        Wait(3);
    }
}

// The right post is about 2.12 away and the left one 2.32, so the sweep goes right. No time passes
// between the press and the checks: on the run the hit falls at once, and the fighter stays in its
// moving state.
TEST_F(SwordTest, AStrokeOnTheRunSweepsTheSideOfTheNearestEnemyWithoutStopping) {
    OpenYard();
    const Ref<Health> right = Post({2.1f, 0, 0.3f});
    Post({-2.3f, 0, 0.3f});
    TouchDriver touch(*engine);
    touch.Steer({0, 1});
    Step(3);
    Press();
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(hits[0].sourceId, 10000);
    EXPECT_GT(right->unvulnerabilityTimer, 0);
    EXPECT_TRUE(The<Animator>().IsIn("Slash_R_w_blend", 1));
    EXPECT_EQ(CurrentState(), "State_MC_Move");
}

// The hit box is sampled on each of 40 frames because it may be on for just part of the stroke.
// That the owner's box was seen on proves that the stroke took place, which gives the copy's
// silence its meaning.
TEST_F(SwordTest, OnlyTheOwnersCopyOfAStrokingSwordCanTouch) {
    OpenYardForTwo();
    const int id = player->netId;
    const auto hitBoxOn = [&](int peer) {
        const bool on = CopyOn<PlayerInventory>(peer, id)->sword->Get<BoxCollider>()->IsEnabled();
        // Returns to the owner after each look, so the next step runs from the same peer.
        On(0);
        return on;
    };
    bool ownerTouched = false;
    bool copyTouched = false;
    Press();
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        ownerTouched = ownerTouched || hitBoxOn(0);
        copyTouched = copyTouched || hitBoxOn(1);
    }
    EXPECT_TRUE(ownerTouched);
    EXPECT_FALSE(copyTouched);
}

}  // namespace
}  // namespace Tavrisk
