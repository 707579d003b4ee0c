/*
 * Plays small clips on a puppet with two arms and checks what they write to its objects and
 * fields, and what their events call. Each test defines its own animator through Animate, steps
 * some frames and compares the result with the puppet's rest pose. The arms rest at x -1 and 1,
 * the right one at scale 2, and poses are measured from there. The last two tests check how faults
 * in a definition are reported.
 */
#include "animation_test.h"
#include "engine/animation/animator_definition.h"

namespace Tavrisk {
namespace {

using ClipTest = AnimationTest;

// The "~" swaps left and right and flips x, so the offset of -0.5 for ArmL becomes 0.5 for ArmR,
// which ends at 1 + 0.5. Scale multiplies: 2 at rest times 3 is 6. The state "left" mirrors the
// mirrored pose, which gives the original, so ArmR is back at rest and ArmL turns instead.
TEST_F(ClipTest, PosesAreOffsetsFromRestAndCanBeMirrored) {
    Animate(R"({"poses": {"reach": {"ArmL": [0, 90, 0], "ArmL:at": [-0.5, 1, 0], "Arm*:scale": 3}},
                "states": {"right": {"pose": "~reach"}, "left": {"like": "right", "mirror": true}}})");
    Step();
    const Ref<Object> right = puppet->Find("ArmR");
    EXPECT_TRUE(Near(right->LocalPosition(), {1.5f, 1, 0}));
    EXPECT_TRUE(Near(right->Forward(), -kRight));
    EXPECT_TRUE(Near(right->LocalScale(), Vec3(6)));
    animator->Play("left");
    Step();
    EXPECT_TRUE(Near(right->LocalPosition(), kRight));
    EXPECT_TRUE(Near(puppet->Find("ArmL")->Forward(), kRight));
}

// The last key at 0.37 s falls between frames 22 and 23, so frame 23 is already past it and must
// show the key's value exactly, even with the "back" easing. The arm switches off at 0.3 s, which
// is frame 18, so it is still active after 17.
TEST_F(ClipTest, FieldsAndActivityLandExactlyOnTheirLastKeyAndAreThenLetGo) {
    Animate(R"({"states": {"none": {}, "fade": {"tracks": {
        "Puppet.tint.a": [[0, 0.1], [0.37, 0.7, "back"]], "Puppet.fill": [[0, 0], [0.37, 1]],
        "ArmL:active": [[0, true], [0.3, false]]}}}})");
    const Ref<Puppet> fields = puppet->Get<Puppet>();
    fields->tint.r = 0.5f;
    animator->Play("fade");
    Step(17);
    EXPECT_TRUE(puppet->Find("ArmL")->IsActive());
    Step(6);
    EXPECT_FALSE(puppet->Find("ArmL")->IsActive());
    EXPECT_EQ(fields->tint.a, 0.7f);
    EXPECT_EQ(fields->tint.r, 0.5f);
    EXPECT_EQ(fields->fill, 1);

    // A state without tracks gives the driven fields back the values they had before. After that
    // the animator no longer writes them, so the 9 set by the test stays.
    animator->Play("none");
    Step();
    EXPECT_EQ(fields->fill, 0.25f);
    EXPECT_TRUE(puppet->Find("ArmL")->IsActive());
    fields->fill = 9;
    Step();
    EXPECT_EQ(fields->fill, 9);
}

// With speed 0 the half-second blend could never finish, so the requested time must show in full
// without it. The time is a fraction of the clip: 0.25 of 2 s lies a quarter of the way from 1 to
// 5, which is 2.
TEST_F(ClipTest, AStoppedAnimatorShowsTheTimeItIsGiven) {
    Animate(R"({"blend": 0.5, "states": {"none": {},
                "lift": {"keys": [[0, {"ArmL:at": [0, 1, 0]}], [2, {"ArmL:at": [0, 5, 0]}, "linear"]]}}})");
    Step();
    animator->speed = 0;
    for (const float time : {0.0f, 0.25f}) {
        animator->Play("lift", 0, time);
        Step(3);
        EXPECT_FLOAT_EQ(Height("ArmL"), 1 + 4 * time);
    }
}

// High also matches ArmL, but the layer's "only" list keeps it at the height of 1 from below.
// States without a length count as one second, so the fade takes 30 frames: after 10 the arm is on
// its way, and after 31 it must be exactly there. The empty state "none" lets the lower layer show
// again.
TEST_F(ClipTest, AnUpperLayerFadesOverOnlyItsOwnObjectsAndBackAgain) {
    Animate(R"({"states": {"low": {"pose": {"Arm*:at": [0, 1, 0]}}},
                "layers": {"top": {"only": ["ArmR"], "states": {"none": {}, "high": {"pose": {"Arm*:at": [0, 5, 0]}}}}}})");
    Step();
    for (const auto& [state, height] : {std::pair{"high", 5.0f}, {"none", 1.0f}}) {
        animator->CrossFade(state, 0.5f);
        Step(10);
        EXPECT_NEAR(Height("ArmR"), 3, 1) << state;
        Step(21);
        EXPECT_EQ(Height("ArmR"), height);
        EXPECT_EQ(Height("ArmL"), 1);
    }
}

