/*
 * Replays sword strokes on an armed fighter and checks when the sword can hurt and whether it
 * meets a capsule placed in its way. The animator's states drive everything: they switch the
 * sword's collider and trail, and the counter on the target notes each entry of the blade. Time
 * has to be stepped after each replay before either can be read.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/lines.h"
#include "game/player/sword/player_sword_swoosh.h"
#include "game/player_gear/weapons/sword.h"
#include "support/engine_test.h"

namespace Tavrisk {
namespace {

/// Counts the times that a trigger enters its collider.
class TouchCounter : public Component {
public:
    int touches = 0;
    void OnTriggerEnter(Collider&) override { ++touches; }
};

class SwordSwooshTest : public EngineTest {
protected:
    void SetUp() override {
        // The inventory is spawned disabled, and SpawnWeapons below hands it the sword directly.
        const Ref<Object> fighter = Spawn(R"({"Model": {"model": "fighter"}, "Animator": {"controller": "fighter"},
            "PlayerInventory": {"enabled": false, "swordHandBone": "SwordBone"}, "PlayerSwordSwoosh": {}})");
        animator = fighter->Get<Animator>();
        inventory = fighter->Get<PlayerInventory>();
        inventory->SpawnWeapons("sword_default", {}, {}, {});
        // The centre lies at half the height, 0.7 of 1.4, so the capsule stands on its object's
        // position.
        target = Spawn(R"({"Body": {"isKinematic": true},
                           "CapsuleCollider": {"radius": 0.35, "height": 1.4, "center": [0, 0.7, 0]}})")
                     ->Add<TouchCounter>();
        Step();
    }

    // Each call also checks that collider and trail agree, so a sword that hurts without its
    // trail, or the reverse, fails wherever this is used.
    bool IsDangerous() const {
        const bool hurts = inventory->sword->Get<BoxCollider>()->IsEnabled();
        EXPECT_EQ(inventory->sword->Get<WeaponTrail>()->emit, hurts);
        return hurts;
    }

    Ref<Animator> animator;
    Ref<PlayerInventory> inventory;
    Ref<TouchCounter> target;
};

TEST_F(SwordSwooshTest, EveryStrokeIsANewSwingThatConnectsAndThenEnds) {
    for (const std::string stroke : {"Slash_R_w", "Slash_L_w", "Slash_V_w", "Slash_Thrust", "Slash_Charged"}) {
        for (const std::string& state : {stroke, stroke + "_blend"}) {
            for (const float distance : {0.4f, 1.5f}) {
                SCOPED_TRACE(fmt::format("{} at {} m", state, distance));
                target->Self().SetPosition(kForward * distance);
                target->touches = 0;
                // Taken before the replay because the number carries on from stroke to stroke on
                // the same sword.
                const int swing = inventory->swordAI->currentHitID;
                // The charged stroke on the run is not among the clips that switch the trail: the stroke state does.
                const bool switched = state != "Slash_Charged_blend";
                animator->Replay(state);
                Step(2);
                EXPECT_EQ(IsDangerous(), switched);
                // Must grow for every stroke, even the one that leaves the trail off, and may grow
                // by more than one.
                EXPECT_GE(inventory->swordAI->currentHitID, swing + 1);
                Wait(0.8f);
                EXPECT_EQ(target->touches > 0, switched);
                EXPECT_FALSE(IsDangerous());
            }
        }
    }
}

TEST_F(SwordSwooshTest, OnlyTheNamedStrokeClipsSwitchTheTrail) {
    // Switched on by hand, because a clip that leaves the trail alone could not be told from one
    // that ends it if the trail were off already.
    animator->Get<PlayerSwordSwoosh>()->StartTrail();
    animator->Replay("Slash_Charged_blend");
    Wait(0.8f);
    EXPECT_TRUE(IsDangerous()) << "a clip outside the list leaves the trail as it was";
    animator->Replay("Slash_Thrust");
    Step(2);
    EXPECT_TRUE(animator->IsIn("Slash_Thrust_w"));
    Wait(0.8f);
    EXPECT_FALSE(IsDangerous()) << "the thrust's clip ends the trail under its longer name";
}

TEST_F(SwordSwooshTest, AStrokeOverAStrokeKeepsTheSwordOnAndAHitTurnsItOff) {
    for (const char* state : {"Slash_R_w", "Slash_R_w_blend"}) {
        animator->Replay(state);
        Step(5);
        // Cuts into the stroke that is still running. What the first stroke does on leaving must
        // not switch off the sword for the second.
        animator->Replay(state);
        Step();
        EXPECT_TRUE(IsDangerous()) << state;
        animator->SetTrigger("Hit");
        Step();
        EXPECT_FALSE(IsDangerous()) << state;
    }
}

TEST_F(SwordSwooshTest, EachAirStrokeLeavesALiftedEnemyAndStrikesItAgain) {
    // Lifts the capsule so that it reaches from 1.58 to 2.98 in height.
    target->Self().SetPosition({0, 1.58f, 1.1f});
    animator->Get<PlayerSwordSwoosh>()->StartTrail();
    animator->Replay("Combo_Air_4");
    ASSERT_TRUE(WaitUntil([&] { return animator->IsIn("Combo_Slam"); }));
    // A blade that stayed inside the capsule would count once, so four touches show that it left
    // in between.
    EXPECT_GE(target->touches, 4);
}

}  // namespace
}  // namespace Tavrisk
