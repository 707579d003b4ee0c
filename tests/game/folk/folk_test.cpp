/*
 * Boots a small scene for every test and plays an ally, a poster and several talkers in it,
 * checking when the fighter is held, when a dialog completes and how the ally takes hits. Dialogs
 * are shown in a single text box: a component opens it, the test clicks it shut, and the
 * completion is read back from the component. Battle flags, score and the hit tally are shared
 * state that the tests set or read directly.
 */
#include "engine/navigation/nav_agent.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/core/state_machine.h"
#include "game/encounters/allies/ally_states.h"
#include "game/levels/battles/battle_manager.h"
#include "game/levels/dialogs/dialog_ai.h"
#include "game/levels/dialogs/talker.h"
#include "game/levels/dialogs/text_dialog.h"
#include "game/levels/finds/finds.h"
#include "game/levels/level_manager.h"
#include "game/levels/pickups/score_manager.h"
#include "game/player/movement/state_mc_move.h"
#include "support/game_test.h"

namespace Tavrisk {
namespace {

class FolkTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The scenes must be defined before Boot opens one of them. First does not reset the
        // fighter's state when it finishes, so the hold carries over into Second, which it starts.
        // Spot is a child of Talker, so its [2, 0, 0] lies at [-6, 0, 0] in the scene, 2 units
        // from the talker and inside its minDistance of 4.
        Define("scenes", R"({"LevelGreen": {"extends": "green", "children": {
            "Floor": {"extends": "ground", "with": {"size": [30, 30]}},
            "PlayerStart": {},
            "Ally": {"extends": "ally", "position": [0, 0, 12]},
            "Home": {"position": [6, 0, 12]},
            "First": {"DialogAI": {"dialogHandler": {"dialogs": [{"text": "One"}],
                                                     "onCompleted": [["Second", "DialogAI.PlayDialog"]]},
                                   "resetPlayerStateOnFinish": false}},
            "Second": {"DialogAI": {"dialogHandler": {"dialogs": [{"text": ""}]}, "defaultTimeBeforeComplete": 2}},
            "Talker": {"position": [-8, 0, 0], "DialogAI": {"startObj": "Spot", "minDistance": 4,
                                                              "dialogHandler": {"dialogs": [{"text": "Hi"}]}},
                       "children": {"Spot": {"position": [2, 0, 0]}}},
            "Poster": {"extends": "poster", "position": [8, 0, 0]}}}})");
        Boot("LevelGreen");
        Wait(0.2f);
        ally = FindObject("Ally")->Get<Health>();
    }

    static bool IsFighterHeld() { return GameManager::LocalPlayer<StateMachine>()->IsIn("State_MC_Blocked"); }
    // Clears the timer first, so that hits struck one after another without a wait between them
    // all count.
    void Strike(const Hit& hit) {
        ally->unvulnerabilityTimer = 0;
        ally->TakeDamage(hit);
    }

    Ref<Health> ally;
};

TEST_F(FolkTest, ADialogOpenedByAnothersEndPlaysOutAndFinishesAfterItsDelay) {
    const Ref<TextDialog> box = TextDialog::Find();
    const Ref<DialogAI> second = FindObject("Second")->Get<DialogAI>();
    FindObject("First")->Get<DialogAI>()->PlayDialog();
    Wait(1);
    // Closing One opens Second. Three seconds later, longer than Second's delay of 2, it is still
    // not completed, so the delay does not run while the box is open.
    box->OnClick();
    Wait(3);
    EXPECT_TRUE(box->clickCatcher->IsActive());
    EXPECT_FALSE(second->completed);

    // This click starts the 2 seconds of delay: the fighter is still held at 1.9 and is free at
    // 2.1.
    box->OnClick();
    Wait(1.9f);
    EXPECT_TRUE(IsFighterHeld());
    Wait(0.2f);
    EXPECT_FALSE(IsFighterHeld());
    EXPECT_TRUE(second->completed);
}

