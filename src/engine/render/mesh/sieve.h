#pragma once

#include <optional>

#include "engine/render/mesh/mesh.h"

namespace Tavrisk {

/// Picks out the triangles of a motionless mesh that a viewer can see, so that the rest are never sent to be drawn.
class MeshSieve {
public:
    explicit MeshSieve(const Mesh& mesh);

    /// The triangles that may reach into `frustum` and that face `viewer`: a place when its w is 1, or the direction
    /// towards a far one when it is 0. Without a viewer they may face any way.
    MeshSections Sift(const Frustum& frustum, std::optional<glm::vec4> viewer) const;

private:
    /// A triangle and the plane that it lies in.
    struct Face {
        glm::vec4 plane;
        glm::uvec3 corners;
    };
    /// A run of faces that lie close together.
    struct Patch {
        Bounds bounds;
        size_t section = 0;
        size_t first = 0;
        size_t end = 0;
    };

    std::vector<Face> faces;
    std::vector<Patch> patches;
};

/// Removes all of the mesh that lies below `height`, cutting the triangles that cross it.
void CutBelow(Mesh& mesh, float height);

}  // namespace Tavrisk
