/*
 * Opens a bare level for each test and checks what the HUD shows for the state the game is in. One
 * group sets shared static flags or the controls mode and looks up the touch pads by name; another
 * drives the hit count and reads the combo texts. The rest spawn marker objects and follow the
 * widget that each one places on the HUD. Frames are stepped between a change and its check,
 * because the HUD answers during updates and not within the call that changed the state.
 */
#include "../core/level_fixture.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "game/core/achievement_ids.h"
#include "game/core/data_manager.h"
#include "game/levels/dialogs/dialog_ai.h"
#include "game/levels/interaction/indicator.h"
#include "game/player/puzzles/state_mc_block_move.h"
#include "game/player_gear/camera/camera_follow.h"
#include "game/player_gear/combo_manager.h"
#include "game/player_gear/controls/controls_manager.h"
#include "game/player_gear/mecha/mecha_interactible.h"
#include "services/achievements.h"

namespace Tavrisk {
namespace {

class HudControlsTest : public BareLevelTest {
protected:
    HudControlsTest() { OpenLevel(); }

    // Steps a frame first, so a flag set just before has taken effect. The space after "stick" is
    // part of the result: both pads give "stick buttons", the stick alone "stick " and no pad an
    // empty string.
    std::string PadsShowing() {
        Step();
        return std::string(FindObject("Movement") ? "stick " : "") + (FindObject("SwordButton") ? "buttons" : "");
    }
};

TEST_F(HudControlsTest, ThePadsFollowTheModeAndTheSituation) {
    const std::pair<bool*, const char*> cases[] = {
        {&DialogAI::Statics().playingDialog, ""},
        {&CameraFollow::Statics().playingCinematic, ""},
        {&Mecha_Interactible::Statics().mechaPilotingStatic, "buttons"},
        {&Mecha_Interactible::Statics().mechaPiloting, "stick "},
        {&State_MC_BlockMove::Statics().movingBlock, "stick "},
    };
    // One flag is raised at a time and lowered again, and the second check proves that both pads
    // return before the next case begins.
    for (const auto& [situation, pads] : cases) {
        *situation = true;
        EXPECT_EQ(PadsShowing(), pads);
        *situation = false;
        EXPECT_EQ(PadsShowing(), "stick buttons");
    }
    ControlsManager::SetMode(1);
    EXPECT_EQ(PadsShowing(), "stick ");
    ControlsManager::SetMode(2);
    EXPECT_EQ(PadsShowing(), "");
}

TEST_F(HudControlsTest, HitsClimbTheRanksUntilAPauseEndsTheRun) {
    // The keys lie on the edges of the ranks: 4 hits earn no word and 5 the first, while 50 and
    // 51, like 100 and 101, fall on two sides of a limit. The map is sorted, so the count only has
    // to climb.
    const std::map<int, std::string> ranks = {{4, ""},
                                              {5, "NICE"},
                                              {10, "GREAT !"},
                                              {15, "CRAZY !!"},
                                              {29, "AMAZING !!"},
                                              {50, "MARVELOUS !!!"},
                                              {51, "INSANE !!!!"},
                                              {100, "YOU ROCK !!!!"},
                                              {101, "ANY CHEAT CODE ?"}};
    const Ref<ComboManager> combo = FindWithTag<ComboManager>("ComboManager");
    // Hits carry over from one rank to the next, so going from 5 to 10 takes five more calls.
    for (const auto& [hits, message] : ranks) {
        while (ComboManager::Statics().hitCount < hits) combo->Hit();
        Wait(0.5f);
        EXPECT_EQ(hud->hitText->text, fmt::format("{} Hits !", hits));
        EXPECT_EQ(hud->hitTextMsg->text, message);
        // The half second just waited must not have ended the run, or the next round would climb
        // from a lower count.
        ASSERT_EQ(ComboManager::Statics().hitCount, hits);
        EXPECT_EQ(PerEngine<Achievements>().IsUnlocked(AchievementIds::comboMaster), hits > 100);
    }
    // With the 0.5 seconds of the last round this makes 1.2 seconds without a hit. The count must
    // then be 0 even after the call with -1.
    Wait(0.7f);
    ComboManager::HitNetwork(-1);
    EXPECT_EQ(ComboManager::Statics().hitCount, 0);
}

TEST_F(HudControlsTest, AMarkerFollowsItsObjectTakesTapsAndStaysUntilDestroyed) {
    const Ref<Indicator> marker =
        Spawn(R"({"Indicator": {"indicatorTemplate": "indicator", "heightFactor": 1}})", {0, -1, 0})->Get<Indicator>();
    int taps = 0;
    marker->Clicked.Add(nullptr, [&] { ++taps; });
    Step();
    EXPECT_EQ(marker->indicatorObj, hud->Self().Child(0));
    // The object stands one unit below the origin and heightFactor is 1; the widget has to land
    // within a pixel of the screen's centre.
    EXPECT_LT(glm::distance(marker->indicatorObj->Get<Rect>()->ScreenPosition(), engine->device.screenSize / 2.0f), 1);

    // This removes the widget and leaves the component, which makes a new one on Show. The handler
    // was added to the marker, so it also hears taps on the new widget.
    marker->Destroy();
    Step();
    EXPECT_FALSE(marker->indicatorObj);
    marker->Show();
    Step();
    Tap(*marker->indicatorObj);
    EXPECT_EQ(taps, 1);

    // The widget belongs to the HUD: neither switching its object off nor destroying it takes the widget along.
    const Ref<Object> widget = marker->indicatorObj;
    marker->Self().SetActive(false);
    Step(2);
    EXPECT_TRUE(widget);
    marker->Self().Destroy();
    Step(2);
    EXPECT_TRUE(widget);
}

TEST_F(HudControlsTest, AnObjectBehindTheCameraHasItsMarkerAtTheMirroredPoint) {
    const Ref<Camera> camera = Camera::Main();
    // The point lies five units behind the eye on the view axis. Mirroring a point on that axis
    // leads back to the centre, hence the anchor of 0.5 by 0.5.
    const Vec3 behind = camera->Eye() - camera->Rotation() * kForward * 5.0f;
    const Ref<Indicator> marker =
        Spawn(R"({"Indicator": {"indicatorTemplate": "indicator", "heightFactor": 0}})", behind)->Get<Indicator>();
    Step();
    const Rect& rect = *marker->indicatorObj->Get<Rect>();
    EXPECT_NEAR(rect.anchor.min.x, 0.5f, 0.01f);
    EXPECT_NEAR(rect.anchor.min.y, 0.5f, 0.01f);
    // Equal corners pin the rect to a single point instead of stretching it.
    EXPECT_EQ(rect.anchor.min, rect.anchor.max);
}

TEST_F(HudControlsTest, ACountdownMarkerShowsOnlyWhileItRuns) {
    const Ref<IndicatorTimer> timer =
        Spawn(R"({"IndicatorTimer": {"indicatorTemplate": "indicator_timer", "inverted": true}})")
            ->Get<IndicatorTimer>();
    Step();
    EXPECT_FALSE(timer->indicatorObj->IsActive());
    timer->StartTimer(2);
    Wait(0.5f);
    // Half a second of two is a quarter, so three quarters of the image are still filled.
    EXPECT_NEAR(timer->indicatorObj->GetBelow<Image>()->fillAmount, 0.75f, 0.01f);
    // Brings the total to 2.1 seconds, just past the end of the countdown.
    Wait(1.6f);
    EXPECT_FALSE(timer->indicatorObj->IsActive());

    // A countdown of no length is over at once.
    timer->StartTimer(0);
    Step();
    EXPECT_EQ(timer->indicatorObj->GetBelow<Image>()->fillAmount, 0);
    EXPECT_FALSE(timer->indicatorObj->IsActive());

    // After the countdown a fresh widget is left as it is made.
    timer->Destroy();
    timer->Show();
    Step(3);
    EXPECT_TRUE(timer->indicatorObj->IsActive());
}

}  // namespace
}  // namespace Tavrisk
