#pragma once

#include "engine/physics/physics.h"
#include "engine/physics/shape.h"

struct btDbvtNode;

namespace Tavrisk::Physics {

/// What the physics world knows of one collider, from its enabling to its disabling.
struct Proxy {
    /// Null once it has been disabled; enabling it again makes a new proxy, and so new contacts.
    Collider* collider = nullptr;
    /// Counts up in order of enabling.
    std::uint32_t serial = 0;
    int layer = 0;
    bool isTrigger = false;
    /// On a body that physics moves.
    bool isLoose = false;
    bool hasMoved = false;
    /// No physics step has seen it yet.
    bool isNew = true;
    /// Its body has moved it since the last step, so that no distance counts as a jump.
    bool hasFlown = false;
    /// Its body has bounced, and stays at the bounce until a step has seen it there.
    bool isHeld = false;
    /// Its body or, without one, its object: proxies of one group never touch.
    const void* group = nullptr;
    Ref<Body> body;

    Shape shape;
    Aabb bounds;
    /// Where the last step saw it, the room it has crossed since, and how far turning has moved its ends.
    Shape previous;
    Aabb swept;
    float swing = 0;

    btDbvtNode* leaf = nullptr;
    bool inSceneryTree = false;

    /// Catches up with the collider; true when its volume changed.
    bool Refresh();
    /// Works out `swept` and `swing` for the step that is about to run.
    void BeginStep();
    void EndStep();
    void ForgetBody() {
        ancestry = 0;
        isStale = true;
    }

    /// Stands where it was put, with no body.
    bool IsFixed() const { return !hasMoved && !body; }
    bool IsSolid() const { return !isTrigger && collider->navigation != NavRole::WalkableOnly; }

private:
    /// The collider's fields that decide its volume.
    struct Dimensions {
        ColliderShape shape{};
        ColliderAxis axis{};
        Vec3 center = kZero;
        Vec3 size = kZero;
        float radius = 0;
        float height = 0;
        bool operator==(const Dimensions&) const = default;
    };

    void FindBody();

    Dimensions dimensions;
    std::uint32_t poseVersion = 0;
    std::uint64_t ancestry = 0;
    bool isStale = true;
};

}  // namespace Tavrisk::Physics
