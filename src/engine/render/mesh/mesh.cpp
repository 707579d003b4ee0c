#include "engine/render/mesh/mesh.h"

#include "engine/render/mesh/surface.h"

namespace Tavrisk {

glm::i8vec4 PackDirection(glm::vec3 direction) { return {glm::round(DirectionOr(direction, {0, 1, 0}) * 127.0F), 0}; }

void Mesh::Append(const Mesh& other, const glm::mat4& matrix) {
    const float determinant = glm::determinant(glm::mat3(matrix));
    if (determinant == 0) return;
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
        for (size_t i = 0; i < source.size(); i += 3) {
            sections[section].insert(sections[section].end(),
                                     {first + source[i], first + source[i + second], first + source[i + 3 - second]});
        }
    }
}

}  // namespace Tavrisk
