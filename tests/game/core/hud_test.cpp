/*
 * Plays an offline level through simulated touches and direct calls and checks what the HUD, pause
 * menu, clock and perk bar then show. The HudTest constructor opens the level and so fills
 * `player` and `hud`, which the tests go on to use. Many checks follow a Step or Wait, because a
 * tap or a changed value takes effect in a later frame. The last test needs two peers, so it skips
 * HudTest and opens its own room.
 */
#include <limits>

#include "game/core/behaviours/menu_widgets.h"
#include "game/core/data_manager.h"
#include "game/core/hud/hud_widgets.h"
#include "game/core/time_manager.h"
#include "game/levels/pickups/score_manager.h"
#include "game/meta/customization_manager.h"
#include "game/meta/items/character_info.h"
#include "game/meta/perks/perk.h"
#include "game/meta/perks/perk_hud.h"
#include "level_fixture.h"

namespace Tavrisk {
namespace {

class HudTest : public BareLevelTest {
protected:
    HudTest() { OpenLevel(); }

    // Reads the text under each live anchor in the order FindAll gives, so an empty list means
    // that no number is left on screen.
    static std::vector<std::string> Numbers() {
        std::vector<std::string> numbers;
        for (const Ref<TextAnchor>& anchor : FindAll<TextAnchor>()) numbers.push_back(anchor->GetBelow<Text>()->text);
        return numbers;
    }
    void Pause() {
        Tap("PauseButton");
        Wait(0.5f);
    }
    // The index is a place in the bar, not a kind of perk: once a spent perk has gone, 0 means the
    // next one. A place that does not exist throws.
    void TapPerk(int index) { Tap(hud->perkHUD->perkButtonInstances.at(index)->Self()); }
};

TEST_F(HudTest, PlayerNumbersOfOneColourMergeForAMomentAndThenGo) {
    const Color red{1, 0, 0, 1};
    hud->DisplayDamage(kZero, 2, red, true);
    Wait(0.1f);
    hud->DisplayDamage(kZero, 3, red, true);
    Wait(0.15f);
    hud->DisplayDamage(kZero, 1, red, true);
    hud->DisplayDamage(kZero, 1000, kWhite, false);
    // The 2 and 3 came 0.1 s apart and read 5, while the 1 came 0.15 s later and stands alone.
    // This 4 follows the 1 at once but stays apart too, because the white number came between
    // them.
    hud->DisplayDamage(kZero, 4, red, true);
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"5", "1", "KILLED!", "4"}));
    Wait(1);
    EXPECT_TRUE(Numbers().empty());

    // Numbers also come from peers, so a merged sum must not wrap round.
    hud->DisplayDamage(kZero, std::numeric_limits<int>::max(), red, true);
    // Twice 2147483647 does not fit an int and would typically come out as -2, which is no kill.
    // The single entry also proves that the two calls merged.
    hud->DisplayDamage(kZero, std::numeric_limits<int>::max(), red, true);
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"KILLED!"}));
}

TEST_F(HudTest, TheInfiniteAmmoIconShowsOnlyWhileTheAmmoIsInfinite) {
    ASSERT_TRUE(hud->ammoInfinite && hud->ammoTxt);
    // Going from 5 to infinite and back to 5 checks that the icon goes away again, not just that
    // it appears.
    for (const int ammo : {5, HUDManager::INFINITE_AMMO, 5}) {
        HUDManager::Statics().ammoCount = ammo;
        Step();
        EXPECT_EQ(hud->ammoInfinite->IsActive(), ammo == HUDManager::INFINITE_AMMO) << ammo;
    }
    EXPECT_EQ(hud->ammoTxt->text, "5");
}

TEST_F(HudTest, TheDamageFlashShowsItsColourAtTheNextFrameAndFadesWholeTowardsClear) {
    const Ref<DamageImage> flash = FindWithTag<DamageImage>("DamageImage");
    ASSERT_TRUE(flash);
    const Ref<Image> image = flash->Get<Image>();
    flash->Flash(Color{1, 0, 0, 0.5f});
    Step();
    EXPECT_EQ(image->color, (Color{1, 0, 0, 0.5f}));
    Step();
    // One step scales the whole colour, not just its alpha: red goes from 1 to `kept` and alpha
    // from 0.5 to half of `kept`.
    const float kept = 1 - flash->flashSpeed * Clock::PhysicsStep();
    EXPECT_NEAR(image->color.r, kept, 1e-4f);
    EXPECT_NEAR(image->color.a, 0.5f * kept, 1e-4f);
}

