/*
 * Steps one animator through its definition a frame at a time and checks which state each layer is
 * in and how far it has run. A new animator starts in idle, and Play, CrossFade, triggers and
 * parameters move it on from there. The clock makes sixty frames a second, so thirty steps bring
 * the two-second idle to a normalized time of 0.25. The expected numbers below all follow from
 * that rate and the lengths in the definition.
 */
#include "animation_test.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/state_behaviour.h"

namespace Tavrisk {
namespace {

// Only hit and the base layer's cut use this behaviour, so entering or leaving idle, or moving the
// top layer, adds nothing to what is heard.
class Witness : public StateBehaviour {
    void OnStateEnter(Animator&, std::string_view state) override { Heard().push_back("+" + std::string(state)); }
    void OnStateExit(Animator&, std::string_view state) override { Heard().push_back("-" + std::string(state)); }
};
const Register<Puppet, Witness> types;

// Sleep gives no length and then counts as one second long. The name cut is in both layers on
// purpose, to show which layer a call without a layer number picks.
constexpr const char* kActor = R"({
    "parameters": {"Hit": "trigger", "Wake": "trigger", "Walking": false, "Haste": 1},
    "any": {"hit": "Hit"},
    "states": {
        "idle": {"length": 2, "loop": true, "to": {"walk": "Walking"}},
        "walk": {"length": 0.5, "loop": true, "to": {"idle": "!Walking"}},
        "hit": {"length": 0.25, "blend": 0.2, "behaviours": ["Witness"], "next": "idle"},
        "cut": {"length": 0.5, "speed": "Haste", "behaviours": ["Witness"]},
        "sleep": {"to": {"idle": "Wake"}}},
    "layers": {"top": {"any": {"none": "Hit"}, "states": {"none": {}, "wave": {}, "cut": {}}}}})";

class AnimatorTest : public AnimationTest {
protected:
    void SetUp() override { Animate(kActor); }
};

// Hit lasts 0.25 s, which is 15 frames: after 14 it is still current, and after 16 its "next" has
// led back to idle. Both layers have an "any" transition on the same trigger, so the first to use
// it must not hide it from the other.
TEST_F(AnimatorTest, APlayOrATriggerShowsAtOnceAndTheStateExitsByItself) {
    animator->Play("wave");
    animator->SetTrigger("Hit");
    EXPECT_TRUE(animator->IsIn("hit"));
    EXPECT_TRUE(animator->IsIn("none", 1)) << "every layer sees the trigger";
    Step(14);
    EXPECT_TRUE(animator->IsIn("hit"));
    Step(2);
    EXPECT_TRUE(animator->IsIn("idle"));

    animator->SetBool("Walking", true);
    Step();
    EXPECT_TRUE(animator->IsIn("walk"));
}

// Idle has no transition on Wake, so the trigger stays set through five frames until sleep can use
// it. The second visit to sleep lasts, because the first one used the trigger up.
TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndIsUsedOnce) {
    animator->SetTrigger("Wake");
    Step(5);
    animator->Play("sleep");
    Step();
    EXPECT_TRUE(animator->IsIn("idle"));
    animator->Play("sleep");
    Step(5);
    EXPECT_TRUE(animator->IsIn("sleep"));
}

// The fade is 0.1 of idle's 2 s, so 0.2 s or 12 frames: idle is still current after 11 frames and
// cut is after 13. Cut's own time runs from the start of the fade, so 13 of its 30 frames have
// passed by then.
TEST_F(AnimatorTest, TheSourceStaysCurrentForAFractionOfItsOwnLength) {
    animator->CrossFade("cut", 0.1f);
    for (int frame = 0; frame < 11; ++frame) {
        animator->CrossFade("cut", 0.1f);
        Step();
    }
    EXPECT_TRUE(animator->IsIn("idle"));
    Step(2);
    EXPECT_TRUE(animator->IsIn("cut")) << "asking again must not start the fade over";
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 13 / 30.0f, 1e-4f);
}

// Half of idle's length makes a fade of one second, while hit is over after a quarter of that. It
// must still be current for a frame, or code that waits for the state would miss it.
TEST_F(AnimatorTest, AStateShorterThanItsFadeIsStillSeen) {
    animator->CrossFade("hit", 0.5f);
    EXPECT_TRUE(WaitUntil([&] { return animator->IsIn("hit"); }, 2));
    Step();
    EXPECT_TRUE(animator->IsIn("idle"));
}

