#pragma once

#include "engine/scene/component.h"

namespace Tavrisk {

/// A smooth path through points in its object's space, travelled by distance.
class BezierPath : public Component {
public:
    std::vector<Vec3> points;
    /// The last point joins the first.
    bool closed = false;

    float Length() const;
    /// With `loop` a distance past the end starts over; without, it stays at the end.
    Vec3 PointAt(float distance, bool loop = true) const;
    Quat RotationAt(float distance, bool loop = true) const;

    static void Describe(Type<BezierPath>& type);

private:
    struct Sample {
        float distance;
        Vec3 point;
        Vec3 tangent;
    };
    const std::vector<Sample>& Samples() const;
    Sample SampleAt(float distance, bool loop) const;

    mutable std::vector<Sample> samples;
    mutable std::vector<Vec3> sampledPoints;
};

}  // namespace Tavrisk
