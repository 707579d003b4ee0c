#include "engine/render/gl/shadow_frame.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Tavrisk {
namespace {

/// Metres beyond the nearest visible thing at which shadows end.
constexpr float kShadowRange = 50;
/// Metres towards the sun in which things out of view still cast.
constexpr float kCasterReach = 40;
/// The covered width grows by this factor at a time.
constexpr float kSizeStep = 1.2F;
/// Room for the band at the map's edge in which shadows fade.
constexpr float kMargin = 1.1F;
/// Rays across and up the picture that sample what is seen.
constexpr int kRays = 5;

/// A stretch of a line of sight.
struct Stretch {
    Vec3 origin;
    Vec3 direction;
    float from;
    float to;
};

/// The parts of the camera's rays that lie at the heights of `visible`.
std::vector<Stretch> SightLines(const DrawList& list, const Bounds& visible) {
    const Mat4 unproject = glm::inverse(list.viewProjection);
    std::vector<Stretch> lines;
    for (int i = 0; i < kRays * kRays; ++i) {
        const auto at = [&](float depth) {
            const Vec4 point = unproject * Vec4(Vec2(i % kRays, i / kRays) * (2.0F / (kRays - 1)) - 1.0F, depth, 1);
            return Vec3(point) / point.w;
        };
        const Vec3 origin = at(-1);
        const Vec3 direction = Normalized(at(0.9F) - origin);
        const float rise = std::abs(direction.y) < 1e-4F ? 1e-4F : direction.y;
        const float toFoot = (visible.min.y - origin.y) / rise;
        const float toHead = (visible.max.y - origin.y) / rise;
        const float end = std::max(toFoot, toHead);
        if (end > 0) lines.push_back({origin, direction, std::max(0.0F, std::min(toFoot, toHead)), end});
    }
    return lines;
}

}  // namespace

ShadowFrame ShadowFrame::Around(const DrawList& list, Bounds visible, int mapSize) {
    const Atmosphere& air = list.atmosphere;
    if (air.hasSea) {
        visible.min.y = std::min(air.seaLevel, visible.max.y);
        const float slant = visible.Size().y;  // Shadows on the sea lie beside what casts them.
        visible = Bounds::Around(visible.Center(), visible.Size() / 2.0F + Vec3(slant, 0, slant));
    }
    const Mat4 sunView = glm::mat4_cast(glm::conjugate(LookAlong(-air.towardsSun)));
    const std::vector<Stretch> lines = SightLines(list, visible);
    float nearest = kInfinity;
    for (const Stretch& line : lines) nearest = std::min(nearest, line.from);
    Bounds seen = lines.empty() ? visible.Transformed(sunView) : Bounds();
    for (const Stretch& line : lines) {
        for (const float distance : {line.from, line.to}) {
            const Vec3 point = line.origin + line.direction * std::min(distance, nearest + kShadowRange);
            seen.Include(sunView * Vec4(glm::clamp(point, visible.min, visible.max), 1));
        }
    }

    const Vec2 needed = glm::max(Vec2(seen.Size()) * kMargin, 1.0F);
    const Vec2 size = glm::pow(Vec2(kSizeStep), glm::ceil(glm::log(needed) / std::log(kSizeStep)));
    const Vec2 texel = size / static_cast<float>(mapSize);
    const Vec2 low = glm::round(Vec2(seen.Center()) / texel) * texel - size / 2.0F;
    const Mat4 projection = glm::orthoLH_NO(low.x, low.x + size.x, low.y, low.y + size.y, seen.min.z - kCasterReach,
                                            seen.max.z + kCasterReach / 2);
    return {projection * sunView, std::max(texel.x, texel.y)};
}

Mat4 ShadowFrame::MapMatrix() const {
    return glm::scale(glm::translate(Mat4(1), Vec3(0.5F)), Vec3(0.5F)) * viewProjection;
}

}  // namespace Tavrisk