// Haste 2 times speed 1.5 runs cut three times as fast: 20 frames give 1 s of its time, or two
// lengths of 0.5 s. Playing the current state again keeps that time, while Replay sets it to zero.
TEST_F(AnimatorTest, TimeRunsPastOneAndOnlyAGivenTimeRestartsAState) {
    animator->SetFloat("Haste", 2);
    animator->speed = 1.5f;
    animator->Play("cut");
    Step(20);
    animator->Play("cut");
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 2, 1e-4f);
    EXPECT_TRUE(animator->HasFinished("cut"));
    animator->Replay("cut");
    EXPECT_EQ(animator->CurrentState().normalizedTime, 0);
}

// The first thirty frames add nothing because the scale is zero. The next thirty count in full and
// give 0.5 s of idle's 2 s.
TEST_F(AnimatorTest, OnlyAnUnscaledAnimatorRunsThroughAPause) {
    Clock::SetScale(0);
    Step(30);
    EXPECT_EQ(animator->CurrentState().normalizedTime, 0);
    animator->unscaledTime = true;
    Step(30);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.25f, 1e-4f);
}

// The first call takes cut on the base layer and the second finds wave only on the top one. The
// calls after them name a state, a layer or a trigger that does not exist there and must leave
// both layers as they were.
TEST_F(AnimatorTest, AnyLayerIsTheFirstWithTheNameAndUnknownNamesAreHarmless) {
    animator->Play("cut");
    animator->Play("wave");
    animator->Play("nothing");
    animator->Play("wave", 0);
    animator->Play("idle", 7);
    animator->CrossFade("nothing", 1);
    animator->SetTrigger("Nothing");
    Step();
    EXPECT_TRUE(animator->IsIn("cut"));
    EXPECT_TRUE(animator->IsIn("wave", 1));
    EXPECT_EQ(animator->CurrentState(7).name, "");

    // An animator without a controller has no layers to search, and the same calls must pass
    // without effect.
    const Ref<Animator> blank = CreateObject("blank")->Add<Animator>();
    blank->Play("cut");
    Step();
    EXPECT_FALSE(blank->IsIn("cut"));
}

// Play only changes the state; the behaviours hear of it during the next step. In the last part
// hit runs out within the second and goes to idle, which has no witness, so the list ends with the
// exit.
TEST_F(AnimatorTest, BehavioursRunAfterTheCallOldExitFirst) {
    animator->Play("cut");
    EXPECT_EQ(TakeHeard(), Words{});
    Step();
    EXPECT_EQ(TakeHeard(), Words{"+cut"});
    animator->Replay("cut");
    Step();
    EXPECT_EQ(TakeHeard(), (Words{"-cut", "+cut"}));
    animator->SetTrigger("Hit");
    Wait(1);
    EXPECT_EQ(TakeHeard(), (Words{"-cut", "+hit", "-hit"}));
}

// The ten disabled frames do not count, so only three move cut: 0.05 s of 0.5 s is 0.1.
// Deactivating goes back to idle at once, yet a Play made while inactive still holds when the
// object is shown, and six frames take sleep to 0.1 of its one second.
TEST_F(AnimatorTest, DisablingPausesButDeactivatingStartsOver) {
    animator->Play("cut");
    animator->SetEnabled(false);
    Step(10);
    animator->SetEnabled(true);
    Step(3);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.1f, 1e-4f);

    puppet->SetActive(false);
    EXPECT_TRUE(animator->IsIn("idle"));
    animator->Play("sleep");
    puppet->SetActive(true);
    Step(6);
    EXPECT_TRUE(animator->IsIn("sleep")) << "a play just before showing is kept";
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.1f, 1e-4f);
}

// The default is jig although bow is listed first, so the order of the states does not decide it.
// Bow has no length and counts as one second, hence 0.5 after thirty frames.
TEST_F(AnimatorTest, AClipPlayerListsItsClips) {
    Define("animators", R"({"dances": {"default": "jig", "states": {"bow": {}, "jig": {}}}})");
    const Ref<ClipPlayer> player = Spawn(R"({"ClipPlayer": {"controller": "dances"}})")->Get<ClipPlayer>();
    EXPECT_EQ(player->ClipNames(), (Words{"bow", "jig"}));
    EXPECT_EQ(player->DefaultClip(), "jig");
    player->Play("bow");
    Step(30);
    EXPECT_NEAR(player->CurrentState().normalizedTime, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace Tavrisk
