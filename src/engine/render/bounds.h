#pragma once

#include <array>
#include <glm/glm.hpp>
#include <limits>

namespace Tavrisk {

/// An axis-aligned box, empty until something is included.
struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(glm::vec3 centre, glm::vec3 halfSize) { return {centre - halfSize, centre + halfSize}; }

    bool IsEmpty() const { return min.x > max.x; }
    glm::vec3 Center() const { return (min + max) / 2.0F; }
    glm::vec3 Size() const { return IsEmpty() ? glm::vec3(0) : max - min; }

    void Include(glm::vec3 point);
    void Include(const Bounds& other);
    /// The box around this one after `matrix` has moved it.
    Bounds Transformed(const glm::mat4& matrix) const;
};

/// The part of space that a camera sees.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);

    /// May answer true for a box just off a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<glm::vec4, 6> planes;
};

}  // namespace Tavrisk
