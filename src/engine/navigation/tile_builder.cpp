#include "engine/navigation/tile_builder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/scene/log.h"

namespace Tavrisk::Navigation {
namespace {

using Physics::Shape;

constexpr int kFieldCells = kTileCells + 2 * kBorderCells;
constexpr float kCellHeight = 0.1f;
constexpr int kHeadroomCells = 15;
constexpr int kStepCells = 4;
/// The upward part of the normal of the steepest walkable slope, 50 degrees.
constexpr float kSteepestNormal = 0.64f;
/// How far outlines may stray from the cells, in cells.
constexpr float kOutlineError = 1.1f;
constexpr int kSmallestIslandCells = 2;
/// How far from the mesh a link's end may be, sideways and in height.
constexpr float kLinkReach = 1;
constexpr float kLinkHeight = 0.8f;
/// Floors are grown by this much to close the seams between them, and walls by half a cell so that none is missed.
constexpr float kSeam = 0.02f;
constexpr int kAreasOfAKind = 30;

bool IsLevel(const Shape& shape) {
    constexpr float kUpright = 0.99999f;
    return shape.core != Shape::Core::Segment && std::abs((shape.rotation * kUp).y) > kUpright;
}

/// Fills Recast's height field with whole columns rather than surfaces, so that no floor is left inside a thick wall.
class ColumnWriter {
public:
    ColumnWriter(rcContext& context, rcHeightfield& field) : context(context), field(field) {}

    void Write(const Solid& solid) {
        Shape shape = solid.shape;
        const float growth = solid.walkable ? kSeam : kCellSize / 2;
        shape.rounding += growth;
        const Aabb bounds = solid.bounds.Grown(growth);
        const bool level = IsLevel(shape);
        const unsigned char area = AreaOf(solid, level);
        for (int z = FirstCell(bounds.min.z, 2); z < FirstCell(bounds.max.z, 2); ++z) {
            for (int x = FirstCell(bounds.min.x, 0); x < FirstCell(bounds.max.x, 0); ++x) {
                const Vec3 middle{CellMiddle(x, 0), shape.center.y, CellMiddle(z, 2)};
                if (!level)
                    WriteSloped(x, z, shape, bounds, area);
                else if (Physics::Measure(middle, shape).distance <= 0)
                    Add(x, z, solid.bounds.min.y, solid.bounds.max.y, area);
            }
        }
    }

private:
    /// Polygons never span areas. An area for each height and each ramp keeps them flat without a detail mesh.
    unsigned char AreaOf(const Solid& solid, bool level) {
        if (!solid.walkable) return RC_NULL_AREA;
        if (level) return 1 + Height(solid.bounds.max.y) % kAreasOfAKind;
        return 1 + kAreasOfAKind + slopes++ % kAreasOfAKind;
    }

    void WriteSloped(int x, int z, const Shape& shape, const Aabb& bounds, unsigned char area) {
        const float reach = bounds.Size().y + 2;
        const Vec3 above{CellMiddle(x, 0), bounds.max.y + 1, CellMiddle(z, 2)};
        const auto top = Physics::CastPoint(above, -kUp, reach, shape);
        if (!top) return;
        const auto bottom = Physics::CastPoint(above - kUp * reach, kUp, reach, shape);
        const float high = top->gap.point.y - kSeam;
        Add(x, z, bottom ? bottom->gap.point.y : high, high, top->gap.normal.y >= kSteepestNormal ? area : 0);
    }

    void Add(int x, int z, float low, float high, unsigned char area) {
        const int top = Height(high);
        if (top > 0) rcAddSpan(&context, field, x, z, std::min(Height(low), top - 1), top, area, 1);
    }

    int Height(float y) const {
        return static_cast<int>(Clamp((y - field.bmin[1]) / kCellHeight + 0.5f, 0, RC_SPAN_MAX_HEIGHT));
    }
    float CellMiddle(int cell, int axis) const {
        return field.bmin[axis] + (static_cast<float>(cell) + 0.5f) * kCellSize;
    }
    /// The first cell whose middle lies past `at`.
    int FirstCell(float at, int axis) const {
        return static_cast<int>(Clamp(std::ceil((at - field.bmin[axis]) / kCellSize - 0.5f), 0, kFieldCells));
    }

