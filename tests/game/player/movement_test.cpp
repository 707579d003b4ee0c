/*
 * Moves the fighter by script, tap, joystick, dash and link, and checks where it ends up and what
 * it tells others on the way. Most tests start a movement, wait for State_MC_Idle and compare
 * positions. The control mode given to OpenYard matters: 2 stands for taps, and the default is
 * used with the joystick. A Signpost records what a walk reports to the element it was sent to,
 * and the later tests add a fox, a room with links and a second peer.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "fighter_fixture.h"
#include "game/core/utils.h"
#include "game/levels/interaction/clickable_element.h"
#include "game/meta/customization_manager.h"
#include "game/meta/perks/perk.h"
#include "game/player/fox/fox_states.h"
#include "game/player/movement/state_mc_climb.h"
#include "game/player/movement/state_mc_dash.h"
#include "game/player/movement/state_mc_move.h"
#include "game/player/sword/state_mc_slash.h"
#include "game/player/touch_ray.h"
#include "game/player_gear/input/gesture_manager.h"

namespace Tavrisk {
namespace {

/// Counts the walks that reach it.
class Signpost : public ClickableElement {
public:
    // Hands back the signpost itself as the goal, so that the walk ends in OnLocationReached.
    Ref<Object> OnClicked() override { return AwaitArrivalAt(Self()); }
    void OnLocationReached() override { ++arrivals; }
    void UpdateClicker(Object& /*clicker*/) override { ++updates; }

    int arrivals = 0;
    int updates = 0;
};
// Makes the type known by name before the tests run, so that the template in PlaceSignpost can
// create a "Signpost".
const Register<Signpost> types;

class MovementTest : public FighterFixture {
protected:
    Ref<Signpost> PlaceSignpost() {
        return Spawn(R"({"layer": "Interactible", "SphereCollider": {"isTrigger": true, "radius": 1}, "Signpost": {}})",
                     {4, 0, 3})
            ->Get<Signpost>();
    }
    [[nodiscard]] bool ComesToRest() {
        return WaitUntil([&] { return CurrentState() == "State_MC_Idle"; });
    }
};

TEST_F(MovementTest, AnElementTappedDuringAWalkStillHearsOfTheArrival) {
    OpenYard(2);
    const Ref<Signpost> sign = PlaceSignpost();
    The<State_MC_Move>().GoTo(Vec3{0, 0, 12});
    Step(5);
    // The tap lands while a walk to z 12 is under way. It must replace the goal and still tie the
    // new walk to the signpost.
    The<State_MC_Move>().ProcessTouchedLocation(Vec2(Camera::Main()->WorldToScreen(sign->Position())));
    ASSERT_TRUE(ComesToRest());
    EXPECT_EQ(sign->arrivals, 1);
    EXPECT_LT(Distance(player->Position(), sign->Position()), 0.4f);
}

TEST_F(MovementTest, AnInterruptedWalkKeepsItsElementUntilTheNextArrival) {
    OpenYard(2);
    const Ref<Signpost> sign = PlaceSignpost();
    State_MC_Move& walk = The<State_MC_Move>();
    walk.ForceClick(sign->Self());
    Step(3);
    player->TakeDamage({.amount = 1, .type = DamageType::SWORD});
    Step();
    ASSERT_NE(CurrentState(), "State_MC_Move");
    // The hit ends the walk but not its tie to the element, so the next walk, wherever it leads,
    // goes on updating the signpost.
    EXPECT_EQ(walk.clickableElement, sign);

    ASSERT_TRUE(ComesToRest());
    const int before = sign->updates;
    walk.GoTo(Vec3{-3, 0, 0});
    Step(5);
    EXPECT_GT(sign->updates, before) << "a later walk still tells the element";
    ASSERT_TRUE(ComesToRest());
    // The second walk ended at x -3, not at the signpost, so the element is let go without being
    // told of an arrival.
    EXPECT_EQ(sign->arrivals, 0);
    EXPECT_FALSE(walk.clickableElement);
}

