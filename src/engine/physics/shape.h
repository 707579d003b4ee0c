#pragma once

#include <optional>

#include "engine/physics/aabb.h"

namespace Tavrisk::Physics {

/// A convex volume in world space: a core, grown by `rounding`. Points, spheres and capsules have a segment as core.
struct Shape {
    enum class Core { Segment, Box, Cylinder };

    Core core = Core::Segment;
    Vec3 center = kZero;
    Quat rotation = kIdentity;
    /// Half the core's size along its own axes. Segments and cylinders run along y.
    Vec3 half = kZero;
    float rounding = 0;

    static Shape Sphere(Vec3 center, float radius) { return {.center = center, .rounding = radius}; }
    static Shape Box(Pose pose, Vec3 size) { return {Core::Box, pose.position, pose.rotation, glm::abs(size) / 2.0f}; }

    Aabb WorldBounds() const;
    /// Half its extent where it is thinnest.
    float Thickness() const;
    bool operator==(const Shape&) const = default;
};

/// How far one shape is from another.
struct Gap {
    /// Negative by the depth when they overlap.
    float distance = 0;
    /// From the second shape towards the first.
    Vec3 normal = kUp;
    /// On the second shape's surface.
    Vec3 point = kZero;
};

Gap Measure(Vec3 point, const Shape& shape);
Gap Measure(const Shape& first, const Shape& second);

/// Where a moving shape first touches another.
struct Impact {
    float travel = 0;
    Gap gap;
};

/// Moves `mover` up to `reach` along the unit `direction`. Shapes that touch at the start meet only if they close in.
std::optional<Impact> Cast(Shape mover, Vec3 direction, float reach, const Shape& target);
/// As `Cast` for a point, except that one starting inside never hits.
std::optional<Impact> CastPoint(Vec3 origin, Vec3 direction, float reach, const Shape& target);

}  // namespace Tavrisk::Physics
