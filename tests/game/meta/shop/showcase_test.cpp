#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/model.h"
#include "engine/ui/controls.h"
#include "game/meta/showcase/mannequin.h"
#include "shop_fixture.h"

namespace Tavrisk {
namespace {

using ShowcaseTest = ShopFixture;

TEST_F(ShowcaseTest, TheConfiguratorSwapsModelsMaterialsAndPresets) {
    Open("Configurator");
    const Ref<Object> rows = FindObject("Left/Hat");
    EXPECT_FALSE(FindObject("Hat/Previous")->Get<Button>()->interactable);
    Tap({"Hat/Next", "Hat/Next", "Neck/Next"});
    EXPECT_TRUE(Shows("HatAnchor/Sombrero") && Shows("Base/Bow Tie"));
    EXPECT_FALSE(Shows("HatAnchor/Topper") || Shows("Base/Scarf Ring"));
    ASSERT_EQ(rows->ChildCount(), 4) << "a heading, the model and its two materials";

    Tap({"Presets/Next"});
    EXPECT_FALSE(Shows("Base"));
    TouchDriver(*engine).Tap(*rows->Child(3)->Find("Next"));
    Step(2);
    EXPECT_FALSE(Shows("Elder")) << "changing the base character brings it back";
    EXPECT_EQ(TextOf("Presets/Caption"), "None");
    EXPECT_EQ(FindObject("HatAnchor/Sombrero")->Get<Model>()->MaterialAt(1).name, "Ivory");
    Tap({"Animations/Next"});
    EXPECT_TRUE(FindObject("Base")->Get<Animator>()->IsIn("Guard"));
}

TEST_F(ShowcaseTest, TheMannequinWalksItsFiftyHats) {
    Open("HatShowcase");
    const Ref<DummyScript> dummy = FindFirst<DummyScript>();
    for (int press = 0; press < 51; ++press) {
        const int before = dummy->prePose;
        TouchDriver(*engine).Tap(*FindObject("NextHat"));
        ASSERT_NE(dummy->numPose, before);
    }
    Tap({"Stand3"});
    EXPECT_EQ(dummy->hat->Name(), "Floral Helm_version3");
    EXPECT_EQ(TextOf("HatName"), "Floral Helm");
    EXPECT_EQ(dummy->targetHat->ChildCount(), 1);

    dummy->numPose = 8;
    Tap({"NextPose"});
    EXPECT_TRUE(dummy->anim->IsIn("Pose1"));
    dummy->hat->SetName("Fez");
    Step();
    EXPECT_EQ(TextOf("HatName"), "Fez");
}

TEST_F(ShowcaseTest, MouseLookKeepsItsPitchAndStopsAtItsLimit) {
    const Ref<Object> eye = Spawn(R"({"rotation": [-10, 0, 20], "MouseLookImproved": {}})");
    Step(2);
    EXPECT_NEAR(eye->Forward().y, std::sin(glm::radians(10.0f)), 1e-3);
    EXPECT_NEAR(eye->Right().y, 0, 1e-3);
    for (const float y : {0.0f, 300.0f, 600.0f}) {
        InputFeed::MouseMove({0, y});
        Step();
    }
    EXPECT_NEAR(eye->Forward().y, std::sin(glm::radians(60.0f)), 1e-3);
}

}  // namespace
}  // namespace Tavrisk