// The spin ends after 6 frames, so at frame 12 the blend to rest is still under way. A full turn
// looks the same as no turn; blending the angle from 360 down to 0 would swing the arm round
// backwards.
TEST_F(ClipTest, ABlendDoesNotUnwindAFinishedSpin) {
    Animate(R"({"blend": 0.3, "states": {"spin": {"keys": [[0, {}], [0.1, {"ArmL": [0, 360, 0]}]], "next": "rest"},
                                         "rest": {}}})");
    Step(12);
    ASSERT_TRUE(animator->IsIn("rest"));
    EXPECT_LT(Angle(puppet->Find("ArmL")->Forward(), kForward), 0.1f);
}

// The events are listed end first but must be heard in order of time. At speed 15 one frame covers
// 0.25 s, or two and a half laps of 0.1 s, which gives three starts and two ends in a single step.
TEST_F(ClipTest, EventsFireAtBothEndsOnEveryLapAndReachEveryComponent) {
    Animate(R"({"states": {"none": {}, "once": {"length": 0.1, "events": [[0.1, "Say", "end"], [0, "Say", "start"]]},
                           "laps": {"like": "once", "loop": true}}})");
    animator->Play("once");
    Wait(1);
    EXPECT_EQ(TakeHeard(), (Words{"start", "end"}));

    animator->Play("laps");
    animator->speed = 15;
    Step();
    EXPECT_EQ(TakeHeard(), (Words{"start", "end", "start", "end", "start"}));

    puppet->Add<Puppet>()->label = "second ";
    animator->Play("once");
    animator->Play("none");
    Step();
    EXPECT_EQ(TakeHeard(), (Words{"start", "second start"})) << "an event at time 0 survives an instant interruption";
}

// The event falls on the very end of the clip, where "next" would lead to "usual". The event's
// choice wins, and the state it chose still fires its own event at time 0.
TEST_F(ClipTest, AnEventMaySwitchTheState) {
    Animate(R"({"states": {"first": {"length": 0.1, "events": [[0.1, "Switch", "chosen"]], "next": "usual"},
                           "usual": {}, "chosen": {"events": [[0, "Say", "hello"]]}}})");
    Wait(0.5f);
    EXPECT_TRUE(animator->IsIn("chosen"));
    EXPECT_EQ(TakeHeard(), Words{"hello"});
}

// Each case is the body of a state named "broken". Some need that name: "like" refers to the state
// itself, and "to" uses it as a target that exists, so that only the parameter is wrong.
TEST_F(ClipTest, AFaultyDefinitionIsNamedWithItsPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"next": "gone"})", "unknown state 'gone'"},
        {R"({"to": {"broken": "Gone"}})", "unknown parameter 'Gone'"},
        {R"({"pose": "gone"})", "unknown pose 'gone'"},
        {R"({"like": "broken"})", "like itself"},
        {R"({"behaviours": ["Puppet"]})", "unknown state behaviour"},
        {R"({"pose": {"Puppet.gone": 1}})", "unknown field"},
        {R"({"pose": {"Puppet.label": 1}})", "cannot drive"},
        {R"({"keys": [[1, {}], [0.5, {}]]})", "must rise"},
        {R"({"length": 1, "events": [[2, "Say"]]})", "outside the clip"},
        {R"({"lop": true})", "lop"},
    };
    int count = 0;
    for (const auto& [state, fault] : cases) {
        const std::string name = fmt::format("faulty{}", count++);
        // Doubled braces are plain ones to fmt, so the first case becomes {"faulty0": {"states":
        // {"broken": {"next": "gone"}}}}.
        Define("animators", fmt::format(R"({{"{}": {{"states": {{"broken": {}}}}}}})", name, state));
        try {
            content.Load<AnimatorDefinition>("animators", name);
            ADD_FAILURE() << state;
        } catch (const ContentError& error) {
            // The message has to lead a writer to the spot, so it must hold the definition, the
            // state and the fault.
            for (const std::string& part : {name, std::string("broken"), fault})
                EXPECT_NE(std::string(error.what()).find(part), std::string::npos) << error.what();
        }
    }
}

// An object that a pose misses stops the spawn. An operation that no component has is found by
// CheckClipEvents instead, which adds to a list of faults and needs no spawned object.
TEST_F(ClipTest, AMissingObjectOrReceiverIsReported) {
    Define("animators",
           R"({"lost": {"states": {"wave": {"pose": {"Wing": [0, 0, 9]}, "events": [[0, "Sya", "x"]]}}}})");
    ExpectError("'Wing'");
    EXPECT_FALSE(Spawn(R"({"Animator": {"controller": "lost"}})"));

    std::vector<std::string> faults;
    CheckClipEvents(content, faults);
    EXPECT_EQ(std::ranges::count_if(faults, [](const std::string& f) { return f.find("'Sya'") != f.npos; }), 1);
}

}  // namespace
}  // namespace Tavrisk
