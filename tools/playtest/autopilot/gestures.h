#pragma once

#include "playtest/autopilot/pilot.h"

namespace Tavrisk {

/// Walking by taps: taps the ground some way along the path to `point` and lets the fighter set off. False when no way
/// leads nearer.
bool TapTowards(Pilot& pilot, Vec3 point);

}  // namespace Tavrisk
