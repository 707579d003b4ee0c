/*
 * Grows and transforms axis-aligned boxes, and tests them against the six clip planes of a view.
 */
#include "engine/render/bounds.h"

#include <algorithm>

namespace Tavrisk {

void Bounds::Include(glm::vec3 point) { Include(Bounds{point, point}); }

void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
    if (IsEmpty()) return {};
    // With absolute columns the half sizes add up whatever the signs: (2, 1, 1) turned 90 degrees
    // about z becomes (1, 2, 1).
    const glm::mat3 reach(glm::abs(matrix[0]), glm::abs(matrix[1]), glm::abs(matrix[2]));
    return Around(matrix * glm::vec4(Center(), 1), reach * Size() / 2.0F);
}

Frustum::Frustum(const glm::mat4& viewProjection) {
    const glm::mat4 rows = glm::transpose(viewProjection);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const glm::vec3 centre = bounds.Center();
    const glm::vec3 half = bounds.Size() / 2.0F;
    // The second dot product is the reach of the corner farthest along the normal, so a box fails
    // only when it is wholly behind one plane.
    return std::ranges::all_of(planes, [&](const glm::vec4& plane) {
        return glm::dot(glm::vec3(plane), centre) + plane.w + glm::dot(glm::abs(glm::vec3(plane)), half) >= 0;
    });
}

}  // namespace Tavrisk
