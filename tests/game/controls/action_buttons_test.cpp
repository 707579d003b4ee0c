/*
 * Plays the practice scene through touches, keys and scripted calls, and checks the fighter's
 * state and the events that follow. Each test starts from a freshly booted scene and reaches the
 * state machine, the stamina and the states through the fighter's Health. Handlers added to events
 * count into local variables, so those counters must outlive the steps taken after them.
 */
#include "game/player_gear/controls/action_buttons.h"

#include <set>

#include "engine/animation/animator.h"
#include "engine/input/touch_driver.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/core/hud_manager.h"
#include "game/levels/interaction/clickable_element.h"
#include "game/levels/interaction/indicator.h"
#include "game/player/combos/state_mc_combo.h"
#include "game/player/gun/state_mc_shoot.h"
#include "game/player/movement/state_mc_dash.h"
#include "game/player/sword/state_mc_slash.h"
#include "game/player_gear/scripting/player_automator.h"
#include "game/player_gear/scripting/tutorials.h"
#include "support/game_test.h"

namespace Tavrisk {
namespace {

/// A tappable thing that counts the fighter's visits.
class Bell : public ClickableElement {
public:
    // Both ways of reaching the bell end in OnLocationReached: a tap on its body by waiting for
    // the arrival, a tap on its marker by sending the fighter. Only an arrival that AcceptArrival
    // grants is counted.
    int rings = 0;

    Ref<Object> OnClicked() override { return AwaitArrivalAt(Self()); }
    void OnIndicatorClicked() override { SendFighterTo(Self()); }
    void OnLocationReached() override { rings += AcceptArrival(Position(), 1) ? 1 : 0; }
};

class YardTest : public GameTest {
protected:
    YardTest() {
        Boot("Practice");
        Wait(0.6f);
        fighter = GameManager::LocalPlayerHealth();
    }

    // Makes a new driver on each call. A test that holds a finger down across several lines keeps
    // one driver, so that it can release the same finger.
    TouchDriver Touch() { return TouchDriver(*engine); }
    void Tap(std::string_view name) { EXPECT_TRUE(Touch().Tap(*FindObject(name))); }
    // Steps first, so that the button has taken in what the test changed just before the call.
    bool IsUsable(std::string_view name) {
        Step();
        return FindObject(name)->Get<Button>()->interactable;
    }
    std::string StateId() const { return fighter->stateMachine->CurrentStateId(); }

    Ref<Health> fighter;
};

TEST_F(YardTest, TheSwordButtonChargesByHowLongItIsHeld) {
    // Seconds held, whether the charge state has begun by then, and the level reached. Charging
    // starts somewhere between 0.2 and 0.6 s but stays at level 0 until later: 1.2 s gives level 1
    // and 2 s gives level 2.
    const struct {
        float seconds;
        bool charging;
        int level;
    } cases[] = {{0.2f, false, 0}, {0.6f, true, 0}, {1.2f, true, 1}, {2, true, 2}};
    int strokes = 0;
    fighter->Get<State_MC_Slash>()->OnSlash.Add(nullptr, [&](const std::string&) { ++strokes; });
    TouchDriver touch = Touch();
    for (const auto& [seconds, charging, level] : cases) {
        strokes = 0;
        const int thumb = touch.Press(*TouchDriver::PointOf(*FindObject("SwordButton")));
        Wait(seconds);
        EXPECT_EQ(StateId() == "State_MC_Slash_Charge", charging) << seconds;
        EXPECT_EQ(ControlsSwordButton::Statics().chargeLevel, level) << seconds;
        // Nothing may strike while the button is held. Letting go brings the stroke, after a short
        // press as well as a charged one.
        EXPECT_EQ(strokes, 0);
        touch.Release(thumb);
        Wait(2);
        EXPECT_GT(strokes, 0) << seconds;
    }

    // Hiding the button under a finger that is still down must end the charge at once: no step
    // runs before the state is read.
    touch.Press(*TouchDriver::PointOf(*FindObject("SwordButton")));
    Wait(0.6f);
    FindObject("SwordButton")->SetActive(false);
    EXPECT_EQ(StateId(), "State_MC_Idle");
}

TEST_F(YardTest, AQuickSecondPressOfTheGunButtonSwitchesTarget) {
    const Ref<State_MC_Shoot> shoot = fighter->Get<State_MC_Shoot>();
    // One shot raises the event more than once, all in one frame.
    std::set<std::int64_t> shots;
    shoot->OnShoot.Add(nullptr, [&] { shots.insert(Clock::Frame()); });
    // Keeps the props alive through the shots, so that a change of target can come only from the
    // button.
    for (const Ref<Health>& prop : FindObject("Props")->GetAllBelow<Health>()) prop->invincible = true;
    Tap("GunButton");
    const Ref<Health> first = shoot->targetedHealth;
    ASSERT_TRUE(first);
    Wait(0.5f);
    Tap("GunButton");
    EXPECT_EQ(shots.size(), 2U);
    EXPECT_EQ(shoot->targetedHealth, first);
    // Follows the last tap without a wait, which makes it the quick second press: it picks another
    // target and fires nothing, so the count of shots stays at two.
    Tap("GunButton");
    EXPECT_EQ(shots.size(), 2U);
    EXPECT_NE(shoot->targetedHealth, first);
}

TEST_F(YardTest, DashAndComboButtonsNeedStaminaAndAnEmptySlotStaysHidden) {
    // The second argument is needed to find a button that is hidden. The step inside the IsUsable
    // call that follows gives the empty slot time to hide itself again.
    FindObject("ComboButton2", true)->SetActive(true);
    EXPECT_TRUE(IsUsable("ComboButton1"));
    EXPECT_FALSE(FindObject("ComboButton2"));
    // Ends with the value that leaves the button usable, so the stamina checks below are not
    // disturbed by a combo that seems to be running.
    for (const auto& [running, usable] : {std::pair{"aerial", false}, {"ComboSpin", false}, {"Slash360", true}}) {
        State_MC_Combo::Statics().comboInProgress = running;
        EXPECT_EQ(IsUsable("ComboButton1"), usable) << running;
    }
    Touch().PressKey("space");
    EXPECT_EQ(StateId(), "State_MC_Dash");
    // One count serves both: without dashes left, the combo button is blocked too.
    fighter->currentDashCount = 0;
    EXPECT_FALSE(IsUsable("DashButton"));
    EXPECT_FALSE(IsUsable("ComboButton1"));
}

TEST_F(YardTest, AnElementIsReachedOnceByItsBodyOrItsMarker) {
    const Ref<Bell> bell = Spawn(R"({"layer": "Interactible", "BoxCollider": {"isTrigger": true},
                                     "Indicator": {"indicatorTemplate": "indicator"}})",
                                 {3, 0, 6})
                               ->Add<Bell>();
    Step();
    Touch().Tap(bell->Self());
    Wait(1.5f);
    EXPECT_EQ(bell->rings, 1);