    rcContext& context;
    rcHeightfield& field;
    int slopes = 0;
};

/// Recast lets a later column lend its area to a higher one: floors go first, from the lowest, and walls last.
std::vector<const Solid*> InWritingOrder(std::span<const Solid> solids) {
    std::vector<const Solid*> order;
    for (const Solid& solid : solids) order.push_back(&solid);
    std::ranges::stable_sort(order, {}, [](const Solid* solid) {
        return std::tuple(!solid->walkable, !IsLevel(solid->shape), solid->bounds.max.y);
    });
    return order;
}

std::optional<Aabb> FieldBounds(int x, int z, std::span<const Solid> solids) {
    constexpr float kSpare = 3;
    float low = kInfinity;
    float high = -kInfinity;
    for (const Solid& solid : solids) {
        if (!solid.walkable) continue;
        low = std::min(low, solid.bounds.min.y);
        high = std::max(high, solid.bounds.max.y);
    }
    if (low > high) return {};
    const Vec3 corner = Vec3(x * kTileCells - kBorderCells, 0, z * kTileCells - kBorderCells) * kCellSize;
    const float side = kFieldCells * kCellSize;
    return Aabb{corner + kUp * (std::floor(low) - 1), corner + Vec3(side, high + kSpare, side)};
}

/// Recast drops the vertices where two outlines meet on a tile's edge. When one of the two was too thin to keep, that
/// vertex is a corner of the other, and without it the edge would leave the tile's side and become a wall.
void KeepLoneEdgeVertices(rcContourSet& outlines) {
    constexpr int kVertexSize = 4;
    std::vector<int*> droppable;
    for (const rcContour& outline : std::span(outlines.conts, outlines.nconts)) {
        for (int index = 0; index < outline.nverts; ++index) {
            int* const vertex = outline.verts + index * kVertexSize;
            if (vertex[3] & RC_BORDER_VERTEX) droppable.push_back(vertex);
        }
    }
    for (int* const vertex : droppable) {
        const auto isSamePlace = [&](const int* other) { return other[0] == vertex[0] && other[2] == vertex[2]; };
        if (std::ranges::count_if(droppable, isSamePlace) == 1) vertex[3] &= ~RC_BORDER_VERTEX;
    }
}

bool BuildPolygons(const Aabb& bounds, std::span<const Solid> solids, rcPolyMesh& mesh) {
    rcContext context(false);
    rcHeightfield field;
    if (!rcCreateHeightfield(&context, field, kFieldCells, kFieldCells, &bounds.min.x, &bounds.max.x, kCellSize,
                             kCellHeight))
        return false;
    ColumnWriter writer(context, field);
    for (const Solid* solid : InWritingOrder(solids)) writer.Write(*solid);
    rcFilterWalkableLowHeightSpans(&context, kHeadroomCells, field);

    rcCompactHeightfield ground;
    rcContourSet outlines;
    const bool outlined = rcBuildCompactHeightfield(&context, kHeadroomCells, kStepCells, field, ground) &&
                          rcErodeWalkableArea(&context, kClearanceCells, ground) &&
                          rcBuildRegionsMonotone(&context, ground, kBorderCells, kSmallestIslandCells, 0) &&
                          rcBuildContours(&context, ground, kOutlineError, 0, outlines);
    if (!outlined) return false;
    KeepLoneEdgeVertices(outlines);
    return rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, mesh);
}

/// Links in the parallel arrays that Detour takes.
struct LinkArrays {
    explicit LinkArrays(std::span<const LinkEnds> links)
        : radii(links.size(), kLinkReach), flags(links.size(), kOpenFlag), areas(links.size(), 1) {
        for (const LinkEnds& link : links) {
            ends.insert(ends.end(), {link.start.x, link.start.y, link.start.z, link.end.x, link.end.y, link.end.z});
            directions.push_back(link.bothWays ? DT_OFFMESH_CON_BIDIR : 0);
            ids.push_back(link.id);
        }
    }

    void AddTo(dtNavMeshCreateParams& params) const {
        params.offMeshConVerts = ends.data();
        params.offMeshConRad = radii.data();
        params.offMeshConFlags = flags.data();
        params.offMeshConAreas = areas.data();
        params.offMeshConDir = directions.data();
        params.offMeshConUserID = ids.data();
        params.offMeshConCount = static_cast<int>(ids.size());
    }

    std::vector<float> ends;
    std::vector<float> radii;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas;
    std::vector<unsigned char> directions;
    std::vector<unsigned> ids;
};

dtNavMeshCreateParams ParamsOf(const rcPolyMesh& mesh) {
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyFlags = mesh.flags;
    params.polyAreas = mesh.areas;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.walkableHeight = kHeadroomCells * kCellHeight;
    params.walkableRadius = kClearanceCells * kCellSize;
    params.walkableClimb = kLinkHeight;
    params.cs = kCellSize;
    params.ch = kCellHeight;
    return params;
}

}  // namespace

TileData BuildTile(int x, int z, std::span<const Solid> solids, std::span<const LinkEnds> links) {
    const std::optional<Aabb> bounds = FieldBounds(x, z, solids);
    if (!bounds) return {};
    rcPolyMesh mesh;
    const bool built = BuildPolygons(*bounds, solids, mesh);
    if (built && mesh.npolys == 0) return {};

    TileData tile;
    if (built) {
        std::fill_n(mesh.flags, mesh.npolys, kOpenFlag);
        dtNavMeshCreateParams params = ParamsOf(mesh);
        params.tileX = x;
        params.tileY = z;
        const LinkArrays arrays(links);
        arrays.AddTo(params);
        dtCreateNavMeshData(&params, &tile.bytes, &tile.size);
    }
    if (!tile.bytes) LogError("The navigation mesh could not be built near {}, {}", bounds->min.x, bounds->min.z);
    return tile;
}

}  // namespace Tavrisk::Navigation
