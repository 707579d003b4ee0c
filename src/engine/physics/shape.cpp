/*
 * Measures the signed gap between convex shapes, and casts one towards another by measuring again
 * after each step. Measure picks the method by core: points and pairs of segments are solved
 * directly, a segment against a box or cylinder is bisected over point measurements, and boxes and
 * cylinders among themselves go to Bullet. The normal runs from the second shape to the first, and
 * Advance takes its steps by it.
 */
#include "engine/physics/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>

namespace Tavrisk::Physics {
namespace {

constexpr float kTiny = 1e-6f;
constexpr float kTouching = 2e-4f;
constexpr int kCastSteps = 32;
constexpr int kBisections = 12;

float SignOf(float value) { return value < 0 ? -1.0f : 1.0f; }
Vec3 HalfAxis(const Shape& shape) { return shape.half.y > 0 ? shape.rotation * Vec3(0, shape.half.y, 0) : kZero; }

Gap GapAlong(Vec3 from, Vec3 offset, Vec3 fallbackNormal) {
    const float distance = Length(offset);
    return {distance, distance > kTiny ? offset / distance : fallbackNormal, from};
}

// `excess` is how far the point lies beyond the faces on each axis, and the largest picks the
// face, y winning ties. Inside, with half sizes of 1, (0.5, 0.9, 0) gives (-0.5, -0.1, -1): a
// depth of 0.1 below the top. Outside, the offset from the clamped point also covers edges and
// corners.
Gap MeasureBox(Vec3 point, Vec3 half) {
    const Vec3 excess = glm::abs(point) - half;
    const int face = excess.y >= excess.x && excess.y >= excess.z ? 1 : excess.x >= excess.z ? 0 : 2;
    Vec3 normal = kZero;
    normal[face] = SignOf(point[face]);
    if (excess[face] <= 0) return {excess[face], normal};
    return GapAlong(kZero, point - glm::clamp(point, -half, half), normal);
}

/// A cylinder is a box in the plane through its axis and the point.
Gap MeasureCylinder(Vec3 point, Vec3 half) {
    const Gap radial = GapAlong(kZero, Flat(point), kRight);
    // The infinite third half size keeps z from ever being the chosen face.
    const Gap section = MeasureBox({radial.distance, point.y, 0}, {half.x, half.y, kInfinity});
    return {section.distance, radial.normal * section.normal.x + kUp * section.normal.y};
}

Gap MeasureCore(Vec3 point, const Shape& shape) {
    switch (shape.core) {
        case Shape::Core::Box: return MeasureBox(point, shape.half);
        case Shape::Core::Cylinder: return MeasureCylinder(point, shape.half);
        case Shape::Core::Segment: break;
    }
    return GapAlong(kZero, point - kUp * Clamp(point.y, -shape.half.y, shape.half.y), kRight);
}

// Finds the nearest points center + a * s and center + b * t, with s and t from -1 to 1: a guess
// at s gives t, which gives the final s. For spheres, whose axis is zero, and for parallel axes
// `within` falls back to 0, the middle. Spheres of radius 1 and 2 with centers 5 apart end at 5 -
// 3 = 2.
Gap MeasureSegments(const Shape& first, const Shape& second) {
    const Vec3 a = HalfAxis(first);
    const Vec3 b = HalfAxis(second);
    const Vec3 apart = first.center - second.center;
    const float aa = glm::dot(a, a);
    const float bb = glm::dot(b, b);
    const float ab = glm::dot(a, b);
    const auto within = [](float top, float bottom) { return bottom > kTiny ? Clamp(top / bottom, -1, 1) : 0.0f; };

    const float guess = within(ab * glm::dot(b, apart) - bb * glm::dot(a, apart), aa * bb - ab * ab);
    const float t = within(glm::dot(b, apart) + guess * ab, bb);
    const float s = within(t * ab - glm::dot(a, apart), aa);
    Gap gap = GapAlong(second.center + b * t, apart + a * s - b * t, kRight);
    gap.point += gap.normal * second.rounding;
    gap.distance -= first.rounding + second.rounding;
    return gap;
}

/// The distance to a convex shape has one minimum along a segment, so its slope can be bisected.
Gap MeasureSegment(const Shape& segment, const Shape& other) {
    const Vec3 axis = HalfAxis(segment);
    Vec3 low = segment.center - axis;
    Vec3 high = segment.center + axis;
    Gap best = Measure(low, other);
    // The normal is the direction in which the distance grows, so its dot product with the axis
    // gives the slope towards `high`.
    const auto falls = [&](const Gap& gap) { return glm::dot(gap.normal, axis) < -kTiny; };
    if (falls(best)) {
        best = Measure(high, other);
        // If the distance still falls at the far end, that end is nearest. Otherwise twelve
        // halvings narrow the search to 1/4096 of the segment.
        const int steps = falls(best) ? 0 : kBisections;
        for (int step = 0; step < steps; ++step) {
            const Vec3 middle = (low + high) / 2.0f;
            const Gap gap = Measure(middle, other);
            (falls(gap) ? low : high) = middle;
            if (gap.distance <= best.distance) best = gap;
        }
    }
    best.distance -= segment.rounding;
    return best;
}

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

/// A box or a cylinder as Bullet takes it.
struct Hull {
    static constexpr float kSmallest = 0.002f;

