#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace Tavrisk {

/// A corner of a shape's surface.
struct SurfacePoint {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec2 uv{0};
    float shade = 1;  ///< Brightness; patterns vary it.
};

/// The uncoloured triangles of one shape. The cross product of a triangle's first two edges points outwards.
struct Surface {
    std::vector<SurfacePoint> points;
    std::vector<uint32_t> indices;

    uint32_t Add(const SurfacePoint& point);
    /// Winds the triangle to agree with its corners' normals, and drops it when it has no area.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    /// Adds a flat convex face.
    void AddFace(const std::vector<glm::vec3>& corners, glm::vec3 normal);
    /// Joins two rows of `count` consecutive points with quads.
    void JoinRows(uint32_t firstRow, uint32_t secondRow, int count);

    /// Moves every point and turns its normal with the surface around it.
    void Deform(const std::function<glm::vec3(glm::vec3)>& move);
    /// Gives each triangle its own corners and one normal.
    void Facet();
    /// Per point, the mean normal of all points in its place, so that an outline pushed along it has no cracks.
    std::vector<glm::vec3> WeldedNormals() const;
};

/// The direction of `vector`, or `fallback` when it has none.
glm::vec3 DirectionOr(glm::vec3 vector, glm::vec3 fallback);

}  // namespace Tavrisk
