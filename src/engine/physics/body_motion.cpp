/*
 * Moves bodies by one frame and finds the way out of walls for characters. `MoveBodies` first
 * carries out requested positions, then gives each loose body a `Flight`, which updates the
 * velocity, gathers nearby solids, eases out of overlaps and slides along what it hits. A flight
 * only adds up an offset while it works, and moves the object once at the end. `WayOutOfWalls`
 * moves nothing and leaves its result to the caller.
 */
#include "engine/physics/body_motion.h"

#include <algorithm>

#include "engine/physics/world.h"

namespace Tavrisk::Physics {
namespace {

constexpr int kSlidesPerFrame = 3;
/// A surface whose normal points up more than this is ground.
constexpr float kGroundNormal = 0.7f;
/// A slower rebound is no bounce.
constexpr float kSlowestBounce = 0.5f;
/// Overlaps are undone no faster than this, so that things spawned inside each other ease apart.
constexpr float kEscapeSpeed = 4;
// Overlap up to this depth is left alone, so that resting contact does not cause a push every
// frame.
constexpr float kAllowedDepth = 0.002f;

/// One frame of one loose body.
class Flight {
public:
    Flight(World& world, Body& body, std::span<Proxy* const> parts) : world(world), body(body), parts(parts) {}

    void Run(float seconds) {
        // `Bounce` holds every part. While any part is still held, the body neither moves nor
        // gains speed from gravity.
        if (std::ranges::any_of(parts, &Proxy::isHeld)) return;
        const Vec3 before = body.velocity;
        if (body.useGravity) body.velocity += kGravity * seconds;
        body.ApplyDrag(seconds);
        // The mean velocity lands a throw exactly where it was aimed.
        const Vec3 motion = (before + body.velocity) / 2.0f * seconds;
        // Blockers are gathered once, before anything moves, so the reach covers both the planned
        // motion and an escape step.
        FindBlockers(Length(motion) + kEscapeSpeed * seconds);
        Escape(seconds);
        Slide(motion, seconds);
        if (offset != kZero) Arrive();
    }

private:
    struct Blocker {
        const Proxy* own;
        const Proxy* other;
    };

    // The object stays put until `Arrive`, so tests during the flight must add the offset gathered
    // so far.
    Shape Moved(const Proxy& part) const {
        Shape shape = part.shape;
        shape.center += offset;
        return shape;
    }

    void FindBlockers(float reach) {
        std::vector<Proxy*> found;
        for (const Proxy* part : parts) {
            if (!part->IsSolid()) continue;
            world.Find(part->bounds.Grown(reach), found);
            for (const Proxy* other : found)
                if (other->IsSolid() && world.CanTouch(*part, *other)) blockers.push_back({part, other});
        }
    }

    void Escape(float seconds) {
        for (const Blocker& blocker : blockers) {
            // Measured afresh for each blocker: a push out of one wall may already have cleared
            // the next.
            const Gap gap = Measure(Moved(*blocker.own), blocker.other->shape);
            if (gap.distance >= -kAllowedDepth) continue;
            // Loose bodies part sideways, so that none presses another through the floor.
            const Vec3 way = blocker.other->isLoose ? Flat(gap.normal) : gap.normal;
            // At 0.02 s a frame, a blocker adds at most 4 x 0.02 = 0.08, so an overlap of 0.5
            // takes seven frames to undo.
            offset += way * std::min(-gap.distance, kEscapeSpeed * seconds);
        }
    }

    std::optional<Impact> FirstImpact(Vec3 direction, float reach) const {
        std::optional<Impact> first;
        for (const Blocker& blocker : blockers) {
            // Other loose bodies do not stop a slide; they are only eased apart in `Escape`.
            if (blocker.other->isLoose) continue;
            const auto impact = Cast(Moved(*blocker.own), direction, reach, blocker.other->shape);
            if (impact && (!first || impact->travel < first->travel)) first = impact;
        }
        return first;
    }

