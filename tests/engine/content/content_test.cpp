/*
 * Checks how templates in JSON become objects: how they extend each other, how references and
 * wired calls find their targets, and how faults are reported. The tests spawn from definitions
 * and look at the Probe components that come out. CheckContent goes through the same kind of
 * definitions without spawning and lists the faults by file and place.
 */
#include "engine/scene/probe.h"

namespace Tavrisk {
namespace {

using Templates = ProbeTest;

// Top sets size to 4 through middle, which does not declare it, so base computes 4 * 3 + 1 = 13.
// The child's name is filled in before the children are merged, so "Arm4" in top changes the arm
// from base and keeps its count of 1. A "+" after a field's name adds to the inherited list, and
// null removes a child.
TEST_F(Templates, ExtendOverrideAndPassParametersDown) {
    Define("templates", R"json({
        "base": {"params": {"size": 2, "lit": false},
                 "Probe": {"count": "$(size * 3 + 1)", "weights": [1]},
                 "children": {"Lamp": {"if": "$lit"}, "Gone": {}, "Arm${size}": {"Probe": {"count": 1}}}},
        "middle": {"extends": "base", "with": {"lit": true}, "Probe": {"mood": "Angry", "weights+": [2]}},
        "top": {"extends": "middle", "with": {"size": 4}, "children": {"Gone": null, "Arm4": {"scale": 3}}}})json");
    const Ref<Object> top = Spawn("top");
    EXPECT_EQ(top->Name(), "top");
    EXPECT_EQ(top->Get<Probe>()->count, 13);
    EXPECT_EQ(top->Get<Probe>()->mood, Probe::Mood::Angry);
    EXPECT_EQ(top->Get<Probe>()->weights, (std::vector<float>{1, 2}));
    EXPECT_TRUE(top->Find("Lamp"));
    EXPECT_FALSE(top->Find("Gone"));
    EXPECT_EQ(top->Find("Arm4")->Get<Probe>()->count, 1);
    EXPECT_EQ(top->Find("Arm4")->Scale(), Vec3(3));
    // Spawned by itself, base keeps its default of lit false, so the lamp is left out.
    EXPECT_FALSE(Spawn("base")->Find("Lamp"));
}

// Both pairs hold an A and a B, and the second pair is named "pair 2". Its A must find the B
// beside it and not the first B in the tree.
TEST_F(Templates, AReferenceFindsTheNearestObjectOfItsName) {
    Define("templates", R"({"pair": {"children": {"A": {"Probe": {"partner": "B"}}, "B": {"Probe": {}}}}})");
    const Ref<Object> both = Spawn(R"({"children": [{"extends": "pair"}, {"extends": "pair"}]})");
    EXPECT_EQ(both->Find("pair 2/A")->Get<Probe>()->partner, both->Find("pair 2/B")->Get<Probe>());
}

// The first call adds the live 1 and the constant 100 to B, the second adds 2 and 100, which makes
// 203. C is destroyed by the first call, so its entry must be passed over in the second. The tag
// is looked up at each call, so an object spawned in between hears the second one and counts 2.
TEST_F(Templates, WiredCallsTakeConstantsOrTheLiveArgumentAndSkipTheDead) {
    const Ref<Object> a = Spawn(R"({
        "Probe": {"onCounted": [["B", "Probe.Add"], ["B", "Probe.Add", 100], ["B", "Probe.mood", "Angry"],
                                ["C", "Destroy"], ["tag:Late", "Probe.Add"]]},
        "children": {"B": {"Probe": {}}, "C": {}}})");
    a->Get<Probe>()->onCounted(1);
    Step();
    const Ref<Object> late = Spawn(R"({"tag": "Late", "Probe": {}})");
    a->Get<Probe>()->onCounted(2);
    EXPECT_EQ(a->Find("B")->Get<Probe>()->count, 203);
    EXPECT_EQ(a->Find("B")->Get<Probe>()->mood, Probe::Mood::Angry);
    EXPECT_FALSE(a->Find("C"));
    EXPECT_EQ(late->Get<Probe>()->count, 2);
}

// The misspelt words are the input under test. Columns count from one: in the first case the brace
// that stands where a value should be is the 17th character.
TEST(ContentCheck, NamesTheFileAndThePlaceOfEachFault) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"t": {"Probe": }})", "bad.json: parse error at line 1, column 17"},
        {R"({"t": {"scale": 1, "scale": 2}})", "bad.json: t/scale: written twice"},
        {R"({"t": {"Prob": {}}})", "bad.json: t/Prob: unknown component"},
        {R"({"t": {"children": {"c": {"Probe": {"cuont": 1}}}}})", "t/c/Probe: Probe has no field \"cuont\""},
        {R"({"t": {"Probe": {"count": "three"}}})", "t/Probe/count: expected a whole number"},
        {R"({"t": {"Probe": {"mood": "Angery"}}})", "t/Probe/mood: expected one of Calm Angry"},
        {R"({"t": {"Probe": {"partner": "Nobody"}}})", "t/Probe/partner: no object is named \"Nobody\""},
        {R"({"t": {"Probe": {"spawns": "ghost"}}})", "t/Probe/spawns: \"ghost\" is not among the templates"},
        {R"({"t": {"Probe": {"onPoked": [[".", "Probe.Ad", 1]]}}})", "t/Probe/onPoked: Probe has no operation \"Ad\""},
        {R"({"t": {"Probe": {"onPoked": [[".", "Probe.Add", "x"]]}}})", "t/Probe/onPoked: expected a whole number"},
        {R"({"t": {"Probe": {"onPoked": [[".", "Probe.count", "x"]]}}})", "t/Probe/onPoked: expected a whole number"},
        {R"({"u": {}, "t": {"extends": "u", "with": [1]}})", "bad.json: t: \"with\" is a map"},
        {R"({"t": {"params": {"w": 1}, "Probe": {"weights": ["$$w"]}}})", "bad.json: t: \"$$w\" needs a list"},
        {R"({"t": {"children": {"c": {"attach": "d", "children": {"d": {}}}}}})", "t/c/attach: cannot be attached"},
        {R"({"t": {"children": {"c": {"extends": "t"}}}})", "bad.json: t/c: \"t\" extends itself"},
        {R"({"u": {}, "t": {"extends": "u", "with": {"size": 1}}})", "bad.json: t: there is no parameter \"size\""},
    };
    for (const auto& [json, fault] : cases) {
        // With no content beneath it, names resolve only within the case itself, so "ghost" cannot
        // be found elsewhere.
        Content content(nullptr);
        content.Define("templates", json, "bad.json");
        const std::vector<std::string> faults = CheckContent(content);
        const auto isIt = [&](const std::string& line) { return line.find(fault) != std::string::npos; };
        // Exactly one line must match, so a fault is neither missed nor listed twice.
        EXPECT_EQ(std::ranges::count_if(faults, isIt), 1) << json << "\n" << testing::PrintToString(faults);
    }
}

// The reference fails only after the object has been begun, so what was built has to be taken down
// again. The step gives leftovers a frame in which to show up among the root objects or in the
// diary.
TEST_F(Templates, ABrokenTemplateGivesOneErrorAndLeavesNothingBehind) {
    ExpectError("no object is named");
    EXPECT_FALSE(Spawn(R"({"Probe": {"partner": "Nobody"}})"));
    Step();
    EXPECT_EQ(engine->ErrorCount(), 1);
    EXPECT_TRUE(RootObjects().empty());
    EXPECT_EQ(ReadDiary(), "");
}

}  // namespace
}  // namespace Tavrisk
