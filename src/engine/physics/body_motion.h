#pragma once

#include <span>

#include "engine/physics/proxy.h"

namespace Tavrisk::Physics {

class World;

/// Runs one frame of flight, sliding and bouncing for every body that is not a character's.
void MoveBodies(World& world, std::span<Body* const> bodies, float seconds);

/// The level move that takes a character's solid out of the walls and props it has sunk into.
Vec3 WayOutOfWalls(World& world, Proxy& solid);

}  // namespace Tavrisk::Physics
