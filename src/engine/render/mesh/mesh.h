#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "engine/render/bounds.h"

namespace Tavrisk {

/// How finely shapes are cut: for shadows, for play, and for close-ups.
enum class MeshDetail : uint8_t { Coarse, Normal, Fine };
constexpr int kMeshDetails = 3;

/// The most matrices that one draw can carry: the object's own and its bones'.
constexpr int kMostJoints = 48;
constexpr int kMaterialSlots = 4;
/// The farthest that a vertex can sway, in metres.
constexpr float kMostSway = 0.5F;

/// A vertex as the graphics card reads it.
struct MeshVertex {
    glm::vec3 position;
    glm::i8vec4 normal;   ///< w: 127 where the texture shows.
    glm::i8vec4 outward;  ///< The direction in which the outline grows.
    glm::u8vec4 color;
    glm::u16vec2 uv;
    uint8_t joint;
    uint8_t slot;
    uint8_t glow;
    uint8_t sway;
};

/// Triangles are kept in this order so that every pass draws one unbroken range.
enum class MeshSection : uint8_t { Outlined, Plain, Translucent };
/// Three vertex numbers for each triangle, by `MeshSection`.
using MeshSections = std::array<std::vector<uint32_t>, 3>;

/// A model's shapes merged into one list of coloured triangles.
struct Mesh {
    std::vector<MeshVertex> vertices;
    MeshSections sections;
    Bounds bounds;

    std::vector<uint32_t>& Section(MeshSection section) { return sections[static_cast<size_t>(section)]; }
    size_t TriangleCount() const { return (sections[0].size() + sections[1].size() + sections[2].size()) / 3; }
    /// Adds a copy of a mesh without bones, moved by `matrix`.
    void Append(const Mesh& other, const glm::mat4& matrix);
};

glm::i8vec4 PackDirection(glm::vec3 direction);

}  // namespace Tavrisk