TEST_F(FolkTest, ADelayOfZeroOrLessFinishesOnTheFrameAfterTheClose) {
    const Ref<TextDialog> box = TextDialog::Find();
    const Ref<DialogAI> talker = FindObject("Second")->Get<DialogAI>();
    talker->playOnce = false;
    int finished = 0;
    talker->onCompleted.Add(nullptr, [&] { ++finished; });
    // playOnce is off because one dialog runs three times. The count returns to 0 after each pass,
    // so a completion reported twice, or late from the pass before, would not read as 1.
    for (const float delay : {-1.0f, 0.0f, -3.0f}) {
        talker->defaultTimeBeforeComplete = delay;
        talker->PlayDialog();
        ASSERT_TRUE(WaitUntil([&] { return box->animating && !box->writing; }, 2)) << delay;
        box->OnClick();
        EXPECT_FALSE(box->started) << delay;
        Step(2);
        EXPECT_FALSE(IsFighterHeld()) << delay;
        EXPECT_EQ(finished, 1) << delay;
        finished = 0;
    }
}

TEST_F(FolkTest, ATappedTalkerSpeaksOnTheWayOnceTheFighterIsNearEnough) {
    const Ref<Object> talker = FindObject("Talker");
    const Ref<Health> fighter = GameManager::LocalPlayerHealth();
    // Standing on its spot already, the walk arrives at once and the talker hears nothing of it.
    fighter->Get<NavAgent>()->Warp(talker->Find("Spot")->Position());
    Step(2);
    fighter->Get<State_MC_Move>()->ForceClick(talker);
    Wait(1);
    EXPECT_FALSE(TextDialog::Find()->started);

    // From the origin the talker is 8 units away. It speaks once the fighter is about 4 away, near
    // x = -4, which is still 2 units short of Spot.
    fighter->Get<NavAgent>()->Warp(kZero);
    Step(2);
    fighter->Get<State_MC_Move>()->ForceClick(talker);
    ASSERT_TRUE(WaitUntil([] { return TextDialog::Find()->started; }, 4));
    EXPECT_LE(Distance(fighter->Position(), talker->Position()), 4.1f);
    EXPECT_GT(Distance(fighter->Position(), talker->Find("Spot")->Position()), 0.5f) << "it speaks before the arrival";
    EXPECT_TRUE(IsFighterHeld());
}

// A found poster turns the fighter away: a second visit before its reward came would pay again.
TEST_F(FolkTest, AFoundPosterIsRefusedAndPaysOnce) {
    const Ref<Object> sheet = FindObject("Poster/Sheet");
    State_MC_Move& walk = *GameManager::LocalPlayer<State_MC_Move>();
    const int bonus = sheet->Get<Poster>()->scoreBonus;
    // Left standing after its reward, so that only the refusal keeps the second visit from paying.
    sheet->Get<Poster>()->rootObj = nullptr;
    ScoreManager::Statics().score = 0;
    for (int tap = 0; tap < 2; ++tap) {
        walk.ForceClick(sheet);
        ASSERT_TRUE(WaitUntil([&] { return !walk.IsCurrent(); }, 4)) << tap;
        Wait(0.5f);
    }
    // A second payment would need time to arrive, so the score is read only after this wait.
    Wait(4);
    EXPECT_TRUE(sheet->Get<Poster>()->found);
    EXPECT_EQ(ScoreManager::Statics().score, 2 * bonus) << "two orbs to a gem, once";
}

TEST_F(FolkTest, TheBoxCountsTheLinesOfWhatItShows) {
    const Ref<TextDialog> box = TextDialog::Find();
    DialogHandler greeting;
    greeting.dialogs.emplace_back().text = "Hello";
    box->SetDialogs(greeting);
    // Plain lines give way to the handler, and so does their number.
    box->SetDialogs(std::vector<std::string>{"one", "two", "three"});
    box->Open(false);
    ASSERT_TRUE(WaitUntil([&] { return box->animating && !box->writing; }, 2));
    EXPECT_EQ(box->textObj->text, "Hello");
    // One click closes the box because the handler holds one line. Had the count stayed at the 3
    // plain lines, the box would still be started.
    box->OnClick();
    EXPECT_FALSE(box->started);
}