TEST_F(MovementTest, ATapOnTheRunIsReadThroughTheCameraAsItStandsWhenTheTapIsRecognised) {
    OpenYard(2);
    The<State_MC_Move>().GoTo(Vec3{0, 0, 14});
    Wait(1);
    const Vec3 spot = player->Position() + Vec3{3, 0, 1};
    std::optional<Vec3> read;
    const Ref<GestureManager> gestures = player->Get<GestureManager>();
    // The listener casts the same tap at the moment it is recognised, which gives the point the
    // fighter should walk to.
    gestures->OnTapDetected.Add(gestures.Pointer(), [&](const GestureRecognizer&, const Touches& touches) {
        const std::optional<RayHit> hit = CastTouchRay(Utils::FirstTouch(touches).position, {"Floor"});
        if (hit) read = hit->point;
    });
    // Tap takes fractions of the screen, so the pixel position is divided by the screen's size.
    TouchDriver(*engine).Tap(Vec2(Camera::Main()->WorldToScreen(spot)) / engine->device.screenSize);
    ASSERT_TRUE(ComesToRest());
    ASSERT_TRUE(read);
    // The camera has followed the run since the finger landed, so the same screen point now lies elsewhere.
    EXPECT_GT(Distance(*read, spot), 0.2f);
    // The goal is the point read at recognition, not the spot that lay under the finger when it
    // touched.
    EXPECT_LT(Distance(player->Position(), *read), 0.4f);
}

TEST_F(MovementTest, TheJoystickAbandonsAWalkToAnElementButNotAScriptedOne) {
    OpenYard();
    const Ref<Signpost> sign = PlaceSignpost();
    TouchDriver touch(*engine);
    The<State_MC_Move>().ForceClick(sign->Self());
    touch.Stick({-1, 0}, 0.5f);
    ASSERT_TRUE(ComesToRest());
    // The stick took over before the signpost at x 4 was reached, and the fighter ended on the
    // other side, beyond x -2.
    EXPECT_EQ(sign->arrivals, 0);
    EXPECT_LT(player->Position().x, -2);

    The<State_MC_Move>().GoTo(Vec3{3, 0, 0});
    // The first scripted walk must win over both this second one and the stick, so the fighter
    // still ends at x 3.
    The<State_MC_Move>().GoTo(Vec3{0, 0, 9});
    touch.Stick({-1, 0}, 0.5f);
    ASSERT_TRUE(ComesToRest());
    EXPECT_LT(Distance(player->Position(), {3, 0, 0}), 0.4f);
}

TEST_F(MovementTest, EachSpeedLevelAboveTheFirstAddsOneAndThePerkSevenTenthsOfItsFactor) {
    // Set before the yard opens, so that the fighter starts with it. Two upgrades make level 3.
    DataManager::CurrentCharacter().speedUpgradeCount = 2;
    OpenYard();
    ASSERT_EQ(CustomizationManager::CurSpeedLevel(), 3);
    The<State_MC_Move>().GoTo(Vec3{0, 0, 14});
    Step(2);
    // Level 3 is two above the first and adds 2, so the 8 stands for a speed of 6 at level 1.
    EXPECT_FLOAT_EQ(The<NavAgent>().speed, 8);
    The<SpeedPerk>().StartPerk();
    Step(2);
    // The perk's factor is 2 and seven tenths of it count: 8 * 2 * 0.7 = 11.2.
    EXPECT_FLOAT_EQ(The<NavAgent>().speed, 8 * 2 * 0.7f);
}