TEST_F(HudTest, TheGunButtonCountsAsPressedUntilTheFingerLifts) {
    Wait(1);
    const Ref<ButtonEventHandler> button = FindObject("GunButton")->Get<ButtonEventHandler>();
    TouchDriver touch(*engine);
    // Without a point on screen the touch lands at the origin, so the check below fails instead of
    // an empty optional being read.
    const int finger = touch.Press(TouchDriver::PointOf(button->Self()).value_or(Vec2{}));
    Step(2);
    EXPECT_TRUE(button->isPressed);
    touch.Release(finger);
    Step(2);
    EXPECT_FALSE(button->isPressed);

    // Hidden under the finger, the button never hears it lift.
    const int held = touch.Press(TouchDriver::PointOf(button->Self()).value_or(Vec2{}));
    Step(2);
    button->Self().SetActive(false);
    touch.Release(held);
    Step(2);
    button->Self().SetActive(true);
    Step();
    EXPECT_FALSE(button->isPressed);
}

TEST_F(HudTest, ABonusIsPaidOneAtATime) {
    hud->AddMoneyBonus(3, "Combo");
    EXPECT_EQ(hud->moneyBonusText->text, "3  ( Combo )");
    // The text names the full 3 at once, but the score has only its first point; the others follow
    // within 0.3 s.
    EXPECT_EQ(ScoreManager::Statics().score, 1);
    Wait(0.3f);
    EXPECT_EQ(FindObject("Score/Label")->Get<Text>()->text, "3");
}

TEST_F(HudTest, ThePauseMenuStopsTimeChangesOptionsAndResumes) {
    Pause();
    EXPECT_EQ(Clock::Scale(), 0);
    Tap("OptionsTab");
    Tap("OptionsPage/High");
    EXPECT_EQ(DataManager::Statics().qualityLevel, 2);
    Tap("HelpTab");
    Tap("HelpPage/Next");
    EXPECT_EQ(FindObject("PageNumber")->Get<Text>()->text, "2/4");

    Tap("Resume");
    EXPECT_EQ(Clock::Scale(), 1);
    // The physics step has to come back along with the time scale, or physics would run at another
    // rate after a pause.
    EXPECT_FLOAT_EQ(Clock::PhysicsStep(), 0.02f);
    Pause();
    // The menu was left on its help page, yet a second pause starts at the first page again.
    EXPECT_TRUE(hud->pausePages[0]->IsActive());
    EXPECT_FALSE(FindObject("HelpPage"));
}

TEST_F(HudTest, TheControlsPageShowsTheGesturesOfTheSelectedCombos) {
    CustomizationManager::Statics().currentCharacter = ItemCatalogue::ReadFresh().characters.at(0);
    DataManager::Statics().controlsMode = 1;
    const struct {
        IdList selected;
        bool second;
    } cases[] = {{{"ComboSpin"}, false}, {{"ComboSpin", "Slash360"}, true}, {{}, false}};
    for (const auto& [selected, second] : cases) {
        SCOPED_TRACE(selected.size());
        DataManager::CurrentCharacter().selectedComboIds = selected;
        // The level is opened anew for each case, so that its menu is built after the selection
        // has changed.
        OpenLevel();
        Pause();
        Tap("ControlsTab");
        // The extra argument also finds hidden objects, which the icon of an unused slot is.
        EXPECT_TRUE(FindObject("FirstCombo/Icon", true)->IsActiveSelf()) << "with none selected it is left as it is";
        EXPECT_EQ(FindObject("FirstCombo")->Get<Text>()->text.empty(), selected.empty());
        EXPECT_EQ(FindObject("SecondCombo/Icon", true)->IsActiveSelf(), second);
        EXPECT_EQ(FindObject("SecondCombo")->Get<Text>()->text.empty(), !second);
    }
}

TEST_F(HudTest, ThePauseMenuRetriesAndQuits) {
    Pause();
    Tap("Restart");
    Step(2);
    EXPECT_FALSE(hud) << "the scene was loaded anew";
    // The menu had stopped time, so loading the scene again must also set the scale back from 0 to
    // 1.
    EXPECT_EQ(Clock::Scale(), 1);
    Pause();
    Tap("Quit");
    EXPECT_TRUE(WaitUntil([&] { return engine->SceneName() == "Outside"; }, 2));
    EXPECT_EQ(Clock::Scale(), 1);
}

