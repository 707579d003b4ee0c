/*
 * Works through the tutorials for sword, dash and gun. Each task hands its lesson to one shared
 * routine together with a button name and a gesture, and the routine walks there once and then
 * repeats the input until the lesson is over or has vanished.
 */
#include "game/player_gear/scripting/tutorials.h"
#include "playtest/autopilot/gestures.h"

namespace Tavrisk {
namespace {

constexpr Vec2 kAhead{0.5f, 0.65f};

void DashAhead(Pilot& pilot) { pilot.touch.DoubleTap(kAhead); }
// Aims along the world's forward axis, whichever way the fighter faces.
void FireAhead(Pilot& pilot) { HoldFireOn(pilot, Pilot::Position() + 3.0f * kForward); }

/// Goes to where the lesson is given and presses that button, or makes the gesture, until it is learnt.
void Practise(Pilot& pilot, const Tutorial& tutorial, const std::string& button, void (*gesture)(Pilot&)) {
    constexpr float kBreath = 0.6f;
    constexpr int kTries = 20;
    const Ref<const Tutorial> lesson = tutorial;
    const auto learnt = [&] { return !lesson || lesson->IsOver(); };
    if (!learnt()) pilot.WalkTo(lesson->Position());
    pilot.Insist(
        "the lesson of the " + button, learnt,
        [&] {
            // The gesture is drawn only when the button could not be tapped and the control mode
            // has gestures. Otherwise the try just waits, so 20 tries last at least 12 seconds.
            if (!pilot.TapButton(button) && ActsByGestures()) gesture(pilot);
            pilot.Wait(kBreath);
        },
        kTries);
}

const RegisterTask<TutorialSlash> strokes([](Pilot& pilot, TutorialSlash& lesson) {
    Practise(pilot, lesson, "SwordButton", SwipeStroke);
});
const RegisterTask<TutorialDash> dashes([](Pilot& pilot, TutorialDash& lesson) {
    Practise(pilot, lesson, "DashButton", DashAhead);
});
const RegisterTask<TutorialFire> shots([](Pilot& pilot, TutorialFire& lesson) {
    Practise(pilot, lesson, "GunButton", FireAhead);
});

}  // namespace
}  // namespace Tavrisk
