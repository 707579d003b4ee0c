/*
 * Leaves out triangles that need no drawing. MeshSieve prepares a plane for each triangle and
 * bounds for each patch once; Sift then drops whole patches outside the view and single faces that
 * are turned away. The sieve keeps its own planes and indices and does not see later changes to
 * the mesh, so CutBelow, which rewrites the triangles, has to run before a sieve is built.
 */
#include "engine/render/mesh/sieve.h"

#include <utility>

namespace Tavrisk {
namespace {

/// Triangles that follow each other in a mesh belong to one shape, so this many are usually close together.
constexpr size_t kPatchFaces = 16;
/// Metres around a patch that its outline may cover.
constexpr float kOutlineReach = 0.1F;

template <typename Packed>
Packed MixPacked(Packed from, Packed to, float share) {
    using Real = glm::vec<Packed::length(), float>;
    // Turning into whole numbers would just drop the fraction; rounded, 11.5 becomes 12 and not
    // 11.
    return Packed(glm::round(glm::mix(Real(from), Real(to), share)));
}

/// Where the edge from `above` to `below` passes `height`.
MeshVertex Crossing(MeshVertex above, const MeshVertex& below, float height) {
    // The caller passes ends on either side of the height, so the divisor is above zero: from 3
    // down to 1, a height of 2.5 gives 0.25. What is not blended, such as the sway, stays that of
    // the upper end.
    const float share = (above.position.y - height) / (above.position.y - below.position.y);
    above.position = glm::mix(above.position, below.position, share);
    above.normal = MixPacked(above.normal, below.normal, share);
    above.outward = MixPacked(above.outward, below.outward, share);
    above.color = MixPacked(above.color, below.color, share);
    above.uv = MixPacked(above.uv, below.uv, share);
    return above;
}

void AddPartAbove(Mesh& mesh, std::vector<uint32_t>& section, const uint32_t* triangle, float height) {
    const auto isAbove = [&](uint32_t index) { return mesh.vertices[index].position.y >= height; };
    std::array<uint32_t, 4> corners{};
    size_t count = 0;
    for (size_t i = 0; i < 3; ++i) {
        const uint32_t here = triangle[i];
        const uint32_t next = triangle[(i + 1) % 3];
        if (isAbove(here)) corners[count++] = here;
        if (isAbove(here) == isAbove(next)) continue;
        // The cut is worked out from the upper to the lower end, so that two triangles with a
        // common edge cut it in the same place, whichever way each runs along it.
        const auto [above, below] = isAbove(here) ? std::pair(here, next) : std::pair(next, here);
        corners[count++] = static_cast<uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back(Crossing(mesh.vertices[above], mesh.vertices[below], height));
    }
    // One corner below leaves four corners and so two triangles; three below leave none. The order
    // around is kept, and with it the winding.
    for (size_t i = 2; i < count; ++i) section.insert(section.end(), {corners[0], corners[i - 1], corners[i]});
}

}  // namespace

MeshSieve::MeshSieve(const Mesh& mesh) {
    faces.reserve(mesh.TriangleCount());
    for (size_t section = 0; section < mesh.sections.size(); ++section) {
        const std::vector<uint32_t>& indices = mesh.sections[section];
        for (size_t i = 0; i < indices.size(); i += 3) {
            // Index 0 starts a patch too, so a patch never spans two sections.
            if (i % (3 * kPatchFaces) == 0) patches.push_back({.section = section, .first = faces.size()});
            const auto corner = [&](size_t which) -> const MeshVertex& { return mesh.vertices[indices[i + which]]; };
            const glm::vec3 origin = corner(0).position;
            const glm::vec3 normal = glm::cross(corner(1).position - origin, corner(2).position - origin);
            // The normal is not of length 1, as Sift needs just the sign of a product with the
            // plane.
            faces.push_back({{normal, -glm::dot(normal, origin)}, {indices[i], indices[i + 1], indices[i + 2]}});
            patches.back().end = faces.size();
            for (size_t which = 0; which < 3; ++which) {
                const float reach = kOutlineReach + static_cast<float>(corner(which).sway) * kMostSway / 255;
                patches.back().bounds.Include(Bounds::Around(corner(which).position, glm::vec3(reach)));
            }
        }
    }
}

MeshSections MeshSieve::Sift(const Frustum& frustum, std::optional<glm::vec4> viewer) const {
    MeshSections seen;
    const glm::vec4 from = viewer.value_or(glm::vec4(0));
    for (const Patch& patch : patches) {
        if (!frustum.Touches(patch.bounds)) continue;
        std::vector<uint32_t>& indices = seen[patch.section];
        for (size_t i = patch.first; i < patch.end; ++i) {
            const Face& face = faces[i];
            // Without a viewer the product is 0 and the face stays.
            if (glm::dot(face.plane, from) < 0) continue;
            indices.push_back(face.corners.x);
            indices.push_back(face.corners.y);
            indices.push_back(face.corners.z);
        }
    }
    return seen;
}

void CutBelow(Mesh& mesh, float height) {
    if (mesh.bounds.min.y >= height) return;
    for (std::vector<uint32_t>& section : mesh.sections) {
        const std::vector<uint32_t> whole = std::exchange(section, {});
        section.reserve(whole.size());
        for (size_t i = 0; i < whole.size(); i += 3) AddPartAbove(mesh, section, &whole[i], height);
    }
    // When the whole mesh was below, its old top is taken, so that min does not rise above max.
    // Vertices that were cut off stay in the list unused.
    mesh.bounds.min.y = std::min(height, mesh.bounds.max.y);
}

}  // namespace Tavrisk
