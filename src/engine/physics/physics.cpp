/*
 * Answers ray and overlap queries from the current engine's World. A query first syncs that World,
 * so that it sees what has moved since the last step, then takes rough candidates from its trees,
 * drops what the mask refuses and measures the rest exactly. Candidates come in order of enabling,
 * which overlaps keep and rays use to settle equal distances.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/world.h"

namespace Tavrisk {

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask{0, true};
    for (const std::string_view name : names) mask.layers |= 1U << LayerNamed(name);
    return mask;
}

namespace Physics {
namespace {

constexpr float kLongestRay = 5000;

World& SyncedWorld() {
    World& world = PerEngine<World>();
    world.Sync();
    return world;
}

// A collider that is neither a trigger nor solid, being WalkableOnly, is refused by every mask.
bool Accepts(LayerMask mask, const Proxy& proxy) {
    return mask.Has(proxy.layer) && (proxy.isTrigger ? mask.triggers : proxy.IsSolid());
}

std::vector<Ref<Collider>> Overlapping(const Shape& shape, LayerMask mask) {
    std::vector<Proxy*> nearby;
    SyncedWorld().Find(shape.WorldBounds(), nearby);
    std::vector<Ref<Collider>> found;
    // The search compared bounds only, so the shapes themselves are measured; a distance of
    // exactly 0 still counts as an overlap.
    for (const Proxy* proxy : nearby)
        if (Accepts(mask, *proxy) && Measure(shape, proxy->shape).distance <= 0) found.emplace_back(proxy->collider);
    return found;
}

}  // namespace

std::vector<RayHit> CastRayAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    std::vector<RayHit> hits;
    const Vec3 unit = Normalized(direction);
    // The cap turns the default infinite distance into an end point that the trees can search to.
    const float reach = std::min(maxDistance, kLongestRay);
    if (unit == kZero || reach <= 0) return hits;

    std::vector<Proxy*> nearby;
    SyncedWorld().FindAlong(origin, origin + unit * reach, nearby);
    for (const Proxy* proxy : nearby) {
        if (!Accepts(mask, *proxy)) continue;
        if (const std::optional<Impact> hit = CastPoint(origin, unit, reach, proxy->shape))
            hits.push_back({proxy->collider, proxy->collider->Self(), hit->gap.point, hit->gap.normal, hit->travel});
    }
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    const std::vector<RayHit> hits = CastRayAll(origin, direction, maxDistance, mask);
    if (hits.empty()) return {};
    return hits.front();
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    return Overlapping(Shape::Sphere(center, radius), mask);
}

std::vector<Ref<Collider>> OverlapBox(Pose pose, Vec3 size, LayerMask mask) {
    return Overlapping(Shape::Box(pose, size), mask);
}

bool LayersTouch(int first, int second) { return PerEngine<World>().LayersTouch(first, second); }

}  // namespace Physics
}  // namespace Tavrisk