    // Moves the bell six units to the side, so the fighter who arrived at its old place has to
    // walk again.
    bell->Self().SetPosition({-3, 0, 6});
    Step();
    Touch().Tap(*bell->Get<Indicator>()->indicatorObj);
    // A second tap on the marker during the walk must not ring twice: the count goes from one to
    // two, not three.
    Touch().Tap(*bell->Get<Indicator>()->indicatorObj);
    Wait(2);
    EXPECT_EQ(bell->rings, 2);
}

TEST_F(YardTest, ALessonWaitsForItsOwnStrokeAndACancelledOneRaisesNothing) {
    const Ref<Object> lessons = Spawn(R"({"TutorialSlash": {"gestureNameToTrack": "VerticalUp"}, "TutorialDash": {}})");
    int completed = 0;
    // Both lessons share one counter. The final 1 therefore shows that the cancelled dash lesson
    // added nothing and that the repeated stroke did not complete the other one again.
    for (const Ref<Tutorial>& lesson : lessons->GetAll<Tutorial>())
        lesson->onCompleted.Add(nullptr, [&] { ++completed; });
    Step();
    lessons->Get<TutorialDash>()->Cancel();
    fighter->Get<State_MC_Dash>()->OnDash();
    const Ref<State_MC_Slash> slash = fighter->Get<State_MC_Slash>();
    slash->OnSlash("DiagonalRight");
    EXPECT_EQ(completed, 0);
    slash->OnSlash("VerticalUp");
    slash->OnSlash("VerticalUp");
    EXPECT_EQ(completed, 1);
}

TEST_F(YardTest, EachScriptedWalkAndPowerUpReportsItsEndOnce) {
    const Ref<PlayerAutomator> script = Spawn(R"({"PlayerAutomator": {}})")->Get<PlayerAutomator>();
    int arrivals = 0;
    // Counts over both walks, so a report that came twice would push the total past two.
    script->onGoToCompleted.Add(nullptr, [&] { ++arrivals; });
    for (const Vec3& goal : {Vec3(2, 0, 5), Vec3(-2, 0, 5)}) {
        script->GoTo(Spawn("{}", goal));
        Wait(1.5f);
        EXPECT_LT(Distance(fighter->Position(), goal), 0.5f);
    }
    EXPECT_EQ(arrivals, 2);

    int powerUps = 0;
    script->onPowerUpCompleted.Add(nullptr, [&] { ++powerUps; });
    for (int round = 1; round <= 2; ++round) {
        script->PowerUp();
        ASSERT_TRUE(WaitUntil([&] { return StateId() == "State_MC_Blocked"; }));
        EXPECT_EQ(powerUps, round);
    }
}

TEST_F(YardTest, TheScriptTurnsTheFighterStraightAtItsTargetAndShowsTheBarsOfTheHudItFound) {
    const Ref<PlayerAutomator> script = Spawn(R"({"PlayerAutomator": {}})")->Get<PlayerAutomator>();
    Step();
    // Three up and three ahead of the fighter, which gives the direction (0, 1, 1): the fighter
    // must tilt upwards and not merely turn. It is read without a step, so the turn has to happen
    // within the call.
    const Ref<Object> lookout = Spawn("{}", fighter->Position() + Vec3(0, 3, 3));
    script->SetLookAt(lookout);
    EXPECT_TRUE(Near(fighter->Self().Forward(), Normalized(Vec3(0, 1, 1))));

    const Ref<Animator> bars = HUDManager::Find()->cinematicAnimator;
    script->PlayCinematic(true);
    EXPECT_TRUE(bars->IsIn("Start"));
    script->PlayCinematic(false);
    EXPECT_TRUE(bars->IsIn("End"));

    // A script that started before any HUD was there leaves the bars alone.
    HUDManager::Find()->Self().SetTag("Untagged");
    // Spawned and stepped while the HUD has lost its tag, so its search at the start finds none.
    // The bars still exist and have to stay where the first script left them.
    const Ref<PlayerAutomator> early = Spawn(R"({"PlayerAutomator": {}})")->Get<PlayerAutomator>();
    Step();
    early->PlayCinematic(true);
    EXPECT_TRUE(bars->IsIn("End"));
}

}  // namespace
}  // namespace Tavrisk
