/*
 * Measures clearings and builds walkable floors from them. OnBuild gives a ground its collider,
 * tilted by rise, while SurfaceAt and Outline compute points on the same slope for placing
 * scenery. The flat Vec2 values hold local x and z, so their y is depth.
 */
#include "game/levels/scenery/ground.h"

#include "engine/physics/collider.h"

namespace Tavrisk {
namespace {

const Register<Clearing, Ground> types;
constexpr float kSlabThickness = 1;

}  // namespace

void Clearing::Describe(Type<Clearing>& type) { type.Fields<&Clearing::size, &Clearing::round>(); }

float Clearing::DistanceTo(Vec3 point) const {
    const Vec3 local = Self().ToLocal(point);
    if (round) return Length(Flat(local)) - size.x / 2;
    // For a 6 by 6 area, local (6, 7) is beyond by (3, 4), so 5 away. Inside, at (1, 2), the
    // values are (-2, -1), and the larger one gives -1.
    const Vec2 beyond = glm::abs(Vec2(local.x, local.z)) - size / 2.0f;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f);
}

void Ground::Describe(Type<Ground>& type) {
    using T = Ground;
    type.Base<Clearing>().Fields<&T::rise, &T::verge, &T::litter, &T::look>();
}

void Ground::OnBuild(Reader& reader) {
    if (size.x <= 0 || size.y <= 0) reader.Fail("ground needs a size");
    const Ref<Object> slab = CreateObject("Slab", Self());
    slab->SetLayer(LayerNamed("Floor"));
    slab->SetLocalPosition({0, rise / 2, 0});
    slab->SetLocalRotation(LookAlong({0, rise, size.y}));
    const Ref<Collider> collider = slab->Add<Collider>();
    collider->shape = round ? ColliderShape::Cylinder : ColliderShape::Box;
    // Lowered by half the thickness, so the slab's top rather than its middle is the walking
    // surface.
    collider->center = {0, -kSlabThickness / 2, 0};
    // The slope is longer than its footprint: depth 4 with rise 3 needs 5.
    collider->size = {size.x, kSlabThickness, std::hypot(size.y, rise)};
    collider->radius = size.x / 2;
    collider->height = kSlabThickness;
}

Vec3 Ground::SurfaceAt(Vec2 local) const {
    // Depth 4 and rise 2 give a height of 1.5 at z = 1. The clamp keeps points past either edge
    // level with that edge.
    return Self().ToWorld({local.x, rise * Clamp01(local.y / size.y + 0.5f), local.y});
}

std::vector<Pose> Ground::Outline(float offset, float spacing) const {
    std::vector<Pose> outline;
    const auto add = [&](Vec2 at, Vec2 outward) {
        outline.push_back({SurfaceAt(at), Rotation() * LookAlong({outward.x, 0, outward.y})});
    };
    const auto countAlong = [spacing](float length) {
        // Rounds up, so gaps never exceed the spacing: length 10 at spacing 3 gives 4 gaps of 2.5.
        // The spacing must be above zero.
        return std::max(1, static_cast<int>(std::ceil(length / spacing)));
    };
    const Vec2 half = size / 2.0f + offset;
    if (round) {
        const int count = countAlong(2 * kPi * half.x);
        for (int i = 0; i < count; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
            const Vec2 outward{std::sin(angle), std::cos(angle)};
            add(outward * half.x, outward);
        }
        return outline;
    }
    for (const Vec2& outward : {Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0)}) {
        const Vec2 along = Vec2(outward.y, -outward.x) * half;
        const int count = countAlong(2 * glm::length(along));
        for (int i = 0; i < count; ++i) {
            // Runs from -1 up to but not including +1, so each corner is added once, by the side
            // that starts there.
            add(outward * half + along * (2 * static_cast<float>(i) / static_cast<float>(count) - 1), outward);
        }
    }
    return outline;
}

}  // namespace Tavrisk
