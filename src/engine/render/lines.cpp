/*
 * Turns lines and the paths of moving things into ribbons of sprite vertices. A line renderer
 * builds its ribbon from stored points, while trails record a sample per frame, age the samples
 * and drop the oldest. When drawn, the samples are split into strokes and smoothed, and each kind
 * of trail lays its own strips along them. Ribbons that face the viewer are worked out again at
 * each draw, from the batch's view.
 */
#include "engine/render/lines.h"

#include <glm/gtx/spline.hpp>

#include "engine/render/sprite_batch.h"

namespace Tavrisk {
namespace {

const Register<LineRenderer, WeaponTrail, Streak> types;

/// Pieces drawn between two samples of a trail: a blade turns far in one frame.
constexpr int kSmoothingSteps = 5;

/// The direction from a ribbon's centre line to its edge, at point `i`.
Vec3 SideAt(const std::vector<Vec3>& line, size_t i, Vec3 facing) {
    // The line must not be empty. When four or more points end where they began, the neighbours
    // are taken across the seam so that both ends get the same side: of points 0 to 4, point 0
    // uses 3 and 1. An open end stands in for its own missing neighbour.
    const size_t last = line.size() - 1;
    const bool closed = last > 2 && Distance(line.front(), line.back()) < 1e-3F;
    const Vec3 before = i > 0 ? line[i - 1] : line[closed ? last - 1 : 0];
    const Vec3 after = i < last ? line[i + 1] : line[closed ? 1 : last];
    return Normalized(glm::cross(after - before, facing));
}

// An empty box stays empty, so a line without points gains no extent from its width.
Bounds Padded(const Bounds& bounds, float padding) {
    return bounds.IsEmpty() ? bounds : Bounds{bounds.min - padding, bounds.max + padding};
}

}  // namespace

void LineRenderer::SetPointCount(int count) { points.resize(std::max(0, count), kZero); }

// Setting a point past the end grows the line, with the gap at the origin: index 5 on two points
// makes six, of which 2 to 4 are zero.
void LineRenderer::SetPoint(int index, Vec3 point) {
    if (index < 0) return;
    if (index >= std::ssize(points)) SetPointCount(index + 1);
    points[index] = point;
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
    std::vector<Vec3> world = points;
    if (localSpace) {
        // Points given in world space are used as they are, without the draw offset.
        for (Vec3& point : world) point = Self().ToWorld(point) + DrawOffset();
    }
    return world;
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Vec3& point : WorldPoints()) bounds.Include(point);
    return Padded(bounds, width);
}

void LineRenderer::AddSprites(SpriteBatch& batch) const {
    const std::vector<Vec3> line = WorldPoints();
    // One point has no direction, and would make the division by size - 1 below a division by
    // zero.
    if (line.size() < 2) return;
    // Offsets across the ribbon run from -1 to 1.
    const auto addBand = [&](float from, Color fromColor, float to, Color toColor, bool textured) {
        std::vector<SpriteVertex> pairs;
        for (size_t i = 0; i < line.size(); ++i) {
            // A flat ribbon lies level; otherwise its width turns to face the viewer.
            const Vec3 side = SideAt(line, i, flat ? kUp : batch.View().SightTo(line[i])) * width / 2.0F;
            // Counts points, not metres, so unevenly spaced points stretch the texture unevenly.
            const float along = static_cast<float>(i) / static_cast<float>(line.size() - 1);
            for (const auto& [offset, color] : {std::pair(from, fromColor), std::pair(to, toColor)}) {
                const Vec2 uv = Vec2(along, offset / 2 + 0.5F) * material.textureScale + material.textureOffset;
                pairs.push_back({line[i] + side * offset, textured ? uv : SpriteBatch::SolidUv(),
                                 Premultiplied(color, material.additive ? 1 : 0)});
            }
        }
        textured ? batch.UseTexture(*material.texture) : batch.UseStampSheet();
        batch.AddStrip(pairs);
    };
    const Color color = material.color;
    const bool textured = static_cast<bool>(material.texture);
    if (core <= 0) {
        addBand(-1, color, 1, color, textured);
        return;
    }
    // With a core of 0.5, the colour is solid out to 0.75 and fades to nothing at 1, and the white
    // core covers -0.5 to 0.5. The core comes last so that it lies over the colour.
    const float solid = (1 + core) / 2;
    addBand(-1, color.WithAlpha(0), -solid, color, textured);
    addBand(-solid, color, solid, color, textured);
    addBand(solid, color, 1, color.WithAlpha(0), textured);
    addBand(-core, kWhite.WithAlpha(color.a), core, kWhite.WithAlpha(color.a), false);
}

void LineRenderer::Describe(Type<LineRenderer>& type) {
    using T = LineRenderer;
    type.Base<Renderer>().Fields<&T::points, &T::localSpace, &T::width, &T::flat, &T::core>();
}

Bounds Trail::WorldBounds() const {
    Bounds bounds;
    for (const Sample& sample : samples) {
        bounds.Include(sample.inner);
        bounds.Include(sample.outer);
    }
    return bounds;
}

void Trail::Describe(Type<Trail>& type) {
    type.Base<Renderer>().Fields<&Trail::emit, &Trail::lifeTime>().Operations<&Trail::Clear>();
}

