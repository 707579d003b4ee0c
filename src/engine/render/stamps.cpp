/*
 * Draws the stamps from formulas and lays them out on one square sheet. `Outline` gives a signed
 * distance, `Inside` turns it into coverage with a soft edge, and `SampleStamp` adds shading and
 * fades. `PaintStampSheet` samples that for each pixel, while `StampRegion` answers where a stamp
 * landed. Both derive the cell from the enumerator's number, so they must agree on `kColumns`,
 * `kFill` and the order of cells.
 */
#include "engine/render/stamps.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace Tavrisk {
namespace {

constexpr int kColumns = 5;
constexpr int kCellPixels = 128;
/// The share of a cell that its stamp fills; the rest keeps neighbours from bleeding in.
constexpr float kFill = 0.94F;
constexpr float kEdgeSoftness = 0.02F;

// The shapes below are signed distances: negative inside.

float Circle(Vec2 point, Vec2 centre, float radius) { return glm::distance(point, centre) - radius; }

// A line with round ends whose radius changes along the way: the nearest place on the line is
// found first, then the circle there is measured. `from` and `to` must differ, as the squared
// length between them is a divisor.
float Stroke(Vec2 point, Vec2 from, Vec2 to, float fromRadius, float toRadius) {
    const float along = Clamp01(glm::dot(point - from, to - from) / glm::dot(to - from, to - from));
    return Circle(point, glm::mix(from, to, along), glm::mix(fromRadius, toRadius, along));
}

/// Folds the plane into one half-sector around +y, for shapes with `count` mirror axes.
Vec2 Fold(Vec2 point, int count) {
    const float sector = 2 * kPi / static_cast<float>(count);
    // With `count` 5 a sector is 72 degrees: a point 80 degrees from +y folds to 8, one at 40 to
    // 32.
    const float angle = std::abs(Wrap(std::atan2(point.x, point.y) + sector / 2, sector) - sector / 2);
    return Vec2(std::sin(angle), std::cos(angle)) * glm::length(point);
}

// Measures to the straight line from a tip, `tip` above the centre, to the notch beside it,
// `notch` from the centre. Folding lets this one line serve both sides of all spikes. The normal
// points outward, which makes the inside negative.
float Spikes(Vec2 point, int count, float tip, float notch) {
    const float halfSector = kPi / static_cast<float>(count);
    const Vec2 edge = Vec2(std::sin(halfSector), std::cos(halfSector)) * notch - Vec2(0, tip);
    return glm::dot(Fold(point, count) - Vec2(0, tip), glm::normalize(Vec2(-edge.y, edge.x)));
}

float Cloud(Vec2 p) {
    return std::min({Circle(p, {0, 0}, 0.62F), Circle(p, {-0.5F, -0.15F}, 0.45F), Circle(p, {0.52F, -0.1F}, 0.43F),
                     Circle(p, {-0.22F, 0.45F}, 0.46F), Circle(p, {0.3F, 0.42F}, 0.4F),
                     Circle(p, {0.08F, -0.48F}, 0.44F)});
}

float Paw(Vec2 p) {
    const Vec2 half(std::abs(p.x), p.y);
    return std::min({Stroke(half, {0, -0.2F}, {0.25F, -0.5F}, 0.36F, 0.3F), Circle(half, {0.26F, 0.58F}, 0.23F),
                     Circle(half, {0.68F, 0.17F}, 0.21F)});
}

float Snowflake(Vec2 p) {
    const Vec2 arm = Fold(p, 6);
    return std::min(Stroke(arm, {0, 0}, {0, 0.85F}, 0.12F, 0.09F),
                    Stroke(arm, {0, 0.48F}, {0.24F, 0.68F}, 0.08F, 0.08F));
}

float Bolt(Vec2 p) {
    return std::min({Stroke(p, {0.25F, 0.92F}, {-0.25F, 0.05F}, 0.03F, 0.15F),
                     Stroke(p, {-0.25F, 0.05F}, {0.25F, -0.05F}, 0.15F, 0.15F),
                     Stroke(p, {0.25F, -0.05F}, {-0.25F, -0.92F}, 0.15F, 0.03F)});
}

float Outline(Stamp stamp, Vec2 p) {
    const Vec2 half(std::abs(p.x), p.y);
    switch (stamp) {
        case Stamp::Puff: return Cloud(p);
        case Stamp::Star: return Spikes(p, 5, 0.8F, 0.38F) - 0.09F;
        case Stamp::Sparkle: return (std::pow(half.x, 0.55F) + std::pow(std::abs(p.y), 0.55F) - 0.97F) / 2;
        case Stamp::Ring: return std::abs(glm::length(p) - 0.88F) - 0.08F;
        case Stamp::Spark: return Stroke(p, {0, -0.95F}, {0, 0.55F}, 0.01F, 0.4F);
        case Stamp::Square: return glm::length(glm::max(glm::abs(p) - Vec2(0.75F, 0.5F), 0.0F)) - 0.12F;
        // Mirroring one off-centre circle leaves the lens where two would overlap, 1.18 - 0.7 =
        // 0.48 wide on each side.
        case Stamp::Leaf: return Circle(half, {-0.7F, 0}, 1.18F);
        case Stamp::Flame:
            return Stroke({p.x + std::sin(p.y * 4) * (p.y + 1) * 0.07F, p.y}, {0, -0.35F}, {0, 0.92F}, 0.58F, 0.02F);
        case Stamp::Plus: return Stroke(Fold(p, 4), {0, 0}, {0, 0.62F}, 0.28F, 0.28F);
        case Stamp::Heart: return Stroke(half, {0, -0.72F}, {0.42F, 0.33F}, 0.1F, 0.5F);
        case Stamp::Burst: return std::min(Spikes(p, 5, 0.96F, 0.3F), Spikes({p.x, -p.y}, 5, 0.72F, 0.3F));
        case Stamp::Paw: return Paw(p);
        // `max` with a negated distance cuts the second circle out of the first; on the middle
        // line only y from 0.6 to 0.95 remains.
        case Stamp::Crescent: return std::max(Circle(p, {0, 0}, 0.95F), -Circle(p, {0, -0.4F}, 1.0F));
        case Stamp::Snowflake: return Snowflake(p);
        case Stamp::Bolt: return Bolt(p);
        case Stamp::Hexagon: return Fold(p, 6).y - 0.82F;
        case Stamp::Drop: return Stroke(p, {0, -0.4F}, {0, 0.9F}, 0.52F, 0.02F);
        case Stamp::Shard: return (half.x * 2 + std::abs(p.y + 0.2F) * (p.y > -0.2F ? 0.85F : 1.3F) - 0.97F) / 2;
        case Stamp::Chevron: return Stroke(half, {0, 0.35F}, {0.7F, -0.35F}, 0.24F, 0.24F);
        case Stamp::Solid: return std::max(half.x, std::abs(p.y)) - 0.97F;
        // Serves Dot as it is, and Bubble and Wave as the disc they shade further. Glow and Beam
        // make no use of it.
        default: return Circle(p, {0, 0}, 0.95F);
    }
}

// Half covered on the outline itself, full from 0.02 inside it and clear from 0.02 outside.
float Inside(float distance) { return Clamp01(0.5F - distance / (2 * kEdgeSoftness)); }

}  // namespace

