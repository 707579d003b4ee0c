/*
 * Keeps a Detour navigation mesh in step with the world's colliders, obstacles and links, and
 * answers questions about points on it. An update compares the present shapes with those the mesh
 * was last built from and marks the tiles under both old and new places as dirty. It then rebuilds
 * those tiles, sets the link flags and raises the version. The pass number stamped on a source
 * tells which ones have vanished since. The queries further down read the finished tiles, and
 * OnFloor the walkable solids stored beside them.
 */
#include "engine/navigation/ground.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/world.h"

namespace Tavrisk::Navigation {
namespace {

using Physics::Shape;

// Detour packs tile, polygon and a salt into one 32-bit reference. 2048 tiles take 11 bits and
// 1024 polygons take 10, which leaves 11 for the salt. Detour refuses fewer than 10, so doubling
// both limits would make the constructor throw.
constexpr int kMaxTiles = 2048;
constexpr int kMaxPolygonsPerTile = 1024;
// A search that uses up its nodes ends with the best path found so far, so this limits how winding
// a complete path can be.
constexpr int kMaxSearchNodes = 8192;
constexpr int kFramesBetweenRebuilds = 20;
/// A smaller move is not worth a rebuild.
constexpr float kNoticeableMove = 0.05f;
/// Metres from the origin. Beyond it lies a slip in the content, whose tiles would never all be built.
constexpr float kFarthestGround = 5000;
// Used both to mark tiles dirty and to gather their solids. The two must agree, or a tile could
// hold a solid whose moves never rebuild it.
constexpr float kTileBorder = (kBorderCells + 1) * kCellSize;

// Rounds down, not towards zero: -0.1 belongs to tile -1, while a bare cast would put both sides
// of the origin into tile 0.
int TileOf(float coordinate) { return static_cast<int>(std::floor(coordinate / kTileSize)); }

Aabb TileBounds(int x, int z) {
    const Vec3 corner = Vec3(x, 0, z) * kTileSize;
    return Aabb{{corner.x, -kInfinity, corner.z}, corner + Vec3(kTileSize, kInfinity, kTileSize)}.Grown(kTileBorder);
}

// The order decides: a trigger is ignored even if its collider names a role, and a named role wins
// over having a body. Only bodiless colliders left on Auto are judged by their layer.
NavRole RoleOf(const Physics::Proxy& proxy) {
    if (!proxy.collider || proxy.isTrigger) return NavRole::Ignored;
    if (proxy.collider->navigation != NavRole::Auto) return proxy.collider->navigation;
    if (proxy.body) return NavRole::Ignored;
    return proxy.layer == kFloorLayer ? NavRole::Walkable : NavRole::Blocking;
}

// A cylinder stays upright however the object is turned, and takes the larger of the two ground
// scales: radius 0.5 at scale 1 by 2 becomes 1.
Shape ShapeOf(const NavObstacle& obstacle) {
    const Object& object = obstacle.Self();
    const Vec3 scale = glm::abs(object.Scale());
    const Vec3 center = object.ToWorld(obstacle.center);
    if (obstacle.radius <= 0) return Shape::Box({center, object.Rotation()}, obstacle.size * scale);
    const float radius = obstacle.radius * std::max(scale.x, scale.z);
    return {Shape::Core::Cylinder, center, kIdentity, {radius, obstacle.size.y * scale.y / 2, radius}};
}

// Height is not tested, as tiles have no limit there. A coordinate that is not a number fails the
// comparison and counts as out of reach.
bool IsWithinReach(const Aabb& bounds) {
    const auto isNear = [](float coordinate) { return std::abs(coordinate) < kFarthestGround; };
    return std::ranges::all_of(std::array{bounds.min.x, bounds.min.z, bounds.max.x, bounds.max.z}, isNear);
}

// Turning is measured by how far the ends of the axes travel, so long shapes react to small
// angles: a box of half length 5 turned by 0.02 radians shifts its end by about 0.1, above the
// limit. Shapes other than boxes count only the tilt of their up axis.
bool HasMovedNoticeably(const Shape& from, const Shape& to) {
    if (from == to) return false;
    const auto shift = [&](Vec3 axis) {
        return Distance(from.rotation * (axis * from.half), to.rotation * (axis * to.half));
    };
    const float turn = shift(kUp) + (to.core == Shape::Core::Box ? shift(kRight) + shift(kForward) : 0);
    const float growth = Distance(from.half, to.half) + std::abs(from.rounding - to.rounding);
    return Distance(from.center, to.center) + turn + growth > kNoticeableMove;
}

bool HasMovedNoticeably(const LinkEnds& from, const LinkEnds& to) {
    return Distance(from.start, to.start) + Distance(from.end, to.end) > kCellSize || from.bothWays != to.bothWays;
}

}  // namespace

/// The library's side of the mesh.
struct Ground::Detour {
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

Ground::Ground() : detour(std::make_unique<Detour>()) {
    const dtNavMeshParams params{{0, 0, 0}, kTileSize, kTileSize, kMaxTiles, kMaxPolygonsPerTile};
    if (dtStatusFailed(detour->mesh.init(&params)) || dtStatusFailed(detour->query.init(&Mesh(), kMaxSearchNodes)))
        throw std::runtime_error("the navigation mesh could not be set up");
    // Polygons without this flag are passed over by searches, so a link can be closed by changing
    // its flags, with no rebuild.
    detour->filter.setIncludeFlags(kOpenFlag);
}

Ground::~Ground() = default;

const dtNavMesh& Ground::Mesh() const { return detour->mesh; }
const dtNavMeshQuery& Ground::Query() const { return detour->query; }
const dtQueryFilter& Ground::Filter() const { return detour->filter; }

void Ground::Add(NavObstacle& obstacle) { obstacles.push_back({obstacle, nextId++}); }
void Ground::Add(NavLink& link) { links.push_back({link, {}, nextId++}); }

void Ground::Prepare() {
    if (changed || solidsVersion != PerEngine<Physics::World>().SolidsVersion()) Follow();
}

// The pass is raised first because 0 marks a source that has never been seen. Link states come
// after the rebuild, since fresh tiles need their flags set anew. When nothing changed, the
// version stays and existing spots remain valid.
void Ground::Update(bool settleFloors) {
    changed = false;
    ++pass;
    TrackColliders(settleFloors);
    TrackObstacles();
    const bool linksSwitched = TrackLinks();
    if (dirty.empty() && !linksSwitched) return;
    RebuildDirtyTiles();
    ApplyLinkStates();
    lastLocated.reset();
    ++version;
}

void Ground::TrackColliders(bool settleFloors) {
    Physics::World& world = PerEngine<Physics::World>();
    world.Sync();
    solidsVersion = world.SolidsVersion();
    // Proxies and sources are both in order of serial, which makes each look-up a single step.
    auto next = colliderSources.begin();
    for (const auto& proxy : world.Proxies()) {
        const NavRole role = RoleOf(*proxy);
        if (role == NavRole::Ignored) continue;
        next = colliderSources.try_emplace(next, proxy->serial);
        Source& source = (next++)->second;
        // Asked only at first sight; the flag then holds for as long as the source exists.
        if (source.seenPass == 0 && proxy->collider->GetAbove<NavAgent>()) source.ignored = true;
        const bool walkable = role != NavRole::Blocking;
        Track(source, proxy->shape, walkable, walkable && settleFloors);
    }
    DropUnseen(colliderSources);
}

void Ground::TrackObstacles() {
    // Destroyed components must go before the loop uses them. One that is merely switched off
    // stays listed, but its source goes unseen and is dropped.
    std::erase_if(obstacles, [](const Obstacle& obstacle) { return !obstacle.component; });
    for (const auto& [component, id] : obstacles)
        if (component->IsLive()) Track(obstacleSources[id], ShapeOf(*component), false, false);
    DropUnseen(obstacleSources);
}

// A new source, or one whose walkability changed, is taken over at once. Otherwise the shape is
// compared with the built one, so slow creeping adds up. A solid built at frame 100 that keeps
// moving is rebuilt at frame 120; if its last move was seen at frame 107, it counts as rested from
// 109.
void Ground::Track(Source& source, const Shape& shape, bool walkable, bool atOnce) {
    const bool isNew = source.seenPass == 0;
    source.seenPass = pass;
    if (source.ignored) return;
    if (!isNew && walkable == source.solid.walkable) {
        if (shape != source.lastSeen) source.movedFrame = Clock::Frame();
        source.lastSeen = shape;
        if (!HasMovedNoticeably(source.solid.shape, shape)) return;
        const bool hasRested = Clock::Frame() > source.movedFrame + 1;
        if (!atOnce && !hasRested && Clock::Frame() < source.builtFrame + kFramesBetweenRebuilds) return;
    }
    // The old tiles must be marked before the bounds are overwritten, or the solid would linger
    // where it was.
    if (!isNew) MarkDirty(source.solid.bounds);
    if (!IsWithinReach(shape.WorldBounds())) {
        // Leaves before the new bounds are marked, which could add a vast number of tiles. The
        // flag also keeps the error from being logged again on later passes.
        source.ignored = true;
        return LogError("A solid reaches beyond {} m, and is left out of the navigation mesh", kFarthestGround);
    }
    source.solid = {shape, shape.WorldBounds(), walkable};
    source.lastSeen = shape;
    source.builtFrame = Clock::Frame();
    MarkDirty(source.solid.bounds);
}

// Must run after the whole pass has been tracked. Ignored sources go without marking, as the mesh
// holds nothing of them.
void Ground::DropUnseen(std::map<unsigned, Source>& sources) {
    std::erase_if(sources, [&](const auto& entry) {
        const Source& source = entry.second;
        if (source.seenPass != pass && !source.ignored) MarkDirty(source.solid.bounds);
        return source.seenPass != pass;
    });
}

// Links that are gone mark their old tiles and are erased only after the loop. Those that remain
// have `built` set, which the rebuild and the link states rely on.
bool Ground::TrackLinks() {
    bool switched = false;
    for (Link& link : links) {
        if (!link.component) {
            MarkDirty(link.built);
            continue;
        }
        const NavLink& component = *link.component;
        switched = switched || link.open != component.IsLive();
        link.open = component.IsLive();
        const LinkEnds ends{component.StartPoint() + kLinkNudge, component.EndPoint() + kLinkNudge, component.bothWays,
                            link.id};
        if (link.built && !HasMovedNoticeably(*link.built, ends)) continue;
        MarkDirty(link.built);
        link.built = ends;
        MarkDirty(link.built);
    }
    std::erase_if(links, [](const Link& link) { return !link.component; });
    return switched;
}

void Ground::MarkDirty(const Aabb& bounds) {
    const Aabb reach = bounds.Grown(kTileBorder);
    for (int x = TileOf(reach.min.x); x <= TileOf(reach.max.x); ++x)
        for (int z = TileOf(reach.min.z); z <= TileOf(reach.max.z); ++z) dirty.insert({x, z});
}

// Only the tiles under the two ends are marked; the ground between them is unaffected.
void Ground::MarkDirty(const std::optional<LinkEnds>& link) {
    if (!link) return;
    for (const Vec3& end : {link->start, link->end}) dirty.insert({TileOf(end.x), TileOf(end.z)});
}

void Ground::RebuildDirtyTiles() {
    std::vector<LinkEnds> ends;
    ends.reserve(links.size());
    for (const Link& link : links) ends.push_back(*link.built);
    for (const auto& [x, z] : dirty) {
        const Aabb bounds = TileBounds(x, z);
        std::vector<Solid> solids;
        for (const auto* sources : {&colliderSources, &obstacleSources})
            for (const auto& [id, source] : *sources)
                if (!source.ignored && source.solid.bounds.Touches(bounds)) solids.push_back(source.solid);

        dtNavMesh& mesh = detour->mesh;
        // Detour refuses a second tile in an occupied place, so the old one goes first. It also
        // has to go when the new build yields no bytes.
        mesh.removeTile(mesh.getTileRefAt(x, z, 0), nullptr, nullptr);
        const TileData tile = BuildTile(x, z, solids, ends);
        std::erase_if(solids, [](const Solid& solid) { return !solid.walkable; });
        floors[{x, z}] = std::move(solids);
        if (!tile.bytes) continue;
        // With this flag the mesh owns the bytes once the call succeeds. After a failure they are
        // still ours to free.
        if (dtStatusFailed(mesh.addTile(tile.bytes, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(tile.bytes);
            LogError("The navigation mesh has no room for the floor near {}, {}", bounds.min.x, bounds.min.z);
        }
    }
    dirty.clear();
}

// Detour keeps a connection in the tile of its start. The polygon's reference is the tile's base
// reference with the polygon index in the low bits.
void Ground::ApplyLinkStates() {
    for (const Link& link : links) {
        const dtMeshTile* tile = Mesh().getTileAt(TileOf(link.built->start.x), TileOf(link.built->start.z), 0);
        if (!tile) continue;
        for (const dtOffMeshConnection& connection : std::span(tile->offMeshCons, tile->header->offMeshConCount))
            if (connection.userId == link.id)
                detour->mesh.setPolyFlags(Mesh().getPolyRefBase(tile) | connection.poly, link.open ? kOpenFlag : 0);
    }
}

Spot Ground::Nearest(Vec3 point, Vec3 reach) const {
    Spot spot;
    // One coordinate that is infinite or not a number spoils the sum, and the spot stays empty.
    if (std::isfinite(point.x + point.y + point.z))
        Query().findNearestPoly(&point.x, &reach.x, &Filter(), &spot.polygon, &spot.position.x);
    return spot;
}

// Failures are remembered too. Update clears the memory, as polygon references do not outlast a
// rebuild.
Spot Ground::Locate(Vec3 point) {
    constexpr Vec3 kReaches[] = {{1, 1.5f, 1}, {4, 4, 4}, {30, 30, 30}};
    if (lastLocated && lastLocated->first == point) return lastLocated->second;
    Spot spot;
    for (const Vec3& reach : kReaches)
        if (!spot) spot = Nearest(point, reach);
    lastLocated = {point, spot};
    return spot;
}

// Casts down from 0.6 above to 0.6 below and takes the highest hit: for a point at height 1 with
// floors at 0.7 and 1.1, the answer is 1.1. Without a hit the height stays as it was.
Vec3 Ground::OnFloor(Vec3 point) const {
    constexpr float kReach = 0.6f;
    const auto tile = floors.find({TileOf(point.x), TileOf(point.z)});
    if (tile == floors.end()) return point;
    const Aabb column{point - kUp * kReach, point + kUp * kReach};
    float highest = -kInfinity;
    for (const Solid& floor : tile->second) {
        if (!floor.bounds.Touches(column)) continue;
        if (const auto hit = Physics::CastPoint(column.max, -kUp, 2 * kReach, floor.shape))
            highest = std::max(highest, hit->gap.point.y);
    }
    return {point.x, highest > -kInfinity ? highest : point.y, point.z};
}

// The polygon must be a valid link of the current mesh, because this look-up checks nothing. Such
// a polygon has just two vertices, its ends.
Vec3 Ground::FarEnd(unsigned polygon, Vec3 start) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* link = nullptr;
    Mesh().getTileAndPolyByRefUnsafe(polygon, &tile, &link);
    const Vec3 first = glm::make_vec3(&tile->verts[link->verts[0] * 3]);
    const Vec3 second = glm::make_vec3(&tile->verts[link->verts[1] * 3]);
    return Distance(first, start) > Distance(second, start) ? first : second;
}

Ref<NavLink> Ground::LinkAt(unsigned polygon) const {
    const dtOffMeshConnection* connection = Mesh().getOffMeshConnectionByRef(polygon);
    if (!connection) return {};
    const auto link = std::ranges::find(links, connection->userId, &Link::id);
    return link == links.end() ? nullptr : link->component;
}

}  // namespace Tavrisk::Navigation