    Hull(const Shape& shape, Vec3 origin)
        : box(ToBullet(glm::max(shape.half, kSmallest))),
          cylinder(ToBullet(glm::max(shape.half, kSmallest))),
          convex(shape.core == Shape::Core::Box ? static_cast<btConvexShape*>(&box) : &cylinder),
          transform(btQuaternion(shape.rotation.x, shape.rotation.y, shape.rotation.z, shape.rotation.w),
                    ToBullet(shape.center - origin)) {}

    btBoxShape box;
    btCylinderShape cylinder;
    // Points into this same object, so a copied Hull would still refer to the one it was copied
    // from.
    btConvexShape* convex;
    btTransform transform;
};

Gap MeasureHulls(const Shape& first, const Shape& second) {
    // Both hulls are placed relative to the first center, which keeps the numbers small far from
    // the world's origin; the result's point gets the center back.
    const Hull a(first, first.center);
    const Hull b(second, first.center);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector detector(a.convex, b.convex, &simplex, &depth);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = a.transform;
    input.m_transformB = b.transform;
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    // The solver gives up on some perfectly symmetric overlaps.
    if (!result.m_hasResult) return Measure(first.center, second);
    return {result.m_distance, FromBullet(result.m_normalOnBInWorld), FromBullet(result.m_pointInWorld) + first.center};
}

/// Newton's method: between convex shapes a step to the separating plane never passes the first touch.
template <class GapAfter>
std::optional<Impact> Advance(Gap gap, Vec3 direction, float reach, GapAfter gapAfter) {
    constexpr float kGrazing = 1e-4f;
    float travel = 0;
    for (int step = 0; step < kCastSteps; ++step) {
        const float approach = -glm::dot(gap.normal, direction);
        // At the start a touch counts only when closing in, so that a shape can slide along or
        // leave what it touches. After a step, any touch is a hit.
        if (gap.distance <= kTouching && (step > 0 || approach > kGrazing)) return Impact{travel, gap};
        if (approach <= kGrazing) return {};
        // With a gap of 1 and a direction 60 degrees off the normal, `approach` is 0.5 and the
        // step is 2.
        travel += gap.distance / approach;
        if (travel > reach) return {};
        gap = gapAfter(direction * travel);
    }
    return {};
}

}  // namespace

Aabb Shape::WorldBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    Vec3 extent = glm::abs(axes[1]) * half.y + rounding;
    if (core == Core::Box) extent += glm::abs(axes[0]) * half.x + glm::abs(axes[2]) * half.z;
    // A disc reaches radius * sqrt(1 - y²) along a world axis, where y is the cylinder axis's
    // share of it; the squares of the other two columns add up to the same. Upright, that is the
    // radius along x and z and nothing along y.
    if (core == Core::Cylinder) extent += glm::sqrt(axes[0] * axes[0] + axes[2] * axes[2]) * half.x;
    return {center - extent, center + extent};
}

float Shape::Thickness() const { return std::min({half.x, half.y, half.z}) + rounding; }

Gap Measure(Vec3 point, const Shape& shape) {
    Gap gap = MeasureCore(glm::conjugate(shape.rotation) * (point - shape.center), shape);
    gap.distance -= shape.rounding;
    gap.normal = shape.rotation * gap.normal;
    // The signed distance makes this work from both sides: 0.25 from the center of a sphere of
    // radius 1, the distance is -0.75 and the point moves out to 1.
    gap.point = point - gap.normal * gap.distance;
    return gap;
}

Gap Measure(const Shape& first, const Shape& second) {
    const bool secondIsRound = second.core == Shape::Core::Segment;
    if (first.core == Shape::Core::Segment)
        return secondIsRound ? MeasureSegments(first, second) : MeasureSegment(first, second);
    if (!secondIsRound) return MeasureHulls(first, second);
    // Measured the other way round, the point lies on `first`; following the normal for the
    // distance brings it onto `second`.
    const Gap reverse = MeasureSegment(second, first);
    return {reverse.distance, -reverse.normal, reverse.point + reverse.normal * reverse.distance};
}

std::optional<Impact> Cast(Shape mover, Vec3 direction, float reach, const Shape& target) {
    const Vec3 start = mover.center;
    return Advance(Measure(mover, target), direction, reach, [&](Vec3 offset) {
        mover.center = start + offset;
        return Measure(mover, target);
    });
}

std::optional<Impact> CastPoint(Vec3 origin, Vec3 direction, float reach, const Shape& target) {
    const Gap start = Measure(origin, target);
    if (start.distance < 0) return {};
    return Advance(start, direction, reach, [&](Vec3 offset) { return Measure(origin + offset, target); });
}

}  // namespace Tavrisk::Physics