Color SampleStamp(Stamp stamp, Vec2 point) {
    if (std::abs(point.x) > 1 || std::abs(point.y) > 1) return kWhite.WithAlpha(0);
    const float radius = glm::length(point);
    const float solid = Inside(Outline(stamp, point));
    switch (stamp) {
        case Stamp::Glow: return kWhite.WithAlpha(std::pow(Clamp01(1 - radius), 1.6F));
        // Clear up to radius 0.45, then rising steeply towards the rim: about 0.18 at 0.675 and
        // full at 0.9.
        case Stamp::Wave: return kWhite.WithAlpha(solid * std::pow(Clamp01((radius - 0.45F) / 0.45F), 2.5F));
        case Stamp::Beam: return kWhite.WithAlpha(Clamp01(2 - 2 * std::abs(point.x)) * Clamp01(1 - point.y * point.y));
        case Stamp::Bubble: {
            const float shine = Inside(Stroke(point, {-0.55F, 0.3F}, {-0.3F, 0.55F}, 0.1F, 0.1F));
            // The body is 0.22 opaque in the middle and nearly solid at the rim, with the stroke
            // as a highlight at the upper left.
            return kWhite.WithAlpha(solid * std::max(shine, 0.22F + std::pow(radius, 5.0F)));
        }
        case Stamp::Puff:
            // A copy of the cloud moved up and left stays white; what it does not cover is shaded.
            return Lerp(Color{0.8F, 0.8F, 0.88F}, kWhite, Inside(Cloud(point - Vec2(-0.12F, 0.22F)))).WithAlpha(solid);
        case Stamp::Star:
        case Stamp::Plus:
        case Stamp::Heart:
        case Stamp::Chevron:  // A darker rim keeps them readable on bright ground.
            return Lerp(Color{0.8F, 0.62F, 0.6F}, kWhite, Inside(Outline(stamp, point) + 0.1F)).WithAlpha(solid);
        case Stamp::Leaf: return (point.x > 0 ? Color{0.82F, 0.82F, 0.82F} : kWhite).WithAlpha(solid);
        // Takes 0.6 away from 0.14 inside the outline on, which leaves a solid border around a
        // fill of 0.4.
        case Stamp::Hexagon: return kWhite.WithAlpha(solid - 0.6F * Inside(Outline(stamp, point) + 0.14F));
        default: return kWhite.WithAlpha(solid);
    }
}