TEST_F(HudTest, SlowMotionEasesBackInRealTime) {
    TimeManager::Find()->DoSlowMotion();
    Wait(1);
    // Halfway through the two seconds the scale is 0.55, which fits an even rise from 0.1 to 1.
    EXPECT_NEAR(Clock::Scale(), 0.55f, 0.01f);
    Wait(1);
    EXPECT_EQ(Clock::Scale(), 1);
}

TEST_F(HudTest, ACountdownTurnsRedAndEndsEvenWhenItLandsExactly) {
    const Ref<TimeManager> time = TimeManager::Find();
    int ends = 0;
    time->onTimerEnd.Add(nullptr, [&] { ++ends; });
    time->StartTimer(10);
    Step();
    EXPECT_EQ(hud->timerText->text, "10");
    Wait(1.1f);
    EXPECT_EQ(hud->timerText->text, "<color=red>9</color>");

    // Puts the end exactly one frame ahead, so the timer meets the duration without passing it.
    // Three frames then show that the end is neither missed nor raised twice.
    time->duration = time->timer + Engine::kFrameTime;
    Step(3);
    EXPECT_EQ(ends, 1);
}

TEST_F(HudTest, ASpentPerkLeavesTheBarAndTheNextMovesUp) {
    player->currentHealth = 1;
    EXPECT_TRUE(player->AddPerk(CollectibleType::PERK_LIFE));
    EXPECT_TRUE(player->AddPerk(CollectibleType::PERK_SHIELD));
    EXPECT_FALSE(player->AddPerk(CollectibleType::PERK_SHIELD));
    EXPECT_FALSE(player->AddPerk(CollectibleType::PERK_INVISIBLE));
    // An index of -1 must be ignored by both calls: two perks stay and none starts.
    player->TriggerPerk(-1);
    player->RemovePerk(-1);
    EXPECT_EQ(player->collectedPerks.size(), 2U);
    EXPECT_FALSE(player->Get<LifePerk>()->started);
    Wait(0.5f);
    const Ref<PerkButton> spent = hud->perkHUD->perkButtonInstances[0];
    TapPerk(0);
    Wait(5.1f);
    EXPECT_EQ(player->currentHealth, 3);
    EXPECT_FALSE(player->HasPerk(CollectibleType::PERK_LIFE));

    const Ref<ShieldPerk> shield = player->Get<ShieldPerk>();
    // The button of the spent perk is clicked on purpose before the bar has settled; it must not
    // start the shield that takes its place.
    spent->OnClick();
    EXPECT_FALSE(shield->started);
    Wait(0.2f);
    TapPerk(0);
    EXPECT_TRUE(shield->started);
    Wait(4);
    // The last check comes 8 s after the tap but only 4 s after this reset, so it tells something
    // only if the shield lasts between 4 and 8 s.
    player->ResetPerk(CollectibleType::PERK_SHIELD);
    Wait(4);
    EXPECT_TRUE(shield->started) << "a second pickup restarts it";
}

TEST_F(HudTest, DeathKeepsPerksAndButtonsInStep) {
    player->AddPerk(CollectibleType::PERK_LIFE);
    player->AddPerk(CollectibleType::PERK_SPEED);
    Wait(0.5f);
    TapPerk(0);
    // Dying ends the running life perk and keeps the unused speed perk, which must then sit at
    // place 0 in both the list and the bar. Its button does nothing until the player is revived.
    player->Kill();
    Wait(1);
    ASSERT_EQ(player->collectedPerks.size(), 1U);
    TapPerk(0);
    EXPECT_FALSE(player->Get<SpeedPerk>()->started);

    player->Revive();
    TapPerk(0);
    EXPECT_TRUE(player->Get<SpeedPerk>()->started);
}

TEST_F(BareLevelTest, AGuestsPerkRunsOutOnItsOwnPeer) {
    OpenRoom(2);
    Open("BareOnline");
    Step(6);
    // From here the calls act on the second peer, so LocalPlayer gives the guest's own fighter.
    On(1);
    const Ref<ShieldPerk> shield = GameManager::LocalPlayer<ShieldPerk>();
    shield->duration = 0.2f;
    shield->StartPerk();
    Wait(0.3f);
    EXPECT_FALSE(shield->started);
}

}  // namespace
}  // namespace Tavrisk
