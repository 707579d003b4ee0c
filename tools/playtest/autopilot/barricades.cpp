#include "game/enemies/props/state_bd_hit.h"
#include "playtest/autopilot/gestures.h"

namespace Tavrisk {
namespace {

/// The sword button goes through the four strokes in turn while the fighter stands, so the right one always comes.
void BreakDown(Pilot& pilot, State_BD_Hit& intake) {
    constexpr float kStandOff = 1.4f;
    constexpr float kStrokeTime = 0.5f;
    constexpr int kMostStrokes = 60;
    if (!intake.IsEnabled()) return;
    const Ref<Health> door = intake.Get<Health>();
    const Vec3 front = door->Position() - kStandOff * door->Forward();
    pilot.Insist(
        "a barricade", [&] { return !door || !door->IsAlive(); },
        [&] {
            if (Pilot::DistanceTo(front) > kStandOff) pilot.WalkTo(front);
            pilot.Wait(kStrokeTime);
            if (!pilot.TapButton("SwordButton")) SwipeStroke(pilot);
        },
        kMostStrokes);
}

const RegisterTask<State_BD_Hit> barricades(BreakDown);

}  // namespace
}  // namespace Tavrisk
