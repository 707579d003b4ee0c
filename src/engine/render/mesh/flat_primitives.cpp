/*
 * Turns one shape description into a surface for the flat-sided kinds. `BuildFlatSided` picks the
 * builder. Boxes, wedges and quads are laid out as panels, which are cut into shaded cells when
 * they carry a pattern. Prisms and stars are made from an outline instead and get their texture
 * positions in a last pass over the finished points. Each builder fills a surface of its own, so
 * calls share no state.
 */
#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <numeric>

#include "engine/render/mesh/primitives.h"

namespace Tavrisk {
namespace {

constexpr float kDefaultBoxRound = 0.04F;
/// Edges rounder than this get a second segment.
constexpr float kSoftRound = 0.11F;
constexpr int kMostCells = 64;
/// How much darker a tile's far corner is, which shows its edges without more triangles.
constexpr float kTileRelief = 0.07F;

/// A rectangle in space.
struct Panel {
    glm::vec3 centre;
    glm::vec3 across;  ///< The whole width.
    glm::vec3 along;   ///< The whole height.
    glm::vec3 normal;
};

// `from` and `to` are shares of the panel from 0 to 1 and double as texture positions, so one
// texture spans all the cells. With a shade of 1 and a relief of 0.07 the corners get 0.93, 0.895,
// 1 and 1.035.
void AddCell(Surface& surface, const Panel& panel, glm::vec2 from, glm::vec2 to, float shade, float relief) {
    const auto corner = [&](float u, float v, float darkening) {
        const glm::vec3 position = panel.centre + panel.across * (u - 0.5F) + panel.along * (v - 0.5F);
        return surface.Add({position, panel.normal, {u, v}, shade - darkening * relief});
    };
    const uint32_t a = corner(from.x, from.y, 1);
    const uint32_t b = corner(to.x, from.y, 1.5F);
    const uint32_t c = corner(to.x, to.y, 0);
    surface.AddQuad(a, b, c, corner(from.x, to.y, -0.5F));
}

void AddPanel(Surface& surface, const Panel& panel, Pattern pattern, float cellSize) {
    if (pattern == Pattern::None) {
        AddCell(surface, panel, {0, 0}, {1, 1}, 1, 0);
        return;
    }
    glm::vec2 cell(std::max(cellSize, 0.05F));
    if (pattern == Pattern::Bricks) cell.y *= 0.5F;
    if (pattern == Pattern::Planks) cell *= glm::vec2(2, 0.3F);
    const glm::vec2 extent(glm::length(panel.across), glm::length(panel.along));
    // Rounding to whole cells stretches them to fit. Bricks with a cell size of 0.5 on a panel of
    // 2 by 1 are 0.5 by 0.25, which makes 4 by 4.
    const glm::ivec2 count = glm::clamp(glm::ivec2(glm::round(extent / cell)), 1, kMostCells);
    const bool staggered = pattern == Pattern::Bricks || pattern == Pattern::Planks;
    const float relief = pattern == Pattern::Checker ? 0 : kTileRelief;
    for (int row = 0; row < count.y; ++row) {
        const float shift = staggered && row % 2 == 1 ? 0.5F : 0;
        // A shifted row needs one more column, and its end cells are cut to halves: with 4
        // columns, column 0 runs from 0 to 0.125 and column 4 from 0.875 to 1.
        for (int column = 0; column < count.x + (shift > 0 ? 1 : 0); ++column) {
            const glm::vec2 corner(static_cast<float>(column) - shift, row);
            const glm::vec2 from = glm::max(corner / glm::vec2(count), 0.0F);
            const glm::vec2 to = glm::min((corner + 1.0F) / glm::vec2(count), 1.0F);
            AddCell(surface, panel, from, to, CellShade(pattern, column, row), relief);
        }
    }
}

/// The rounded edges and corners of a box whose flat faces span `inner` from the centre.
void AddBevels(Surface& surface, glm::vec3 inner, float radius, int segments) {
    // Each corner is a piece of a sphere around a corner of `inner`. Rings climb from straight
    // down to level, then from level to straight up: with one segment the pitches are -90, 0, 0
    // and 90 degrees. The two level rings differ in height, and the quads between them form the
    // upright edges.
    const int perCorner = segments + 1;
    const int perRing = 4 * perCorner;
    const auto first = static_cast<uint32_t>(surface.points.size());
    const auto quarters = [&](int whole, int step) {
        return (static_cast<float>(whole) + static_cast<float>(step) / static_cast<float>(segments)) *
               glm::half_pi<float>();
    };
    for (int ring = 0; ring < 2 * perCorner; ++ring) {
        const float pitch = quarters(ring / perCorner - 1, ring % perCorner);
        for (int i = 0; i < perRing; ++i) {
            const int corner = i / perCorner;
            const float yaw = quarters(corner, i % perCorner);
            const glm::vec3 normal(std::cos(yaw) * std::cos(pitch), std::sin(pitch), std::sin(yaw) * std::cos(pitch));
            const glm::vec3 side(corner == 0 || corner == 3 ? 1 : -1, ring < perCorner ? -1 : 1, corner < 2 ? 1 : -1);
            surface.Add({inner * side + normal * radius, normal});
        }
    }
    for (int ring = 0; ring + 1 < 2 * perCorner; ++ring) {
        for (int i = 0; i < perRing; ++i) {
            // Between the level rings, the stretch from one corner to the next is a side face,
            // which `Box` has covered with a panel.
            const bool flatSide = ring == segments && i % perCorner == segments;
            if (flatSide) continue;
            const uint32_t here = first + ring * perRing + i;
            const uint32_t next = first + ring * perRing + (i + 1) % perRing;
            surface.AddQuad(here, next, next + perRing, here + perRing);
        }
    }
}

Surface Box(const Shape& shape, MeshDetail detail) {
    const glm::vec3 half = shape.size.value / 2.0F;
    const bool coarse = detail == MeshDetail::Coarse;
    // Rounding stops at half the thinnest side, or `inner` would turn negative.
    float radius = std::min({shape.round < 0 ? kDefaultBoxRound : shape.round, half.x, half.y, half.z});
    if (coarse && radius < kSoftRound) radius = 0;
    const glm::vec3 inner = half - radius;

    Surface surface;
    const Pattern top = coarse ? Pattern::None : shape.pattern;
    const Pattern sides = top == Pattern::Checker ? Pattern::None : top;
    const glm::mat3 spans(2 * inner.x, 0, 0, 0, 2 * inner.y, 0, 0, 0, 2 * inner.z);
    for (const float sign : {1.0F, -1.0F}) {
        const Pattern lid = sign > 0 ? top : Pattern::None;
        AddPanel(surface, {{0, sign * half.y, 0}, spans[0], spans[2], {0, sign, 0}}, lid, shape.cell);
        // The signs turn `across` the same way round the box on all four sides, so patterns and
        // textures run on in one direction.
        AddPanel(surface, {{sign * half.x, 0, 0}, spans[2] * sign, spans[1], {sign, 0, 0}}, sides, shape.cell);
        AddPanel(surface, {{0, 0, sign * half.z}, spans[0] * -sign, spans[1], {0, 0, sign}}, sides, shape.cell);
    }
    // A radius of 0.04 gives 1 segment at normal detail and 2 when fine; 0.15 gives 2 and 3, but 1
    // when coarse.
    const int segments = (radius >= kSoftRound && !coarse ? 2 : 1) + (detail == MeshDetail::Fine ? 1 : 0);
    if (radius > 0) AddBevels(surface, inner, radius, segments);
    return surface;
}

Surface Wedge(const Shape& shape) {
    const glm::vec3 h = shape.size.value / 2.0F;
    Surface surface;
    const glm::vec3 slope = DirectionOr({0, h.z, -h.y}, {0, 1, 0});
    AddPanel(surface, {{0, 0, 0}, {2 * h.x, 0, 0}, {0, 2 * h.y, 2 * h.z}, slope}, shape.pattern, shape.cell);
    AddPanel(surface, {{0, 0, h.z}, {2 * h.x, 0, 0}, {0, 2 * h.y, 0}, {0, 0, 1}}, Pattern::None, 0);
    AddPanel(surface, {{0, -h.y, 0}, {2 * h.x, 0, 0}, {0, 0, 2 * h.z}, {0, -1, 0}}, Pattern::None, 0);
    for (const float sign : {1.0F, -1.0F}) {
        const float x = sign * h.x;
        surface.AddFace({{x, -h.y, -h.z}, {x, -h.y, h.z}, {x, h.y, h.z}}, {sign, 0, 0});
    }
    return surface;
}

// Twice the signed area of a triangle: above 0 when `c` lies left of the way from `a` to `b`, 0
// when they are in line. (0,0), (1,0), (0,1) gives 1.
float Turn(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Cuts ears off an anticlockwise polygon. One that crosses itself is filled as far as it can be.
std::vector<glm::uvec3> Triangulate(const std::vector<glm::vec2>& polygon) {
    std::vector<uint32_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<glm::uvec3> triangles;
    // A cut changes the neighbours, so the search starts over. The loop ends when two corners are
    // left or a full pass finds no ear; fewer than three corners give no triangles.
    for (size_t i = 0; left.size() >= 3 && i < left.size();) {
        const glm::uvec3 ear(left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]);
        const glm::vec2& a = polygon[ear.x];
        const glm::vec2& b = polygon[ear.y];
        const glm::vec2& c = polygon[ear.z];
        const bool holdsAnother = std::ranges::any_of(left, [&](uint32_t other) {
            const glm::vec2& p = polygon[other];
            // Compares positions, not indices, so a point that the outline visits twice doesn't
            // block its own ear.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        });
        if (Turn(a, b, c) < 0 || holdsAnother) {
            ++i;
            continue;
        }
        triangles.push_back(ear);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0;
    }
    return triangles;
}

std::vector<glm::vec2> AnticlockwisePolygon(const Shape& shape) {
    std::vector<glm::vec2> polygon;
    for (const std::vector<float>& point : shape.points) {
        if (point.size() >= 2) polygon.emplace_back(point[0], point[1]);
    }
    float area = 0;
    // Sums a fan from the first corner. (0,0), (0,1), (1,0) gives -1, so it is clockwise and gets
    // reversed; `Triangulate` and the outward normals in `Prism` rely on that.
    for (size_t i = 2; i < polygon.size(); ++i) area += Turn(polygon[0], polygon[i - 1], polygon[i]);
    if (area < 0) std::ranges::reverse(polygon);
    return polygon;
}

// Stretches the texture over the width and height seen along z, so both ends of a wall's depth
// share one position. It has to run last, as it measures every point.
void MapFromFront(Surface& surface) {
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high = -low;
    for (const SurfacePoint& point : surface.points) {
        low = glm::min(low, glm::vec2(point.position));
        high = glm::max(high, glm::vec2(point.position));
    }
    for (SurfacePoint& point : surface.points)
        point.uv = (glm::vec2(point.position) - low) / glm::max(high - low, 1e-4F);
}

Surface Prism(const Shape& shape) {
    const std::vector<glm::vec2> polygon = AnticlockwisePolygon(shape);
    const float depth = shape.size.value.z / 2;
    const std::vector<glm::uvec3> triangles = Triangulate(polygon);
    Surface surface;
    for (const float sign : {1.0F, -1.0F}) {
        const auto first = static_cast<uint32_t>(surface.points.size());
        for (const glm::vec2& corner : polygon) surface.Add({{corner, sign * depth}, {0, 0, sign}});
        for (const glm::uvec3& ear : triangles) surface.AddTriangle(first + ear.x, first + ear.y, first + ear.z);
    }
    for (size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2& a = polygon[i];
        const glm::vec2& b = polygon[(i + 1) % polygon.size()];
        // The right-hand side of an anticlockwise edge is outside: from (0,0) to (1,0) this is
        // (0,-1).
        const glm::vec3 outwards = DirectionOr({b.y - a.y, a.x - b.x, 0}, {0, 1, 0});
        surface.AddFace({{a, -depth}, {b, -depth}, {b, depth}, {a, depth}}, outwards);
    }
    MapFromFront(surface);
    return surface;
}

Surface Star(const Shape& shape) {
    constexpr float kNotch = 0.5F;
    const glm::vec3 half = shape.size.value / 2.0F;
    const int corners = 2 * (shape.sides > 2 ? shape.sides : 5);
    const auto corner = [&](int i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(corners);
        // Corner 0 is the tip at the top. The rim lies at z 0 and only the centre is raised, so
        // the star thins out towards its edge, though its normals point straight along z.
        return glm::vec3(std::sin(angle), std::cos(angle), 0) * half * (i % 2 == 0 ? 1 : kNotch);
    };
    Surface surface;
    for (const float sign : {1.0F, -1.0F}) {
        for (int i = 0; i < corners; ++i)
            surface.AddFace({{0, 0, sign * half.z}, corner(i), corner(i + 1)}, {0, 0, sign});
    }
    MapFromFront(surface);
    return surface;
}

Surface Quad(const Shape& shape) {
    const glm::vec3 size = shape.size.value;
    Surface surface;
    AddPanel(surface, {{0, 0, 0}, {size.x, 0, 0}, {0, 0, size.z}, {0, 1, 0}}, shape.pattern, shape.cell);
    return surface;
}

}  // namespace

// Only a box uses `detail`, and a kind without a case here comes out as a box.
Surface BuildFlatSided(const Shape& shape, MeshDetail detail) {
    switch (shape.shape) {
        case ShapeKind::Wedge: return Wedge(shape);
        case ShapeKind::Prism: return Prism(shape);
        case ShapeKind::Star: return Star(shape);
        case ShapeKind::Quad: return Quad(shape);
        default: return Box(shape, detail);
    }
}

}  // namespace Tavrisk
