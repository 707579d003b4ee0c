#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_link.h"
#include "engine/navigation/nav_obstacle.h"

namespace Tavrisk {

/// A turn of a path.
struct NavCorner {
    Vec3 position = kZero;
    /// Set when the way to the next corner is a link.
    Ref<NavLink> link;
};

/// A way over the navigation mesh.
struct NavPath {
    /// From the start to the end; empty when either has no ground anywhere near.
    std::vector<NavCorner> corners;
    /// False when it ends at the reachable point nearest to the goal instead.
    bool complete = false;

    float Length() const;
};

// The mesh builds itself from the scene's colliders when first needed (see `NavRole`), and follows them as they are
// switched, moved and destroyed.
namespace Navigation {

/// The walkable point nearest to `point`, when there is one within `maxDistance`.
std::optional<Vec3> Sample(Vec3 point, float maxDistance = 2);
NavPath FindPath(Vec3 from, Vec3 to);
/// An agent could walk there in a straight line.
bool IsStraightWalk(Vec3 from, Vec3 to);

}  // namespace Navigation
}  // namespace Tavrisk
