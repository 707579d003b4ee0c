#pragma once

#include "playtest/autopilot/pilot.h"

namespace Tavrisk {

/// Walking by taps: taps the ground some way along the path to `point` and lets the fighter set off. False when no way
/// leads nearer.
bool TapTowards(Pilot& pilot, Vec3 point);
/// Sword and gun go by gestures: there are no buttons for them.
bool ActsByGestures();
/// Draws one stroke; over time, every one of the four.
void SwipeStroke(Pilot& pilot);
/// Rests a finger on a point of the world for the time of a shot.
void HoldFireOn(Pilot& pilot, Vec3 point);

}  // namespace Tavrisk
