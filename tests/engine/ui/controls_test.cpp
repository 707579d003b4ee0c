/*
 * Drives buttons, sliders, text fields, joysticks and colliders with simulated fingers and keys,
 * and checks what reaches them. Show builds a screen from JSON, after which Part and Find fetch
 * pieces of it by name. Fingers take positions as fractions of the screen, and a control without
 * an anchor sits in the middle at (0.5, 0.5). CountClicks hands back a reference, so the number
 * read later includes the clicks made since.
 */
#include "engine/input/input_system.h"
#include "engine/ui/screen_test.h"

namespace Tavrisk {
namespace {

using ControlsTest = ScreenTest;

TEST_F(ControlsTest, AButtonClicksOnlyWhenTheFingerLiftsOnIt) {
    Show(R"("Go": {"extends": "ui_button"})");
    const int& clicks = CountClicks("Go");
    int releases = 0;
    Part<Button>("Go").onRelease.Add(nullptr, [&] { ++releases; });

    Tap("Go");
    // The first swipe leaves the button, which releases without clicking. The second begins
    // outside, so lifting on the button counts as neither.
    fingers.Swipe({0.5f, 0.5f}, {0.9f, 0.9f}, 0.1f);
    fingers.Swipe({0.9f, 0.9f}, {0.5f, 0.5f}, 0.1f);
    fingers.Press({0.5f, 0.5f});
    Step();
    // Letting go of everything through the feed ends the press but is no click, even though the
    // finger was on the button. It is the third release.
    InputFeed::ReleaseAll();
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(releases, 3);
}

TEST_F(ControlsTest, AKeyCapShowsTheLayoutsLetterUnlessATouchScreenIsInUse) {
    PerEngine<InputSystem>().legends["w"] = "Z";
    Show(R"("Up": {"extends": "ui_key_cap", "with": {"key": "w"}})");
    const Ref<Object> cap = screen->Find("Cap");
    EXPECT_EQ(Part<Text>("Legend").text, "Z");

    InputFeed::Mouse(MouseButton::Left, true, {5, 5});
    Step();
    EXPECT_TRUE(cap->IsActive()) << "the mouse is no touch screen";
    fingers.Press({0.5f, 0.5f});
    Step();
    EXPECT_FALSE(cap->IsActive());
    // A key press brings the cap back after the touch has hidden it.
    fingers.PressKey("j");
    EXPECT_TRUE(cap->IsActive());
}

TEST_F(ControlsTest, ACoveredOrDisabledButtonTakesNeitherTouchNorKey) {
    Show(R"("Group": {"UiGroup": {}, "children": {"Go": {"extends": "ui_button", "with": {"keys": ["space"]}}}},
            "Flash": {"Image": {}}, "Shade": {"extends": "ui_shade", "active": false})");
    const int& clicks = CountClicks("Go");
    const auto presses = [&] {
        // This must be a copy, as clicks itself changes with the presses below.
        const int before = clicks;
        Tap("Go");
        fingers.PressKey("space");
        return clicks - before;
    };
    // One click comes from the finger and one from the key.
    EXPECT_EQ(presses(), 2) << "a picture on top lets touches through";

    screen->Find("Shade")->SetActive(true);
    EXPECT_EQ(presses(), 0);
    screen->Find("Shade")->SetActive(false);

    Part<UiGroup>("Group").interactable = false;
    EXPECT_EQ(presses(), 0);
    // A group that is not interactable still covers what lies behind it, whereas an invisible one
    // lets the touch through.
    EXPECT_TRUE(InterfaceAt({640, 360}));

    Part<UiGroup>("Group").interactable = true;
    Part<UiGroup>("Group").alpha = 0;
    EXPECT_EQ(presses(), 0);
    EXPECT_FALSE(InterfaceAt({640, 360}));
}

TEST_F(ControlsTest, AButtonHiddenOrDestroyedUnderAFingerIsLetGo) {
    Show(R"("Go": {"extends": "ui_button"})");
    const int& clicks = CountClicks("Go");
    const int finger = fingers.Press({0.5f, 0.5f});
    Step();
    screen->SetActive(false);
    screen->SetActive(true);
    // Hiding and showing happen within one frame, so the button must drop its press at once and
    // not at the next step.
    EXPECT_FALSE(Part<Button>("Go").IsPressed());
    fingers.Release(finger);
    Step();

    fingers.Press({0.5f, 0.5f});
    Step();
    screen->Destroy();
    Step();
    fingers.ReleaseAll();
    Step();
    // Neither the finger lifted over the button shown again nor the one that outlived its button
    // counts as a click.
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, EscapeOpensAndClosesADialogWhileThePauseStopsTime) {
    Show(
        R"("Pause": {"extends": "ui_icon_button", "with": {"keys": ["escape"], "onClick": [["Menu", "SetActive", true]]}},
            "Menu": {"extends": "ui_dialog", "active": false})");
    Clock::SetScale(0);
    fingers.PressKey("escape");
    Wait(0.3f);
    EXPECT_TRUE(screen->Find("Menu")->IsActive());
    // The panel has to reach its full size on real time, since the clock stands still.
    EXPECT_TRUE(Near(screen->Find("Panel")->LocalScale(), kOne));
    // The Pause button listens to the same key, but the open dialog has to take this press alone,
    // or the menu would be opened again.
    fingers.PressKey("escape");
    EXPECT_FALSE(screen->Find("Menu")->IsActive());
}

TEST_F(ControlsTest, SliderToggleAndDropdownReportTheirValues) {
    Show(R"("Level": {"extends": "ui_slider", "with": {"min": 10, "max": 20, "size": [640, 60]}},
            "Sound": {"extends": "ui_toggle", "with": {"anchor": "left", "onChange": [["Level", "SetActive"]], "on": true}},
            "Pick": {"extends": "ui_dropdown", "with": {"anchor": "top", "options": ["One", "Two", "Three"]}})");
    // The slider is half as wide as the screen and starts at 0.25. The tap lies (0.375 - 0.25) /
    // 0.5 = a quarter along it, so the value is 10 + 2.5.
    fingers.Tap({0.375f, 0.5f});
    EXPECT_NEAR(Part<Slider>("Level").GetValue(), 12.5f, 0.01f);
    // The finger ends beyond the slider's end and below it. The drag goes on regardless, and the
    // value stops at the maximum.
    fingers.Swipe({0.5f, 0.5f}, {1, 0.1f}, 0.1f);
    EXPECT_EQ(Part<Slider>("Level").GetValue(), 20);

    Tap("Sound");
    // The entry in onChange gives SetActive no argument, so it receives the toggle's new value,
    // false.
    EXPECT_FALSE(screen->Find("Level")->IsActive());

    std::vector<int> picks;
    Part<Dropdown>("Pick").onValueChanged.Add(nullptr, [&](int index) { picks.push_back(index); });
    Tap("Pick");
    Tap("Three");
    Tap("Pick");
    // With the list open, this touch closes it and picks nothing, so the single pick is still
    // index 2.
    Tap("Sound");
    EXPECT_EQ(picks, std::vector<int>{2});
    EXPECT_EQ(Part<Text>("Caption").text, "Three");
    EXPECT_FALSE(screen->Find("Items"));
    EXPECT_FALSE(Part<Toggle>("Sound").IsOn()) << "the touch that closes the list does nothing else";
}

TEST_F(ControlsTest, TypingEditsWholeCharactersHidesPasswordsAndPressesNoButtons) {
    Show(R"("Secret": {"extends": "ui_input", "with": {"password": true}, "TextInput": {"characterLimit": 3}},
            "Go": {"extends": "ui_button", "with": {"anchor": "top", "keys": ["a"]}})");
    const int& clicks = CountClicks("Go");
    // No field has the focus yet, so this text goes nowhere.
    fingers.Type("ignored");
    Tap("Secret");
    fingers.Type("aé");
    // The last character takes two bytes in UTF-8, and both must go.
    fingers.PressKey("backspace");
    fingers.PressKey("a");
    // The invalid byte and the line break are dropped. After "a" the limit of 3 leaves room for
    // two more characters, so "y" and "z" are lost.
    fingers.Type("\xff\nüxyz");
    fingers.Tap({0.1f, 0.1f});

    EXPECT_EQ(Part<TextInput>("Secret").GetText(), "aüx");
    // There is one dot for each character, although the text takes four bytes.
    EXPECT_EQ(Part<Text>("Value").text, "•••");
    EXPECT_FALSE(TextInput::Focused());
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, TheJoystickFollowsAThumbOrKeysBesideAnotherFinger) {
    Show(R"("Stick": {"extends": "ui_joystick"}, "Go": {"extends": "ui_button"})");
    const int& clicks = CountClicks("Go");
    Joystick& stick = *Joystick::Named("Movement");

    ASSERT_TRUE(fingers.Steer({0.5f, -0.5f}));
    Tap("Go");
    // The second finger's tap must not move the stick, which is still held by the first.
    ExpectNear(stick.Axes(), {0.5f, -0.5f});
    EXPECT_EQ(clicks, 1);

    stick.SetEnabled(false);
    stick.SetEnabled(true);
    Step();
    // Disabling lets go of the thumb, and enabling does not pick it up again although the finger
    // is still down.
    EXPECT_FALSE(stick.IsHeld());
    fingers.ReleaseAll();

    InputFeed::Key("w", true);
    InputFeed::Key("a", true);
    Step();
    EXPECT_TRUE(stick.IsHeld());
    // Two keys together give a diagonal of length 1, so each axis is 0.707 rather than 1.
    ExpectNear(stick.Axes(), {-0.707f, 0.707f});
    InputFeed::ReleaseAll();
    Step();
    EXPECT_FALSE(stick.IsHeld());
    ExpectNear(stick.Axes(), {0, 0});
}

/// Notes the pointer callbacks it gets.
class PointerLog : public PointerListener {
public:
    void OnPointerDown(const Pointer& /*pointer*/) override { calls += "down "; }
    void OnPointerDrag(const Pointer& /*pointer*/) override { calls += "drag "; }
    void OnPointerClick(const Pointer& /*pointer*/) override { calls += "click"; }

    std::string calls;
};

TEST_F(ControlsTest, AColliderIsPressedAndDraggedUnlessTheInterfaceCoversIt) {
    Spawn(R"({"Camera": {}, "position": [0, 0, -10]})");
    const Ref<Object> crate = Spawn(R"({"Collider": {"center": [0, 1, 0]}})", Vec3(2, 0, 0));
    const Ref<PointerLog> log = crate->Add<PointerLog>();
    Step();
    ASSERT_TRUE(fingers.Tap(*crate));
    // Even a tap that stays in place reports a drag between the press and the click.
    EXPECT_EQ(log->calls, "down drag click");

    log->calls.clear();
    Show(R"("Shade": {"extends": "ui_shade"})");
    // The tap itself still succeeds, so the empty log shows that the shade kept it from the crate.
    ASSERT_TRUE(fingers.Tap(*crate));
    EXPECT_EQ(log->calls, "");
}

}  // namespace
}  // namespace Tavrisk
