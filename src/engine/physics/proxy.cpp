#include "engine/physics/proxy.h"

#include <algorithm>

namespace Tavrisk::Physics {
namespace {

/// A transform write that goes farther in one step is a jump, which touches nothing on the way.
constexpr float kLongestStride = 4;

/// Changes when the object, or one above it, gets another parent.
std::uint64_t AncestryOf(const Object& object) {
    constexpr std::uint64_t kPrime = 1099511628211;
    std::uint64_t hash = 1;
    for (const Object* at = &object; at; at = at->Parent().Pointer()) hash = hash * kPrime + at->Serial();
    return hash;
}

}  // namespace

bool Proxy::Refresh() {
    const Collider& c = *collider;
    const Dimensions now{c.shape, c.axis, c.center, c.size, c.radius, c.height};
    const std::uint32_t version = c.Self().PoseVersion();
    const bool changed = isStale || version != poseVersion || now != dimensions;
    if (changed) {
        isStale = false;
        poseVersion = version;
        dimensions = now;
        FindBody();
        const Shape current = c.WorldShape();
        hasMoved = hasMoved || (!isNew && current != shape);
        shape = current;
        bounds = shape.WorldBounds();
    }
    layer = c.Self().Layer();
    isTrigger = c.isTrigger;
    isLoose = body && body->IsLive() && !body->isKinematic && !body->isCharacter;
    return changed;
}

void Proxy::FindBody() {
    const std::uint64_t now = AncestryOf(collider->Self());
    if (now == ancestry) return;
    ancestry = now;
    body = collider->GetAbove<Body>();
    group = body ? &body->Self() : &collider->Self();
}

void Proxy::BeginStep() {
    if (!hasFlown && (isNew || Distance(previous.center, shape.center) > kLongestStride)) previous = shape;
    swept = bounds;
    swing = 0;
    if (previous == shape) return;
    if (previous.rotation != shape.rotation) {
        // A segment or a cylinder that only spins about its own axis stays where it is.
        const auto reach = [&](Vec3 arm) { return Distance(previous.rotation * arm, shape.rotation * arm); };
        swing = reach(kUp) * Length(shape.half);
        if (shape.core == Shape::Core::Box)
            swing = reach(kRight * shape.half.x) + reach(kUp * shape.half.y) + reach(kForward * shape.half.z);
    }
    // An arc bulges out of the bounds of its ends by at most half its chord.
    swept = bounds.Joined(previous.WorldBounds()).Grown(swing / 2);
}

void Proxy::EndStep() {
    previous = shape;
    isNew = false;
    hasFlown = false;
    isHeld = false;
}

}  // namespace Tavrisk::Physics
