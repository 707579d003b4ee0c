#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

/// The clock of a straight move at a steady speed. A move of length 0 is finished.
struct Glide {
    bool moving = false;
    float startTime = 0;
    float journeyLength = 0;

    void Start(Vec3 from, Vec3 to) { *this = {true, Clock::Time(), Distance(from, to)}; }
    /// Puts `object` where the move has got to, between ends that may have shifted; true, once, on arrival.
    bool Step(Object& object, Vec3 from, Vec3 to, float speed) {
        const float done = Progress((Clock::Time() - startTime) * speed, journeyLength);
        object.SetPosition(Lerp(from, to, done));
        moving = done < 1;
        return !moving;
    }
};

}  // namespace Tavrisk
