#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/model.h"
#include "engine/ui/controls.h"
#include "game/meta/showcase/catalogue.h"
#include "game/meta/showcase/mannequin.h"
#include "services/localization.h"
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

TEST_F(ShowcaseTest, TheChosenItemDecidesHowTheShownOneGoes) {
    Open("Configurator");
    const Ref<Object> stand = Spawn("{}");
    const Ref<Object> statue = Spawn("{}");
    ItemsConfiguration slot{.displayName = "Mixed",
                            .slot = stand,
                            .items = {{.source = "Topper"}, {.model = statue}, {.source = "Beanie"}}};
    slot.ActivateModel(0);
    slot.ActivateModel(1);
    Step();
    EXPECT_EQ(stand->ChildCount(), 1) << "a scene object only hides the scene object shown before";
    EXPECT_TRUE(statue->IsActive());

    slot.ActivateModel(2);
    Step();
    EXPECT_FALSE(statue) << "a template replaces what is shown, even an object of the scene";
    EXPECT_EQ(stand->ChildCount(), 2);
    EXPECT_EQ(slot.counter, 2);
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

TEST_F(ShowcaseTest, NamesAreInThePlayersLanguage) {
    PerEngine<Localization>().Select(1);
    Open("Configurator");
    EXPECT_EQ(TextOf("Neck/Heading"), "Cou");
    EXPECT_EQ(TextOf("Neck/Caption"), "Tour de cou");
    Open("HatShowcase");
    Step(2);
    EXPECT_EQ(TextOf("HatName"), "Haut-de-forme classique");
}

TEST_F(ShowcaseTest, TheMouseTurnsTheCharacterAndMovesTheCamera) {
    Open("Configurator");
    const Ref<Object> base = FindObject("Base");
    const Ref<Object> camera = FindObject("Camera");
    const auto drag = [&](MouseButton button, Vec2 by) {
        const Vec2 middle = engine->device.screenSize / 2.0f;
        InputFeed::MouseMove(middle);
        Step(2);
        InputFeed::Mouse(button, true, middle);
        Step();
        InputFeed::MouseMove(middle + by);
        Step();
        InputFeed::Mouse(button, false, middle + by);
        Step();
    };
    drag(MouseButton::Left, {60, 40});
    EXPECT_NEAR(ToEuler(base->Rotation()).y, 150, 0.1);
    drag(MouseButton::Middle, {60, 40});
    EXPECT_NEAR(ToEuler(base->Rotation()).y, 150, 0.1);
    EXPECT_NEAR(ToEuler(camera->Rotation()).x, 3, 0.1);

    const float depth = camera->Position().z;
    InputFeed::Wheel(3);
    Step(2);
    EXPECT_NEAR(camera->Position().z, depth - 0.3f, 1e-3);
}

TEST_F(ShowcaseTest, KeysMoveTheBalloonAndAHeldButtonTurnsTheMannequin) {
    Open("HatShowcase");
    const Ref<Object> balloon = FindObject("Balloon");
    const auto hold = [&](const char* key, int frames) {
        InputFeed::Key(key, true);
        Step(frames);
        InputFeed::Key(key, false);
        Step(30);
    };
    for (const auto& [key, x] : {std::pair{"a", -10}, {"d", 10}}) {
        hold(key, 1);
        EXPECT_NEAR(balloon->Position().x, x, 1e-3) << key;
    }
    hold("q", 12);
    hold("e", 4);
    EXPECT_NEAR(ToEuler(balloon->Rotation()).z, 20, 0.1);
    hold("e", 8);
    hold("z", 400);
    EXPECT_NEAR(ToEuler(balloon->Rotation()).y, 181, 0.1);

    TouchDriver(*engine).Hold(*TouchDriver::PointOf(*FindObject("TurnLeft")), 0.5f);
    EXPECT_NEAR(ToEuler(FindObject("Mannequin")->Rotation()).y, 240, 5);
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