TEST_F(MovementTest, ABareScriptedWalkKeepsListenersAddedBeforeItAndShrugsOffHits) {
    OpenYard();
    int reports = 0;
    // Added before the walk starts. A GoTo that cleared the listeners would leave `reports` at 0
    // and the wait below would fail.
    The<State_MC_GoTo>().GoToEnded.Add(nullptr, [&] { ++reports; });
    The<State_MC_GoTo>().GoTo(Spawn("{}", {3, 0, 0}));
    player->TakeDamage({.amount = 1});
    ASSERT_TRUE(WaitUntil([&] { return reports >= 2; }));
    EXPECT_EQ(player->currentHealth, player->startingHealth);
    EXPECT_NEAR(player->Position().x, 3, 0.4f);
}

TEST_F(MovementTest, ADashHurtsEachEnemyOnItsWayOnceAndStopsAtItsLength) {
    OpenYard();
    Post({0, 0, 1.2f});
    Post({0.3f, 0, 2.5f});
    The<State_MC_Dash>().ForceDash();
    EXPECT_EQ(player->currentDashCount, player->startingDashCount - 1);
    ASSERT_TRUE(ComesToRest());
    // Two posts stand on the way, the second 0.3 off the line. Exactly two hits means that neither
    // was struck again while the dash passed through it.
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits[0].type, DamageType::DASH);
    EXPECT_NEAR(player->Position().z, The<State_MC_Dash>().maxDashDistance, 0.05f);
}

TEST_F(MovementTest, ADashAtTheFightersOwnFeetGoesForwardAndALedgeHoldsIt) {
    OpenYard();
    player->Self().SetPosition({0, 0, 13});
    Step();
    // The target is the fighter's own position, which gives no direction, so the dash has to fall
    // back on the way it faces, +z.
    The<State_MC_Dash>().DashTowardTarget(player->Position());
    ASSERT_TRUE(ComesToRest());
    // The floor ends at z 15 and the dash starts at 13, so it is the edge that stops it, a little
    // short of 15.
    EXPECT_NEAR(player->Position().z, 14.6f, 0.35f);

    // A ground combo leaves the agent off, and a dash must not carry the fighter off the floor.
    player->Self().SetPosition({0, 0, 13});
    The<NavAgent>().SetEnabled(false);
    Step();
    The<State_MC_Dash>().DashTowardTarget(player->Position() + kForward);
    ASSERT_TRUE(ComesToRest());
    EXPECT_NEAR(player->Position().z, 14.6f, 0.35f);
}

TEST_F(MovementTest, EachKindOfLinkHasItsOwnClipAndNoneIsCrossedInABattle) {
    // By taps, so that the path alone leads over the links: on the joystick a link takes the fighter over by itself.
    OpenYard(2);
    const Ref<Object> room = Spawn("climb", {0, 0, 15});
    GameManager::SetBattleInProgress(true);
    The<State_MC_Move>().GoTo(room->Find("Exit"));
    Wait(5);
    // With a battle on, the path must not use the links, so after 5 the fighter is still at floor
    // level.
    EXPECT_LT(player->Position().y, 0.5f);

    GameManager::SetBattleInProgress(false);
    Step(2);
    The<State_MC_Move>().GoTo(room->Find("Exit"));
    // The four links in the order the path meets them. The third has no clip of its own kind and
    // is crossed with the plain run.
    for (const char* clip : {"wall_ride_up", "jump", "Run_w", "wall_ride_down"}) {
        ASSERT_TRUE(WaitUntil([&] { return The<State_MC_Climb>().climbing; }));
        Wait(0.2f);
        EXPECT_EQ(The<Animator>().CurrentState().name, clip);
        // Waits for the link to end, or the next round would find the same one still being
        // climbed.
        ASSERT_TRUE(WaitUntil([&] { return !The<State_MC_Climb>().climbing; }));
    }
    ASSERT_TRUE(ComesToRest());
    EXPECT_LT(Distance(player->Position(), room->Find("Exit")->Position()), 0.4f);
}

