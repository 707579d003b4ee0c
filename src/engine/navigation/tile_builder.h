#pragma once

#include <span>

#include "engine/physics/shape.h"

namespace Tavrisk::Navigation {

inline constexpr float kCellSize = 0.2f;
inline constexpr int kTileCells = 64;
inline constexpr float kTileSize = kCellSize * kTileCells;
/// How far the mesh keeps from walls and ledges, in cells.
inline constexpr int kClearanceCells = 2;
/// A tile looks this far past its edges, so that it agrees with its neighbours.
inline constexpr int kBorderCells = kClearanceCells + 3;
inline constexpr unsigned short kOpenFlag = 1;

/// A volume that the mesh lies on or goes round.
struct Solid {
    Physics::Shape shape;
    Aabb bounds;
    bool walkable = false;
};

/// Links are laid at round coordinates, and so are the edges of polygons, on which paths straighten wrongly.
inline constexpr Vec3 kLinkNudge{0.003f, 0, 0.002f};

/// A link as the mesh stores it.
struct LinkEnds {
    Vec3 start = kZero;
    Vec3 end = kZero;
    bool bothWays = true;
    unsigned id = 0;

    bool operator==(const LinkEnds&) const = default;
};

/// A Detour tile, which the mesh it is added to will free; null when there is no ground.
struct TileData {
    unsigned char* bytes = nullptr;
    int size = 0;
};

TileData BuildTile(int x, int z, std::span<const Solid> solids, std::span<const LinkEnds> links);

}  // namespace Tavrisk::Navigation
