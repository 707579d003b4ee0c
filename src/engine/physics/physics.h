#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace Tavrisk {

inline constexpr int kIgnoreRaysLayer = 2;
inline constexpr int kFloorLayer = 8;
inline constexpr int kWallLayer = 13;

/// What a ray or an overlap can find. By default: solids on every layer but "IgnoreRays".
struct LayerMask {
    std::uint32_t layers = ~(1U << kIgnoreRaysLayer);
    bool triggers = false;

    /// Solids and triggers on these layers: `LayerMask::Of({"Floor", "Interactible"})`.
    static LayerMask Of(std::initializer_list<std::string_view> names);
    LayerMask WithTriggers() const { return {layers, true}; }
    LayerMask SolidsOnly() const { return {layers, false}; }
    bool Has(int layer) const { return (layers >> layer & 1U) != 0; }
};

/// Where a ray met a collider.
struct RayHit {
    Ref<Collider> collider;
    /// The collider's own object.
    Ref<Object> object;
    Vec3 point = kZero;
    Vec3 normal = kUp;
    float distance = 0;
};

// Queries see every object where it is now, also between physics steps and while the game is paused.
namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// The nearest hit. A ray ignores any collider it starts in; `direction` may have any length.
std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float maxDistance = kInfinity, LayerMask mask = {});
/// One hit for each collider on the way, nearest first.
std::vector<RayHit> CastRayAll(Vec3 origin, Vec3 direction, float maxDistance = kInfinity, LayerMask mask = {});

// Overlaps answer in the order in which the colliders were enabled.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = {});
std::vector<Ref<Collider>> OverlapBox(Pose pose, Vec3 size, LayerMask mask = {});

/// False for the pairs of layers that content/settings/physics.json keeps apart.
bool LayersTouch(int first, int second);

}  // namespace Physics
}  // namespace Tavrisk
