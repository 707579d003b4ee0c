/*
 * Stores a shape's points and triangles and reworks them as a whole. Points are added first, with
 * their normals, and then joined by index, because AddTriangle takes the winding from those
 * normals. Facet in turn takes its normals from the winding and the positions, so it has to come
 * after Deform to match the moved shape.
 */
#include "engine/render/mesh/surface.h"

#include <array>
#include <map>

namespace Tavrisk {
namespace {

constexpr float kTiny = 1e-14F;
constexpr float kProbeDistance = 1e-3F;
constexpr float kWeldsPerMetre = 2000;

// Its length is twice the triangle's area, and the winding decides which side it points to.
glm::vec3 AreaVector(const Surface& surface, uint32_t a, uint32_t b, uint32_t c) {
    const glm::vec3 origin = surface.points[a].position;
    return glm::cross(surface.points[b].position - origin, surface.points[c].position - origin);
}

}  // namespace

glm::vec3 DirectionOr(glm::vec3 vector, glm::vec3 fallback) {
    // A vector shorter than about 1e-7 counts as having no direction.
    return glm::dot(vector, vector) > kTiny ? glm::normalize(vector) : fallback;
}

uint32_t Surface::Add(const SurfacePoint& point) {
    points.push_back(point);
    return static_cast<uint32_t>(points.size() - 1);
}

void Surface::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const glm::vec3 area = AreaVector(*this, a, b, c);
    // Builders rely on this: poles and doubled rows produce triangles without area.
    if (glm::dot(area, area) < kTiny) return;
    if (glm::dot(area, points[a].normal + points[b].normal + points[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Surface::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Surface::AddFace(const std::vector<glm::vec3>& corners, glm::vec3 normal) {
    const auto first = static_cast<uint32_t>(points.size());
    for (const glm::vec3& corner : corners) Add({corner, normal});
    for (uint32_t i = 2; i < corners.size(); ++i) AddTriangle(first, first + i - 1, first + i);
}

void Surface::JoinRows(uint32_t firstRow, uint32_t secondRow, int count) {
    // The row is not closed here, so a ring has to repeat its first point at its end.
    for (int i = 0; i + 1 < count; ++i) AddQuad(firstRow + i, firstRow + i + 1, secondRow + i + 1, secondRow + i);
}

void Surface::Deform(const std::function<glm::vec3(glm::vec3)>& move) {
    for (SurfacePoint& point : points) {
        const glm::vec3 moved = move(point.position);
        // Measures what becomes of a small step along an axis. `move` runs four times for each
        // point, so its result must depend on its argument alone.
        const auto slope = [&](glm::vec3 axis) {
            return (move(point.position + axis * kProbeDistance) - moved) / kProbeDistance;
        };
        const glm::vec3 x = slope({1, 0, 0});
        const glm::vec3 y = slope({0, 1, 0});
        const glm::vec3 z = slope({0, 0, 1});
        // Cofactors keep a normal at right angles to a stretched surface: with z halved, (0, 0.71,
        // 0.71) becomes (0, 0.35, 0.71) before it is normalised, leaning further towards z.
        const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
        point.normal = DirectionOr(cofactors * point.normal, point.normal);
        point.position = moved;
    }
}

void Surface::Facet() {
    Surface faceted;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const glm::vec3 area = AreaVector(*this, indices[i], indices[i + 1], indices[i + 2]);
        for (size_t corner = i; corner < i + 3; ++corner) {
            SurfacePoint point = points[indices[corner]];
            point.normal = DirectionOr(area, point.normal);
            faceted.indices.push_back(faceted.Add(point));
        }
    }
    *this = std::move(faceted);
}

std::vector<glm::vec3> Surface::WeldedNormals() const {
    const auto place = [](const SurfacePoint& point) {
        // Points that round to the same half millimetre count as one place.
        const glm::ivec3 cell(glm::round(point.position * kWeldsPerMetre));
        return std::array{cell.x, cell.y, cell.z};
    };
    std::map<std::array<int, 3>, glm::vec3> sums;
    for (const SurfacePoint& point : points) sums.try_emplace(place(point), 0.0F).first->second += point.normal;

    std::vector<glm::vec3> welded;
    welded.reserve(points.size());
    // Opposite normals cancel out, as on the two sides of a thin sheet; each point then keeps its
    // own.
    for (const SurfacePoint& point : points) welded.push_back(DirectionOr(sums[place(point)], point.normal));
    return welded;
}

}  // namespace Tavrisk
