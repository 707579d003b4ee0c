#pragma once

#include <map>
#include <memory>
#include <set>

#include "engine/navigation/nav_link.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/tile_builder.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Tavrisk::Navigation {

/// A point of the mesh and the polygon it lies in.
struct Spot {
    unsigned polygon = 0;
    Vec3 position = kZero;

    explicit operator bool() const { return polygon != 0; }
};

/// One engine's navigation mesh, whose tiles are rebuilt as the colliders, obstacles and links on them change.
class Ground {
public:
    Ground();
    ~Ground();

    void Add(NavObstacle& obstacle);
    void Add(NavLink& link);
    /// An obstacle or a link has been switched.
    void MarkChanged() { changed = true; }

    /// Once a frame. Things on the move are followed a few times a second, and as soon as they come to rest.
    void Follow() { Update(false); }
    /// Also takes moving floors where they are now, for someone who is about to step on one.
    void Settle() { Update(true); }
    /// Catches up only if something has been switched on or off; cheap enough for every call of an agent.
    void Prepare();
    /// Changes whenever polygons or links do; spots of an older version are void.
    unsigned Version() const { return version; }

    /// The nearest point of the mesh within a box of that half size.
    Spot Nearest(Vec3 point, Vec3 reach) const;
    /// Looks close by first, then far.
    Spot Locate(Vec3 point);
    /// A point of the mesh, moved to the exact height of the floor there.
    Vec3 OnFloor(Vec3 point) const;
    /// The link behind a polygon that stands for one.
    Ref<NavLink> LinkAt(unsigned polygon) const;
    /// The end of that link that is farther from `start`.
    Vec3 FarEnd(unsigned polygon, Vec3 start) const;

    const dtNavMesh& Mesh() const;
    const dtNavMeshQuery& Query() const;
    const dtQueryFilter& Filter() const;

private:
    struct Detour;
    using TileKey = std::pair<int, int>;

    /// A collider or an obstacle as the mesh has it.
    struct Source {
        Solid solid;
        /// Where it was at the last update, which tells when it has come to rest.
        Physics::Shape lastSeen;
        std::int64_t movedFrame = 0;
        std::int64_t builtFrame = 0;
        unsigned seenPass = 0;
        /// Part of an agent, and so not of the mesh.
        bool ignored = false;
    };
    struct Obstacle {
        Ref<NavObstacle> component;
        unsigned id = 0;
    };
    struct Link {
        Ref<NavLink> component;
        std::optional<LinkEnds> built;
        unsigned id = 0;
        bool open = false;
    };

    void Update(bool settleFloors);
    void TrackColliders(bool settleFloors);
    void TrackObstacles();
    /// True when a link has been opened or closed.
    bool TrackLinks();
    void Track(Source& source, const Physics::Shape& shape, bool walkable, bool atOnce);
    void DropUnseen(std::map<unsigned, Source>& sources);
    void MarkDirty(const Aabb& bounds);
    void MarkDirty(const std::optional<LinkEnds>& link);
    void RebuildDirtyTiles();
    void ApplyLinkStates();

    std::unique_ptr<Detour> detour;
    std::map<unsigned, Source> colliderSources;
    std::map<unsigned, Source> obstacleSources;
    std::vector<Obstacle> obstacles;
    std::vector<Link> links;
    std::set<TileKey> dirty;
    std::map<TileKey, std::vector<Solid>> floors;
    /// A crowd asks for the same point many times a frame.
    std::optional<std::pair<Vec3, Spot>> lastLocated;
    unsigned nextId = 1;
    unsigned pass = 0;
    unsigned version = 1;
    std::uint32_t solidsVersion = 0;
    bool changed = true;
};

}  // namespace Tavrisk::Navigation