// Each further sample of a stroke adds five points on a Catmull-Rom curve, so three samples give 1
// + 2 * 5 = 11. The last step lands on the sample itself.
std::vector<std::vector<Trail::Sample>> Trail::Strokes() const {
    std::vector<std::vector<Sample>> strokes;
    for (size_t i = 0; i < samples.size(); ++i) {
        const Sample& to = samples[i];
        // The oldest remaining sample opens a stroke even without the mark, as the one that bore
        // it may have expired.
        if (i == 0 || to.startsStroke) {
            strokes.push_back({to});
            continue;
        }
        const Sample& from = samples[i - 1];
        // At the ends of a stroke the nearest sample is doubled, so that the curve is not bent by
        // a neighbouring stroke.
        const Sample& before = i >= 2 && !from.startsStroke ? samples[i - 2] : from;
        const Sample& after = i + 1 < samples.size() && !samples[i + 1].startsStroke ? samples[i + 1] : to;
        for (int step = 1; step <= kSmoothingSteps; ++step) {
            const float t = static_cast<float>(step) / kSmoothingSteps;
            strokes.back().push_back({glm::catmullRom(before.inner, from.inner, to.inner, after.inner, t),
                                      glm::catmullRom(before.outer, from.outer, to.outer, after.outer, t),
                                      Lerp(from.freshness, to.freshness, t)});
        }
    }
    return strokes;
}

void Trail::OnDisable() {
    Renderer::OnDisable();
    Clear();
    wasEmitting = false;
}

void Trail::OnLateFrame() {
    const float ageing = Progress(Clock::Delta(), lifeTime);
    // While no time passes nothing is recorded, so a paused clock does not pile up samples in one
    // place.
    if (ageing == 0) return;
    // All samples age alike, so the oldest is at the front. It is kept until it is a frame's
    // ageing below zero, which lets the last piece of the trail fade out rather than vanish while
    // its newer end still shows.
    for (Sample& sample : samples) sample.freshness -= ageing;
    while (!samples.empty() && samples.front().freshness < -ageing) samples.pop_front();
    if (emit) {
        samples.push_back(SampleNow());
        // Marks the first sample after a pause, so no ribbon spans the gap. It has to be read
        // before wasEmitting is updated below.
        samples.back().startsStroke = !wasEmitting;
    }
    wasEmitting = emit;
}

// Both ends are stored in the world, so the sheet stays behind as the weapon moves on.
Trail::Sample WeaponTrail::SampleNow() const {
    return {Self().ToWorld(base) + DrawOffset(), Self().ToWorld(tip) + DrawOffset()};
}

void WeaponTrail::AddSprites(SpriteBatch& batch) const {
    /// A line along the sheet: how far towards the tip it runs, and its look there.
    struct Edge {
        float reach;
        Color color;
    };
    const Color color = material.color;
    const Color hot = Lerp(color, kWhite.WithAlpha(color.a), 0.85F);
    // Four lines bound three bands, from clear at the inner edge to nearly white at the tip.
    const std::array<Edge, 4> edges{{{0, color.WithAlpha(0)}, {0.5F, color}, {0.8F, hot}, {1, hot}}};
    batch.UseStampSheet();
    for (const std::vector<Sample>& stroke : Strokes()) {
        for (size_t band = 1; band < edges.size(); ++band) {
            std::vector<SpriteVertex> pairs;
            for (const Sample& sample : stroke) {
                const float freshness = Clamp01(sample.freshness);
                const Vec3 inner = Lerp(sample.outer, sample.inner, freshness);  // It thins into a crescent.
                for (const Edge& edge : {edges[band - 1], edges[band]}) {
                    // Alpha holds until freshness falls to a half. At 0.25 the sheet has a quarter
                    // of its width and half its alpha.
                    const Color faded = edge.color.WithAlpha(edge.color.a * Clamp01(freshness * 2));
                    pairs.push_back({Lerp(inner, sample.outer, edge.reach), SpriteBatch::SolidUv(),
                                     Premultiplied(faded, material.additive ? 1 : 0.15F)});
                }
            }
            batch.AddStrip(pairs);
        }
    }
}

void WeaponTrail::Describe(Type<WeaponTrail>& type) {
    type.Base<Trail>().Fields<&WeaponTrail::base, &WeaponTrail::tip>();
}

// Both edges share one point, so the smoothing yields a single line and only inner is read when
// drawing.
Trail::Sample Streak::SampleNow() const { return {Position() + DrawOffset(), Position() + DrawOffset()}; }

// The samples give just the centre line, so the width is added here.
Bounds Streak::WorldBounds() const { return Padded(Trail::WorldBounds(), width); }

void Streak::AddSprites(SpriteBatch& batch) const {
    batch.UseStampSheet();
    for (const std::vector<Sample>& stroke : Strokes()) {
        std::vector<Vec3> line;
        line.reserve(stroke.size());
        for (const Sample& sample : stroke) line.push_back(sample.inner);
        std::vector<SpriteVertex> pairs;
        for (size_t i = 0; i < line.size(); ++i) {
            const float freshness = Clamp01(stroke[i].freshness);
            // The ribbon narrows evenly with age while its alpha holds longer: at freshness 0.4 it
            // has 40% of its width and 80% of its alpha.
            const Vec3 side = SideAt(line, i, batch.View().SightTo(line[i])) * (width * freshness / 2);
            const auto color = Premultiplied(material.color.WithAlpha(material.color.a * Clamp01(freshness * 2)),
                                             material.additive ? 1 : 0);
            for (const Vec3& edge : {-side, side}) pairs.push_back({line[i] + edge, SpriteBatch::SolidUv(), color});
        }
        // One strip per stroke keeps separate strokes from being joined.
        batch.AddStrip(pairs);
    }
}

void Streak::Describe(Type<Streak>& type) { type.Base<Trail>().Fields<&Streak::width>(); }

}  // namespace Tavrisk
