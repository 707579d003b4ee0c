/*
 * Measures the gap between pairs of convex shapes and compares it with distances worked out by
 * hand. Each pair is measured in both orders: the distance must stay the same and the normal must
 * turn round. A negative distance means that the shapes overlap, by that depth.
 */
#include "engine/physics/shape.h"

#include <gtest/gtest.h>

namespace Tavrisk::Physics {
namespace {

Shape Capsule(Vec3 at, Quat turn = kIdentity) { return {Shape::Core::Segment, at, turn, {0, 1, 0}, 0.5f}; }
Shape Cylinder(Vec3 at) { return {Shape::Core::Cylinder, at, kIdentity, {1, 1, 1}}; }
Shape Cube(Vec3 at, Quat turn = kIdentity) { return Shape::Box({at, turn}, Vec3(2)); }

TEST(Shape, EveryPairingMeasuresTheSameGapFromBothSides) {
    const Quat alongX = AroundAxis(kForward, 90);
    const Quat alongZ = AroundAxis(kRight, 90);
    // The normal points from the second shape towards the first. For the capsule across an edge,
    // the cube's edge rises to 1.414 and the lying capsule's underside is at 2.5 - 0.5 = 2, which
    // leaves 0.586.
    const struct {
        const char* name;
        Shape first;
        Shape second;
        float distance;
        Vec3 normal;
    } cases[] = {
        {"spheres", Shape::Sphere({3, 0, 0}, 1), Shape::Sphere(kZero, 1), 1, kRight},
        {"parallel capsules", Capsule({0.8f, 0.5f, 0}), Capsule(kZero), -0.2f, kRight},
        {"crossed capsules", Capsule({0.5f, 2, 0.5f}, alongX), Capsule(kZero, alongZ), 1, kUp},
        {"capsule on a cube", Capsule({0.3f, 2.4f, 0}), Cube(kZero), -0.1f, kUp},
        {"capsule across an edge", Capsule({0, 2.5f, 0}, alongX), Cube(kZero, AroundAxis(kForward, 45)), 0.586f, kUp},
        {"sphere beside a cylinder", Shape::Sphere({0, 0.5f, 3}, 1), Cylinder(kZero), 1, kForward},
        {"sphere over a cylinder", Shape::Sphere({0.5f, 3, 0}, 1), Cylinder(kZero), 1, kUp},
        {"cubes apart", Cube({3, 0.2f, 0}), Cube(kZero), 1, kRight},
        {"cube sunk into a cylinder", Cube({0, 1.7f, 0.1f}), Cylinder(kZero), -0.3f, kUp},
    };
    for (const auto& pair : cases) {
        SCOPED_TRACE(pair.name);
        const Gap gap = Measure(pair.first, pair.second);
        const Gap reverse = Measure(pair.second, pair.first);
        EXPECT_NEAR(gap.distance, pair.distance, 0.01f);
        EXPECT_NEAR(reverse.distance, pair.distance, 0.01f);
        EXPECT_LT(Distance(gap.normal, pair.normal), 0.02f);
        EXPECT_LT(Distance(reverse.normal, -pair.normal), 0.02f);
    }
    // With both centers in one place no direction stands out, so only the sign of the distance is
    // checked.
    EXPECT_LT(Measure(Cube(kZero), Cube(kZero)).distance, 0);
}

}  // namespace
}  // namespace Tavrisk::Physics
