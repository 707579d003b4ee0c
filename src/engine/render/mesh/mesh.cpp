/*
 * Copies one mesh into another under a matrix, with directions packed into signed bytes. `Append`
 * moves the vertices first, then copies the triangles section by section, with their indices
 * shifted past the vertices already there.
 */
#include "engine/render/mesh/mesh.h"

#include <cmath>
#include <span>

namespace Tavrisk {

// The input needn't have unit length. Scaled to 127, a component of -38.1 becomes 89.4, is cut to
// 89 and ends as -38; a vector near zero becomes straight up.
glm::i8vec4 PackDirection(glm::vec3 direction) {
    constexpr float kUnit = 127;
    const float squared = glm::dot(direction, direction);
    if (squared <= std::numeric_limits<float>::min()) return {0, kUnit, 0, 0};
    // Rounds by cutting off a positive number: a call to round for each axis would double a level's meshing time.
    return {glm::ivec3(direction * (kUnit / std::sqrt(squared)) + (kUnit + 0.5F)) - static_cast<int>(kUnit), 0};
}

void Mesh::Append(const Mesh& other, const glm::mat4& matrix) {
    const float determinant = glm::determinant(glm::mat3(matrix));
    // A matrix that flattens space has no inverse for the normals, so such a copy adds nothing.
    if (determinant == 0) return;
    // Keeps normals at right angles to their faces when the scale is uneven.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const auto first = static_cast<uint32_t>(vertices.size());
    for (MeshVertex vertex : other.vertices) {
        vertex.position = matrix * glm::vec4(vertex.position, 1);
        vertex.normal = {glm::i8vec3(PackDirection(normalMatrix * glm::vec3(vertex.normal))), vertex.normal.w};
        vertex.outward = PackDirection(normalMatrix * glm::vec3(vertex.outward));
        vertices.push_back(vertex);
        bounds.Include(vertex.position);
    }
    const size_t second = determinant < 0 ? 2 : 1;  // A mirror image winds the other way.
    for (size_t section = 0; section < sections.size(); ++section) {
        const std::vector<uint32_t>& source = other.sections[section];
        sections[section].resize(sections[section].size() + source.size());
        const std::span added = std::span(sections[section]).last(source.size());
        for (size_t i = 0; i < source.size(); i += 3) {
            added[i] = first + source[i];
            added[i + 1] = first + source[i + second];
            added[i + 2] = first + source[i + 3 - second];
        }
    }
}

}  // namespace Tavrisk