TEST_F(FolkTest, OnlyEnemiesHurtTheAllyAndArmourTakesItFirst) {
    // A hit whose source is the local player leaves npcHit unset; the later hits, which name no
    // source, set it.
    Strike({.amount = 3, .type = DamageType::SUPER, .sourceId = GameManager::LocalPlayerHealth()->ViewId()});
    EXPECT_FALSE(LevelManager::Statics().npcHit);

    ally->hasArmor = true;
    ally->currentArmorLife = 3;
    Strike({.amount = 2, .type = DamageType::GUN});
    EXPECT_TRUE(LevelManager::Statics().npcHit);
    Strike({.amount = 2, .type = DamageType::SWORD});
    EXPECT_EQ(ally->currentArmorLife, 1);
    EXPECT_EQ(ally->currentHealth, 8);
    // Armour stands at 1 and health at 8 before this hit. The last armour point takes 1 of the 3,
    // and the remaining 2 bring health down to 6.
    Strike({.amount = 3, .type = DamageType::EXPLOSION});
    EXPECT_EQ(ally->currentHealth, 6);
    EXPECT_FALSE(ally->stateMachine->IsIn("State_NPC_Hit"));
}

TEST_F(FolkTest, TheAllyHangsBackInABattle) {
    BattleManager::Statics().battleInProgress = true;
    // The state is set only once. The ally comes from z = 12 and stops about 5 from the origin
    // during the battle; lowering the flag is enough to let it close in to about 3.
    ally->Get<State_NPC_Follow>()->Set();
    Wait(3);
    EXPECT_NEAR(ally->Position().z, 5, 0.6f);
    BattleManager::Statics().battleInProgress = false;
    Wait(2);
    EXPECT_NEAR(ally->Position().z, 3, 0.6f);
}

TEST_F(FolkTest, AScriptedWalkIsSafeAndEndsInItsDialog) {
    const Ref<State_NPC_Move> walk = ally->Get<State_NPC_Move>();
    walk->SetDialog(FindObject("Second")->Get<DialogAI>());
    walk->SetDestination(FindObject("Home"));
    Wait(0.3f);
    // Lands in the middle of the walk. If it counted, the ally would die before reaching Home and
    // the dialog would not open.
    Strike({.amount = 99, .type = DamageType::SWORD});
    Wait(2);
    EXPECT_TRUE(ally->IsAlive());
    EXPECT_TRUE(ally->stateMachine->IsIn("State_NPC_Idle"));
    EXPECT_TRUE(TextDialog::Find()->started);
}

TEST_F(FolkTest, ATalkerMovesOnToItsLastDialogOrItsCapAndCompletesOnce) {
    const Ref<TextDialog> box = TextDialog::Find();
    // With a cap of 1000 the talker plays 0, 1, 2 and then 2 again, and the repeat adds no second
    // completion. With a cap of 1 it stays on dialog 1, so it never reaches the last one and never
    // completes.
    for (const auto& [cap, heard, completions] :
         {std::tuple{1000, std::vector{0, 1, 2, 2}, 1}, {1, std::vector{0, 1, 1, 1}, 0}}) {
        SCOPED_TRACE(cap);
        const Ref<NPC_clickable> talker = Spawn(R"({"NPC_clickable": {"dialogHandlers": [
            {"dialogs": [{"text": "0"}]}, {"dialogs": [{"text": "1"}]}, {"dialogs": [{"text": "2"}]}]}})")
                                              ->Get<NPC_clickable>();
        talker->SetMaxDialogId(cap);
        int completed = 0;
        talker->onCompleted.Add(nullptr, [&] { ++completed; });
        for (const int dialog : heard) {
            talker->StartDialog();
            ASSERT_TRUE(WaitUntil([&] { return box->animating && !box->writing; }, 2));
            EXPECT_EQ(box->textObj->text, std::to_string(dialog));
            box->OnClick();
            Step();
        }
        EXPECT_EQ(completed, completions);
        // The first dialog cannot be chosen again this way.
        talker->SetDialogId(0);
        EXPECT_EQ(talker->curDialogHandlerId, heard.back());
        // The cap limits only how far the talker moves on by itself: 2 is accepted here even when
        // the cap is 1.
        talker->SetDialogId(2);
        EXPECT_EQ(talker->curDialogHandlerId, 2);
        talker->Self().Destroy();
    }
}

}  // namespace
}  // namespace Tavrisk
