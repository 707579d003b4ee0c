/*
 * Turns pictures and ribbons into one list of triangle vertices, split into runs that share a
 * texture. The texture is chosen first, and quads then extend the last run, so `runs` is never
 * left empty. `AddPicture` and `AddStrip` both end in `AddQuad`.
 */
#include "engine/render/sprite_batch.h"

#include "engine/render/stamps.h"

namespace Tavrisk {

float ViewAxes::PullForward(Vec3& point, float distance) const {
    const float away = Distance(point, eye);
    // At most a quarter of the way, so it stops short of the eye: 2 away and asked for 1, the
    // point moves 0.5 and the factor is 0.75.
    const float pull = std::min(distance, away / 4);
    point -= SightTo(point) * pull;
    return orthographic || away == 0 ? 1 : 1 - pull / away;
}

glm::u8vec4 Premultiplied(Color color, float additive) {
    const Vec4 straight = glm::clamp(color.ToVec4(), 0.0F, 1.0F);
    // White at alpha 0.5 gives 128 in all four bytes; `additive` 1 turns only the alpha byte to 0.
    return glm::u8vec4(Vec4(Vec3(straight), 1 - Clamp01(additive)) * straight.a * 255.0F + 0.5F);
}

void SpriteBatch::Use(const Texture* texture) {
    if (runs.back().texture == texture) return;
    if (runs.back().vertexCount == 0) runs.pop_back();
    runs.push_back({texture, static_cast<int>(vertices.size()), 0});
}

void SpriteBatch::AddQuad(const std::array<SpriteVertex, 4>& corners) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) vertices.push_back(corners[corner]);
    runs.back().vertexCount += 6;
}

void SpriteBatch::AddPicture(Vec3 centre, Vec3 across, Vec3 along, Vec4 region, glm::u8vec4 color) {
    AddQuad({{{centre - across - along, {region.x, region.y}, color},
              {centre + across - along, {region.z, region.y}, color},
              {centre + across + along, {region.z, region.w}, color},
              {centre - across + along, {region.x, region.w}, color}}});
}

void SpriteBatch::AddStrip(std::span<const SpriteVertex> pairs) {
    // The second pair is swapped so that the corners go around instead of crossing.
    for (size_t i = 0; i + 3 < pairs.size(); i += 2) AddQuad({pairs[i], pairs[i + 1], pairs[i + 3], pairs[i + 2]});
}

Vec2 SpriteBatch::SolidUv() {
    const Vec4 region = StampRegion(Stamp::Solid);
    return (Vec2(region) + Vec2(region.z, region.w)) / 2.0F;
}

}  // namespace Tavrisk