    void Slide(Vec3 motion, float seconds) {
        // Each pass goes as far as the nearest surface, then spends the time left along it. The
        // limit ends the frame in a corner where surfaces keep turning the motion back.
        for (int slide = 0; slide < kSlidesPerFrame; ++slide) {
            const float reach = Length(motion);
            if (reach <= 0) return;
            const std::optional<Impact> impact = FirstImpact(motion / reach, reach);
            // With a reach of 2 and an impact after 0.5, the share is 0.25, and three quarters of
            // the time remain for the next pass.
            const float share = impact ? impact->travel / reach : 1;
            offset += motion * share;
            // A bounce ends the frame's motion at the surface, and the time left over is dropped.
            if (!impact || Bounce(impact->gap.normal)) return;
            seconds *= 1 - share;
            // Friction acts at most once a frame, even if several ground surfaces are met.
            if (impact->gap.normal.y > kGroundNormal && !hasRubbed) Rub(seconds);
            motion = body.velocity * seconds;
        }
    }

    /// Takes the speed into a surface away; true when enough of it comes back as a bounce.
    bool Bounce(Vec3 normal) {
        // Clamped at zero so that a body already leaving the surface is not pulled back. Falling
        // at 4 onto level ground with a bounciness of 0.5, it first loses the 4, then gets 2 back.
        const float into = std::max(-glm::dot(body.velocity, normal), 0.0f);
        body.velocity += normal * into;
        const float rebound = into * body.bounciness;
        if (rebound < kSlowestBounce) return false;
        body.velocity += normal * rebound;
        for (Proxy* part : parts) part->isHeld = true;
        return true;
    }

    void Rub(float seconds) {
        hasRubbed = true;
        body.ApplyFriction(seconds);
    }

    void Arrive() {
        for (Proxy* part : parts) {
            // The flight is traced from where the body was put, however it got there.
            if (!part->hasFlown) part->previous = part->shape;
            part->hasFlown = true;
        }
        body.Self().Move(offset);
    }

    World& world;
    Body& body;
    std::span<Proxy* const> parts;
    std::vector<Blocker> blockers;
    Vec3 offset = kZero;
    bool hasRubbed = false;
};

}  // namespace

void MoveBodies(World& world, std::span<Body* const> bodies, float seconds) {
    if (seconds <= 0) return;
    std::vector<Body*> loose;
    for (Body* body : bodies) {
        // Done before `Sync`, so that the flights below see bodies where they were put.
        if (body->nextPosition) body->Self().SetPosition(*body->nextPosition);
        body->nextPosition.reset();
        if (body->isKinematic) body->Stop();
        if (!body->isKinematic && !body->isCharacter) loose.push_back(body);
    }
    if (loose.empty()) return;

    world.Sync();
    std::vector<Proxy*> parts;
    for (const auto& proxy : world.Proxies())
        if (proxy->collider && proxy->isLoose) parts.push_back(proxy.get());
    // `equal_range` below needs the parts sorted by group, which is the address of the body's
    // object.
    std::ranges::stable_sort(parts, {}, &Proxy::group);
    for (Body* body : loose) {
        const void* group = &body->Self();
        const auto own = std::ranges::equal_range(parts, group, {}, &Proxy::group);
        Flight(world, *body, own).Run(seconds);
    }
}

Vec3 WayOutOfWalls(World& world, Proxy& solid) {
    world.Sync(solid);
    std::vector<Proxy*> found;
    world.Find(solid.bounds, found);
    Shape shape = solid.shape;
    for (const Proxy* other : found) {
        // Scenery is whatever has no body, or a body that is neither loose nor a character's.
        const bool isScenery = !other->body || (!other->isLoose && !other->body->isCharacter);
        if (!isScenery || other->layer == kFloorLayer || !other->IsSolid() || !world.CanTouch(solid, *other)) continue;
        const Gap gap = Measure(shape, other->shape);
        // The distance is negative here, so subtracting moves along the normal: -0.3 gives a shift
        // of 0.3. Unlike in `Escape`, the level part of the depth is undone at once.
        if (gap.distance < -kAllowedDepth) shape.center -= Flat(gap.normal) * gap.distance;
    }
    return shape.center - solid.shape.center;
}

}  // namespace Tavrisk::Physics
