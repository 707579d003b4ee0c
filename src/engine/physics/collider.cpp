/*
 * Turns a collider's settings and its object's pose into a world shape, and answers point queries
 * from it. The shape is worked out anew on each call and does not depend on the proxy, which
 * exists only between `OnEnable` and `OnDisable`.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/world.h"

namespace Tavrisk {
namespace {

const Register<Collider, BoxCollider, SphereCollider, CapsuleCollider, CylinderCollider> types;

/// Takes y to `axis`.
Quat TurnTo(ColliderAxis axis) {
    if (axis == ColliderAxis::Y) return kIdentity;
    // The sense of the turn does not matter, since capsules and cylinders are the same at both
    // ends.
    return AroundAxis(axis == ColliderAxis::X ? kForward : kRight, 90);
}

}  // namespace

void Collider::Describe(Type<Collider>& type) {
    using T = Collider;
    type.Fields<&T::shape, &T::center, &T::size, &T::radius, &T::height, &T::axis, &T::isTrigger, &T::reportsStay,
                &T::navigation>();
}

Aabb Collider::WorldBounds() const { return WorldShape().WorldBounds(); }

bool Collider::Contains(Vec3 point) const {
    // Feet on the floor are inside a zone that stands on the same floor.
    constexpr float kTolerance = 1e-3f;
    return Physics::Measure(point, WorldShape()).distance <= kTolerance;
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const Physics::Gap gap = Physics::Measure(point, WorldShape());
    // A positive distance means outside.
    return gap.distance > 0 ? gap.point : point;
}

Physics::Shape Collider::WorldShape() const {
    using Physics::Shape;
    // Mirrored objects have negative scales, which must not give negative sizes.
    const Vec3 scale = glm::abs(Self().Scale());
    const Vec3 middle = Self().ToWorld(center);
    if (shape == ColliderShape::Box) return Shape::Box({middle, Rotation()}, size * scale);
    if (shape == ColliderShape::Sphere) return Shape::Sphere(middle, radius * std::max({scale.x, scale.y, scale.z}));

    const int along = static_cast<int>(axis);
    // The girth follows the larger scale across the axis, which keeps the section round. For Y,
    // these are Z and X.
    const float girth = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    const float halfLength = height * scale[along] / 2;
    const Quat rotation = Rotation() * TurnTo(axis);
    if (shape == ColliderShape::Cylinder) return {Shape::Core::Cylinder, middle, rotation, {girth, halfLength, girth}};
    // A capsule is a segment thickened by its girth. Height 2 and radius 0.5 give a half segment
    // of 1 - 0.5 = 0.5; one shorter than it is wide becomes a sphere.
    return {Shape::Core::Segment, middle, rotation, {0, std::max(halfLength - girth, 0.0f), 0}, girth};
}

void Collider::OnBuild(Reader& reader) {
    if (std::min({size.x, size.y, size.z, radius, height}) < 0) reader.Fail("a collider's size cannot be negative");
}

void Collider::OnEnable() { proxy = &PerEngine<Physics::World>().Add(*this); }

void Collider::OnDisable() {
    if (proxy) PerEngine<Physics::World>().Remove(*proxy);
    proxy = nullptr;
}

}  // namespace Tavrisk