PixelImage PaintStampSheet() {
    constexpr int kSide = kColumns * kCellPixels;
    // `Solid` has to stay the last enumerator for this to prove that the sheet has a cell for each
    // stamp.
    static_assert(static_cast<int>(Stamp::Solid) < kColumns * kColumns);
    std::vector<Color> pixels;
    pixels.reserve(static_cast<size_t>(kSide) * kSide);
    for (int i = 0; i < kSide * kSide; ++i) {
        const glm::ivec2 pixel(i % kSide, i / kSide);
        // Pixel (200, 130) is in column 1 and row 1, so it belongs to number 1 + 1 * 5 = 6,
        // `Spark`.
        const auto stamp = static_cast<Stamp>(pixel.x / kCellPixels + pixel.y / kCellPixels * kColumns);
        const Vec2 point = (Vec2(pixel % kCellPixels) + 0.5F) * (2.0F / kCellPixels) - 1.0F;
        // Dividing by `kFill` pushes the outer pixels of a cell beyond 1, where `SampleStamp` is
        // clear; that makes the gap between neighbours.
        pixels.push_back(SampleStamp(stamp, point / kFill));
    }
    Texture sheet(kSide, kSide);
    sheet.SetPixels(pixels);
    return *sheet.Image();
}

Vec4 StampRegion(Stamp stamp) {
    const Vec2 centre = Vec2(static_cast<int>(stamp) % kColumns, static_cast<int>(stamp) / kColumns) + 0.5F;
    // Covers just the filled part of the cell, matching the division in `PaintStampSheet`. For
    // `Spark` the centre is (1.5, 1.5), so both axes run from 1.03 / 5 = 0.206 to 1.97 / 5 =
    // 0.394.
    return Vec4(centre - kFill / 2, centre + kFill / 2) / static_cast<float>(kColumns);
}

}  // namespace Tavrisk