TEST_F(MovementTest, TheFoxWalksToBehindTheFightersLeftAndOnlyWhereItsWayLeads) {
    OpenYard();
    const Ref<Object> fox = Spawn("fox", {3, 0, 3});
    player->Self().SetForward(kRight);
    const float behind = fox->Get<State_Fox_Move>()->minDistance;
    Wait(2);
    // Facing +x, the fighter's right is -z. Taking away forward plus right therefore gives
    // {-behind, 0, +behind}, a spot behind it and to its left.
    const Vec3 spot = player->Position() - (player->Forward() + player->Self().Right()) * behind;
    EXPECT_TRUE(Near(spot, player->Position() + Vec3{-behind, 0, behind}));
    EXPECT_LT(Distance(fox->Position(), spot), 0.7f);

    // A second floor 4 above the first, with nothing leading down from it.
    Spawn("ground", {0, 4, 8});
    const Ref<Object> stranded = Spawn("fox", {0, 4, 8});
    Wait(3);
    EXPECT_GT(stranded->Position().y, 3) << "a fox with no way to the fighter stays on its own ground";
}

TEST_F(MovementTest, AFighterThatDiesOnALinkLiesDeadWhenTheCrossingEnds) {
    engine->device.internetReachable = false;
    OpenYard();
    const Ref<Object> room = Spawn("climb", {0, 0, 15});
    The<State_MC_Move>().GoTo(room->Find("Exit"));
    ASSERT_TRUE(WaitUntil([&] { return The<State_MC_Climb>().climbing; }));
    Step(5);
    // Emptied halfway across. The crossing runs to its end first, and only then must the death
    // state and its clip hold, without the end of the link bringing back idle or the run.
    player->currentHealth = 0;
    ASSERT_TRUE(WaitUntil([&] { return !The<State_MC_Climb>().climbing; }));
    Wait(1);
    EXPECT_EQ(CurrentState(), "State_MC_Death");
    EXPECT_TRUE(The<Animator>().IsIn("death")) << The<Animator>().CurrentState().name;
}

TEST_F(MovementTest, OtherPeersSeeTheLeapAndThenTheRunAgain) {
    OpenYardForTwo();
    const Ref<Object> room = Spawn("climb", {0, 0, 15});
    The<State_MC_Move>().GoTo(room->Find("Exit"));
    const int id = player->netId;
    const auto clipOfCopy = [&] {
        // The name is copied into a string of its own, and peer 0 is made current again, as it is
        // the one whose fighter walks.
        std::string clip(CopyOn<Health>(1, id)->Get<Animator>()->CurrentState().name);
        On(0);
        return clip;
    };
    // The clips are awaited in this order. The run has to come back after each leap, so a copy
    // stuck in a leap's clip fails at the next Run_w.
    for (const char* clip : {"wall_ride_up", "Run_w", "jump", "Run_w", "wall_ride_down", "Run_w", "Idle_w"})
        ASSERT_TRUE(WaitUntil([&] { return clipOfCopy() == clip; })) << clip;
}

TEST_F(MovementTest, StrokesAfterAGroundComboStayOnTheGroundWithTheCollidersOff) {
    OpenYard();
    // One step from the edge at z 15, so strokes that carried the fighter forward unchecked would
    // soon take it off the floor.
    player->Self().SetPosition({0, 0, 14});
    The<State_MC_Slash>().ForceSlash("Slash360", 0, true);
    ASSERT_EQ(CurrentState(), "State_MC_ComboClassic");
    ASSERT_TRUE(ComesToRest());
    The<CapsuleCollider>().SetEnabled(false);
    // The ground combo has left the agent off and the capsule is off too, so neither can hold the
    // fighter. Six strokes in a row must still keep it short of z 15.
    for (int stroke = 0; stroke < 6; ++stroke) {
        The<State_MC_Slash>().ForceSlash("", 0, false);
        Wait(0.5f);
    }
    EXPECT_LT(player->Position().z, 15);
}

}  // namespace
}  // namespace Tavrisk
