/*
 * Gives the box arithmetic for bounds: growing, moving, joining and overlap tests.
 */
#pragma once

#include "engine/scene/maths.h"

namespace Tavrisk {

/// A box along the world's axes.
struct Aabb {
    Vec3 min = kZero;
    Vec3 max = kZero;

    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    // A point is tested as a box of no size, so points on the border are inside.
    bool Contains(Vec3 point) const { return Touches({point, point}); }
    bool Touches(const Aabb& other) const {
        // The comparisons include equality, so boxes that merely share a face touch.
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
    Aabb Grown(float margin) const { return {min - margin, max + margin}; }
    Aabb Moved(Vec3 offset) const { return {min + offset, max + offset}; }
    Aabb Joined(const Aabb& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
};

}  // namespace Tavrisk
