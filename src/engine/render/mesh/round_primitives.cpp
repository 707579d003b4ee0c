/*
 * Builds round shapes by spinning half an outline about y or by sweeping rings along a path. Tubes
 * and lathes take their measures from points; the rest are made circular, as wide as x, and then
 * stretched along z. Outlines run with the body on their left, because the line normals are taken
 * from that direction and the triangles are wound by the normals. Two neighbouring rows in one
 * place with different normals make a sharp edge, and the empty triangles between them are
 * dropped.
 */
#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <glm/gtx/spline.hpp>

#include "engine/render/mesh/noise.h"
#include "engine/render/mesh/primitives.h"

namespace Tavrisk {
namespace {

constexpr float kQuarterTurn = glm::half_pi<float>();
constexpr float kFullTurn = glm::two_pi<float>();
constexpr int kMostSides = 48;
constexpr float kLargeDiameter = 2.8F;
/// Rows along a bent shape.
constexpr int kBendRows = 4;
/// A lathe's profile is smooth across corners whose normals are closer than this cosine.
constexpr float kCreaseCosine = 0.45F;

/// A point of an outline that is spun about y: x is the radius.
struct ProfilePoint {
    glm::vec2 position;
    glm::vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

float Share(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

// The count is even and lies between 4 and kMostSides. A diameter of 1 with no wanted count gives
// 12.5, which becomes 12 sides, 8 when coarse and 26 when fine.
int SidesFor(float diameter, int wanted, MeshDetail detail) {
    const float sides = wanted > 0 ? static_cast<float>(wanted) : std::max(6.0F, 3.5F + 9 * std::sqrt(diameter));
    // A large shape keeps its corners in the shadow map, where others would poke out and shade it in stripes.
    const bool reduced = detail == MeshDetail::Coarse && diameter < kLargeDiameter;
    const float factor = reduced ? 0.6F : detail == MeshDetail::Fine ? 2.0F : 1.0F;
    return std::clamp(2 * static_cast<int>(std::round(sides * factor / 2)), 4, kMostSides);
}

int Sides(const Shape& shape, float diameter, MeshDetail detail) {
    constexpr int kMostAngularSides = 5;
    // Three to five sides, or any count above two on a flat shape, are kept at every detail, as
    // another count would show as another shape. Other counts are a wish that SidesFor scales.
    const bool countIsTheLook = shape.sides > 2 && (shape.flat || shape.sides <= kMostAngularSides);
    return countIsTheLook ? std::min(shape.sides, kMostSides) : SidesFor(diameter, shape.sides, detail);
}

/// Angles are measured from the outward direction, upwards.
void AddArc(Profile& profile, glm::vec2 centre, glm::vec2 radii, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::mix(from, to, Share(i, steps));
        const glm::vec2 direction(std::cos(angle), std::sin(angle));
        // Swapping the radii gives an ellipse's true normal, which leans towards the shorter axis.
        // Its length does not matter, since Spin normalises it.
        profile.push_back({centre + direction * radii, direction * glm::vec2(radii.y, radii.x)});
    }
}

void AddLine(Profile& profile, glm::vec2 from, glm::vec2 to, int steps = 1) {
    // The line's direction turned clockwise by a right angle: going up gives outwards, going
    // outwards gives down. A line of no length gets a zero normal, for which Spin falls back to
    // upwards.
    const glm::vec2 normal(to.y - from.y, from.x - to.x);
    for (int i = 0; i <= steps; ++i) profile.push_back({glm::mix(from, to, Share(i, steps)), normal});
}

/// The seam is at the back, and a part of a turn is centred on the front.
Surface Spin(const Profile& profile, int sides, float arc = kFullTurn) {
    Surface surface;
    if (profile.empty()) return surface;
    const auto [lowest, highest] = std::ranges::minmax(profile, {}, [](const auto& point) { return point.position.y; });
    const float height = std::max(highest.position.y - lowest.position.y, 1e-4F);
    for (const ProfilePoint& point : profile) {
        const auto row = static_cast<uint32_t>(surface.points.size());
        // One point more than there are sides: after a full turn the last is in the first one's
        // place but has a u of 1, so that a texture does not run backwards across the seam.
        for (int i = 0; i <= sides; ++i) {
            const float angle = (0.5F - Share(i, sides)) * arc;
            const auto spun = [&](glm::vec2 v) { return glm::vec3(v.x * std::sin(angle), v.y, v.x * std::cos(angle)); };
            const glm::vec2 uv(Share(i, sides), (point.position.y - lowest.position.y) / height);
            surface.Add({spun(point.position), DirectionOr(spun(point.normal), {0, 1, 0}), uv});
        }
        if (row > 0) surface.JoinRows(row - sides - 1, row, sides + 1);
    }
    return surface;
}

/// A level disc, in rings of cells when it has a pattern.
void AddDisc(Surface& surface, const Shape& shape, float radius, float y, int sides) {
    const bool plain = shape.pattern == Pattern::None;
    const int rings = plain ? 1 : std::clamp(static_cast<int>(std::round(radius / std::max(shape.cell, 0.05F))), 1, 32);
    for (int ring = 0; ring < rings; ++ring) {
        // The middle ring has no sectors, so all its sides fall into sector 0 and make one cell.
        // Ring 2 has 12; with 24 sides, every two of them share a sector.
        const int sectors = std::min(sides, 6 * ring);
        for (int i = 0; i < sides; ++i) {
            const int sector = i * sectors / sides;
            const float shade = plain ? 1 : CellShade(shape.pattern, sector, ring);
            const auto corner = [&](int outwards, int around) {
                const float angle = (0.5F - Share(i + around, sides)) * kFullTurn;
                const glm::vec2 at = glm::vec2(std::sin(angle), std::cos(angle)) * Share(ring + outwards, rings);
                return surface.Add({{at.x * radius, y, at.y * radius}, {0, 1, 0}, at * 0.5F + 0.5F, shade});
            };
            // Braces run the calls in order, and each adds a point. Cells share no points, so that
            // a shade stays inside its cell. In the middle ring the two inner corners meet, and
            // one of the triangles is dropped.
            const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
            surface.AddQuad(corners[0], corners[1], corners[2], corners[3]);
        }
    }
}

Surface Cylinder(const Shape& shape, glm::vec2 half, int sides) {
    const float round = std::clamp(shape.round, 0.0F, std::min(half.x, half.y));
    const glm::vec2 inner = half - round;
    Profile profile;
    AddLine(profile, {0, -half.y}, {inner.x, -half.y});
    if (round > 0) AddArc(profile, {inner.x, -inner.y}, glm::vec2(round), -kQuarterTurn, 0, 1);
    // Bending only moves points, so a straight wall needs rows between its ends to curve.
    AddLine(profile, {half.x, -inner.y}, {half.x, inner.y}, shape.bend != 0 ? kBendRows : 1);
    if (round > 0) AddArc(profile, inner, glm::vec2(round), 0, kQuarterTurn, 1);
    // A patterned top is left open here and closed by AddDisc, whose cells need points of their
    // own.
    if (shape.pattern == Pattern::None) AddLine(profile, {inner.x, half.y}, {0, half.y});
    Surface surface = Spin(profile, sides);
    if (shape.pattern != Pattern::None) AddDisc(surface, shape, inner.x, half.y, sides);
    return surface;
}

Profile ConeProfile(const Shape& shape, glm::vec2 half) {
    const float round = std::clamp(shape.round, 0.0F, std::min(half.x, half.y) / 2);
    Profile profile;
    AddLine(profile, {0, -half.y}, {half.x - round, -half.y});
    if (round > 0) AddArc(profile, {half.x - round, round - half.y}, glm::vec2(round), -kQuarterTurn, 0, 1);
    // With half sizes of 1 and a round of 0.2, the side stops at radius 0.2 and height 0.9, and
    // the tip at height 1 closes it. Without a round the side itself runs up to the tip.
    AddLine(profile, {half.x, round - half.y}, {round, half.y - round / 2}, shape.bend != 0 ? kBendRows : 1);
    if (round > 0) profile.push_back({{0, half.y}, {0, 1}});
    return profile;
}

Profile LatheProfile(const Shape& shape) {
    Profile profile;
    for (size_t i = 1; i < shape.points.size(); ++i) {
        const std::vector<float>& from = shape.points[i - 1];
        const std::vector<float>& to = shape.points[i];
        // A repeated point has no direction to normalise.
        if (from.size() < 2 || to.size() < 2 || from == to) continue;
        const glm::vec2 normal = glm::normalize(glm::vec2(to[1] - from[1], from[0] - to[0]));
        // Both normals have length 1 here, as each piece ends by adding its own. At a turn of less
        // than about 63 degrees the corner stays one point with the sum of both; at a sharper one,
        // such as a right angle, a second point in the same place keeps the crease.
        if (!profile.empty() && glm::dot(profile.back().normal, normal) > kCreaseCosine) {
            profile.back().normal += normal;
        } else {
            profile.push_back({{from[0], from[1]}, normal});
        }
        profile.push_back({{to[0], to[1]}, normal});
    }
    return profile;
}

Profile SolidProfile(const Shape& shape, glm::vec2 half, int sides) {
    const int quarterSteps = std::max(2, (sides + 2) / 4);
    Profile profile;
    if (shape.shape == ShapeKind::Dome) {
        AddLine(profile, {0, -half.y}, {half.x, -half.y});
        AddArc(profile, {0, -half.y}, {half.x, 2 * half.y}, 0, kQuarterTurn, quarterSteps);
    } else if (shape.shape == ShapeKind::Capsule) {
        // In a capsule that is wider than high the caps are flattened, so that they meet in the
        // middle and do not overlap.
        const glm::vec2 radii(half.x, std::min(half.x, half.y));
        AddArc(profile, {0, radii.y - half.y}, radii, -kQuarterTurn, 0, quarterSteps);
        if (shape.bend != 0) AddLine(profile, {half.x, radii.y - half.y}, {half.x, half.y - radii.y}, kBendRows - 1);
        AddArc(profile, {0, half.y - radii.y}, radii, 0, kQuarterTurn, quarterSteps);
    } else {
        // A whole ellipsoid for the remaining kinds: 12 sides take 7 steps from pole to pole, 6
        // sides take 3.
        AddArc(profile, {0, 0}, half, -kQuarterTurn, kQuarterTurn, std::max(3, sides / 2 + (sides > 6 ? 1 : 0)));
    }
    return profile;
}

Surface Gem(const Shape& shape, glm::vec2 half) {
    Profile profile;
    AddLine(profile, {0, -half.y}, {half.x, half.y * 0.35F});
    AddLine(profile, {half.x, half.y * 0.35F}, {half.x * 0.55F, half.y});
    AddLine(profile, {half.x * 0.55F, half.y}, {0, half.y});
    return Spin(profile, shape.sides > 2 ? std::min(shape.sides, kMostSides) : 6);
}

Surface Rock(const Shape& shape, glm::vec2 half) {
    constexpr float kRoughness = 0.17F;
    const int sides = shape.sides > 2 ? std::min(shape.sides, kMostSides) : 7;
    Profile profile;
    AddArc(profile, {0, 0}, {1, 1}, -kQuarterTurn, kQuarterTurn, std::max(3, sides / 2 + 1));
    Surface surface = Spin(profile, sides);
    for (size_t i = 0; i < surface.points.size(); ++i) {
        const size_t row = i / (sides + 1);
        const bool pole = row == 0 || row + 1 == profile.size();
        // Points that share a place must get the same push, or the rock tears open: a pole's whole
        // row uses column 0, and so does the seam's last point. With 7 sides a row has 8 points,
        // so point 15 is column 7 of row 1, which wraps to 0 like point 8.
        const size_t column = pole ? 0 : i % (sides + 1) % sides;
        Dice dice(HashPair(shape.seed, static_cast<uint32_t>(row * kMostSides + column)));
        glm::vec3& position = surface.points[i].position;
        position += glm::vec3{dice.Signed(), dice.Signed(), dice.Signed()} * kRoughness;
        // Holds the rock within its height; its width is not held. The normals are still the
        // sphere's until BuildSurface facets the rock.
        position.y = std::clamp(position.y * 1.15F, -1.0F, 1.0F);
        position *= glm::vec3(half.x, half.y, half.x);
    }
    return surface;
}

Surface Torus(const Shape& shape, glm::vec2 half, int sides, MeshDetail detail) {
    Profile profile;
    AddArc(profile, {half.x - half.y, 0}, glm::vec2(half.y), -2 * kQuarterTurn, 2 * kQuarterTurn,
           std::max(4, SidesFor(2 * half.y, 0, detail) * 2 / 3));
    const float share = std::clamp(shape.arc / 360, 0.0F, 1.0F);
    return Spin(profile, std::max(3, static_cast<int>(std::ceil(static_cast<float>(sides) * share))),
                share * kFullTurn);
}

/// A tube's centre line, smoothed; w is the radius.
std::vector<glm::vec4> TubePath(const Shape& shape, MeshDetail detail) {
    std::vector<glm::vec4> knots;
    for (const std::vector<float>& p : shape.points) {
        if (p.size() >= 4) knots.emplace_back(p[0], p[1], p[2], p[3]);
    }
    if (knots.size() < 3) return knots;
    const int steps = detail == MeshDetail::Coarse ? 1 : detail == MeshDetail::Fine ? 4 : 2;
    std::vector<glm::vec4> path{knots.front()};
    for (size_t i = 0; i + 1 < knots.size(); ++i) {
        // The end knots stand in for the neighbours they lack. The curve passes through each knot;
        // five knots at two steps give 9 points.
        const glm::vec4& before = knots[i == 0 ? 0 : i - 1];
        const glm::vec4 after = knots[std::min(i + 2, knots.size() - 1)];
        for (int step = 1; step <= steps; ++step) {
            path.push_back(glm::catmullRom(before, knots[i], knots[i + 1], after, Share(step, steps)));
        }
    }
    return path;
}

Surface Tube(const Shape& shape, MeshDetail detail) {
    const std::vector<glm::vec4> path = TubePath(shape, detail);
    Surface surface;
    if (path.size() < 2) return surface;
    const float widest = std::ranges::max(path, {}, [](const glm::vec4& point) { return point.w; }).w;
    const int sides = Sides(shape, std::abs(widest), detail);
    // Slightly off the x axis, so that a tube which sets out along x still has a sideways part
    // left below.
    glm::vec3 side(1, 0.01F, 0.02F);
    for (size_t i = 0; i < path.size(); ++i) {
        const glm::vec3 ahead =
            DirectionOr(path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1], {0, 1, 0});
        // Carries the last ring's side over, less its part along the path, so that the rings
        // follow the bends without twisting against each other.
        side = DirectionOr(side - ahead * glm::dot(side, ahead), {0, 0, 1});
        const auto addRing = [&](float tilt) {
            const auto row = static_cast<uint32_t>(surface.points.size());
            for (int k = 0; k <= sides; ++k) {
                const float angle = Share(k, sides) * kFullTurn;
                const glm::vec3 outwards = side * std::cos(angle) + glm::cross(ahead, side) * std::sin(angle);
                const glm::vec3 normal = outwards * std::cos(tilt) + ahead * std::sin(tilt);
                const float along = Share(static_cast<int>(i), static_cast<int>(path.size()) - 1);
                surface.Add({glm::vec3(path[i]) + normal * path[i].w, normal, {Share(k, sides), along}});
            }
            if (row > 0) surface.JoinRows(row - sides - 1, row, sides + 1);
        };
        const bool softEnds = detail == MeshDetail::Fine;
        // Rows are joined in the order they are added. A tilt of a quarter turn shrinks a ring to
        // one point, a radius beyond the path's end, which closes the tube; fine detail adds a
        // ring at half that tilt to round the cap.
        if (i == 0) addRing(-kQuarterTurn);
        if (i == 0 && softEnds) addRing(-kQuarterTurn / 2);
        addRing(0);
        if (i + 1 == path.size() && softEnds) addRing(kQuarterTurn / 2);
        if (i + 1 == path.size()) addRing(kQuarterTurn);
    }
    return surface;
}

Surface Lathe(const Shape& shape, MeshDetail detail) {
    const Profile profile = LatheProfile(shape);
    float widest = 0;
    for (const ProfilePoint& point : profile) widest = std::max(widest, point.position.x);
    return Spin(profile, Sides(shape, 2 * widest, detail));
}

/// The shape with a circular ground plan as wide as its `size`.
Surface Circular(const Shape& shape, glm::vec3 size, MeshDetail detail) {
    const glm::vec2 half = glm::vec2(size) / 2.0F;
    const int sides = Sides(shape, std::max(size.x, size.z), detail);
    switch (shape.shape) {
        case ShapeKind::Cylinder: return Cylinder(shape, half, sides);
        case ShapeKind::Cone: return Spin(ConeProfile(shape, half), sides);
        case ShapeKind::Torus: return Torus(shape, half, sides, detail);
        case ShapeKind::Rock: return Rock(shape, half);
        case ShapeKind::Gem: return Gem(shape, half);
        case ShapeKind::Disc: {
            Surface surface;
            AddDisc(surface, shape, half.x, 0, sides);
            return surface;
        }
        default: return Spin(SolidProfile(shape, half, sides), sides);
    }
}

}  // namespace

Surface BuildRound(const Shape& shape, MeshDetail detail) {
    if (shape.shape == ShapeKind::Tube) return Tube(shape, detail);
    if (shape.shape == ShapeKind::Lathe) return Lathe(shape, detail);
    // The lower limit also keeps the division by size.x below away from zero.
    const glm::vec3 size = glm::max(shape.size.value, 1e-4F);
    Surface surface = Circular(shape, size, detail);
    // A size of 2 by 1 by 1 is built 2 wide and 2 deep, then z is halved. Deform turns the normals
    // too, which scaling the positions alone would not.
    if (size.z != size.x) surface.Deform([&](glm::vec3 p) { return glm::vec3(p.x, p.y, p.z * size.z / size.x); });
    return surface;
}

}  // namespace Tavrisk
