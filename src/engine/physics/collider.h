#pragma once

#include "engine/physics/aabb.h"
#include "engine/scene/component.h"

namespace Tavrisk {

namespace Physics {
struct Proxy;
struct Shape;
}  // namespace Physics

enum class ColliderShape { Box, Sphere, Capsule, Cylinder };
enum class ColliderAxis { X, Y, Z };

/// What a solid collider is to the navigation mesh.
enum class NavRole {
    /// Walkable on the floor layer and blocking on any other; ignored when it belongs to a body or an agent.
    Auto,
    Walkable,
    Blocking,
    Ignored,
    /// Walkable, and nothing else: rays, triggers and bodies pass through it.
    WalkableOnly,
};

/// A solid or a trigger volume that follows its object's pose and scale. `SetEnabled` switches it.
///
/// Contacts go to the components of both colliders' own objects, and need no `Body` on either side.
class Collider : public Component {
public:
    ColliderShape shape = ColliderShape::Box;
    Vec3 center = kZero;
    /// Of a box.
    Vec3 size = kOne;
    float radius = 0.5f;
    /// Of a capsule or a cylinder, from end to end along `axis`.
    float height = 2;
    ColliderAxis axis = ColliderAxis::Y;
    bool isTrigger = false;
    /// `OnTriggerStay` is raised only for pairs in which a collider asks for it.
    bool reportsStay = false;
    NavRole navigation = NavRole::Auto;

    // These answer for a disabled collider too.
    Aabb WorldBounds() const;
    /// Tests the shape itself, not its bounds.
    bool Contains(Vec3 point) const;
    /// `point` itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    Physics::Shape WorldShape() const;

    /// The physics world's record of it; null while it is off.
    Physics::Proxy* GetProxy() const { return proxy; }

    static void Describe(Type<Collider>& type);

protected:
    void OnBuild(Reader& reader) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Physics::Proxy* proxy = nullptr;
};

// One name for each shape, so that an object can carry several and code can ask for one: `Get<SphereCollider>()`.

/// A collider of `size`.
class BoxCollider : public Collider {};

/// A collider of `radius`.
class SphereCollider : public Collider {
public:
    SphereCollider() { shape = ColliderShape::Sphere; }
};

/// A collider of `radius` and `height` with round ends.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider() { shape = ColliderShape::Capsule; }
};

/// A collider of `radius` and `height` with flat ends.
class CylinderCollider : public Collider {
public:
    CylinderCollider() { shape = ColliderShape::Cylinder; }
};

/// Two solids have met, one of them on a loose body (one that is neither kinematic nor a character's).
struct Collision {
    Collider& other;
    Vec3 point;
    /// Points away from `other`.
    Vec3 normal;
};

}  // namespace Tavrisk
