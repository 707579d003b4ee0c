#include "game/player_gear/scripting/tutorials.h"
#include "playtest/autopilot/pilot.h"

namespace Tavrisk {
namespace {

/// Goes to where the lesson is given and presses that button until it is learnt.
void Practise(Pilot& pilot, const Tutorial& tutorial, const std::string& button) {
    constexpr float kBreath = 0.6f;
    constexpr int kTries = 20;
    const Ref<const Tutorial> lesson = tutorial;
    const auto learnt = [&] { return !lesson || lesson->IsOver(); };
    if (!learnt()) pilot.WalkTo(lesson->Position());
    pilot.Insist(
        "the lesson of the " + button, learnt,
        [&] {
            pilot.TapButton(button);
            pilot.Wait(kBreath);
        },
        kTries);
}

const RegisterTask<TutorialSlash> strokes([](Pilot& pilot, TutorialSlash& lesson) {
    Practise(pilot, lesson, "SwordButton");
});
const RegisterTask<TutorialDash> dashes([](Pilot& pilot, TutorialDash& lesson) {
    Practise(pilot, lesson, "DashButton");
});
const RegisterTask<TutorialFire> shots([](Pilot& pilot, TutorialFire& lesson) {
    Practise(pilot, lesson, "GunButton");
});

}  // namespace
}  // namespace Tavrisk
