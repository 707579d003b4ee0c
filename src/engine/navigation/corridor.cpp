/*
 * Keeps a walker's path over a Detour navigation mesh as a chain of polygons from `here` to the
 * goal, and derives the corners to walk to from it. `Plan` finds the chain, and `Slide` moves the
 * walker and mends the chain's start instead of searching again. The first polygon must stay the
 * one the walker is in, and the chain must not become empty. Changes only mark the corners as
 * stale; `Corners` rebuilds them when next asked.
 */
#include "engine/navigation/corridor.h"

#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourNode.h>

#include <algorithm>
#include <array>
#include <glm/gtc/type_ptr.hpp>

namespace Tavrisk::Navigation {
namespace {

constexpr int kMaxPolygons = 2048;
constexpr int kMaxCorners = 256;
constexpr int kMaxCrossed = 64;
/// A corner this close has been reached.
constexpr float kReached = 0.01f;
constexpr float kHair = 0.005f;

/// The polygons under a straight line, as far as it stays on the mesh.
struct Line {
    Line(const Ground& ground, Spot from, Vec3 to) {
        Vec3 normal;
        // Detour reads and writes points as three consecutive floats, hence the addresses of `x`.
        // `share` is the part of the way covered before a wall; the wall's normal is required by
        // the call but not used.
        ground.Query().raycast(from.polygon, &from.position.x, &to.x, &ground.Filter(), &share, &normal.x,
                               crossed.data(), &count, kMaxCrossed);
    }

    // Detour sets the share to a huge value when nothing is hit, so this is no test for 1. A wall
    // halfway gives 0.5 and fails. If the query gives nothing, the count of 0 fails too.
    bool IsClear() const { return share > 0.999f && count > 0; }
    /// The line ignores height, so it may end above or below its target.
    bool Reaches(Spot spot) const { return IsClear() && crossed[count - 1] == spot.polygon; }
    std::span<const unsigned> Polygons() const { return {crossed.data(), static_cast<std::size_t>(count)}; }

    std::array<dtPolyRef, kMaxCrossed> crossed;
    int count = 0;
    float share = 0;
};

std::vector<unsigned> FindPolygons(const Ground& ground, Spot from, Spot to) {
    std::array<dtPolyRef, kMaxPolygons> found;
    int count = 0;
    // For a goal that cannot be reached Detour still returns a path, to the polygon it judged
    // nearest.
    ground.Query().findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &ground.Filter(), found.data(),
                            &count, kMaxPolygons);
    // Keeps the chain from being empty, as others read its last polygon.
    if (count == 0) return {from.polygon};
    return {found.begin(), found.begin() + count};
}

Spot ClosestIn(const Ground& ground, unsigned polygon, Vec3 point) {
    Spot spot{polygon};
    ground.Query().closestPointOnPoly(polygon, &point.x, &spot.position.x, nullptr);
    return spot;
}

/// Moves a point a hair towards the middle of its polygon. From exactly on an edge, Detour cannot tell left from right
/// and may straighten the path to the wrong end of that edge.
Vec3 OffEdges(const Ground& ground, Spot spot, float distance = kHair) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    if (dtStatusFailed(ground.Mesh().getTileAndPolyByRef(spot.polygon, &tile, &polygon))) return spot.position;
    Vec3 sum = kZero;
    // The polygon is convex, so the mean of its vertices lies inside. The tile stores coordinates
    // in one flat array, three to a vertex.
    for (const unsigned short vertex : std::span(polygon->verts, polygon->vertCount))
        sum += glm::make_vec3(&tile->verts[vertex * 3]);
    return MoveTowards(spot.position, sum / static_cast<float>(polygon->vertCount), distance);
}

bool IsLink(const Ground& ground, unsigned polygon) {
    return ground.Mesh().getOffMeshConnectionByRef(polygon) != nullptr;
}

}  // namespace

// Leaves no goal and an empty list of corners that counts as up to date, so `Corners` makes no
// query until a plan is set.
void Corridor::Reset(Spot spot) {
    here = spot;
    goal = {};
    polygons.assign(1, spot.polygon);
    corners.clear();
    cornersAreStale = false;
}

void Corridor::Plan(Spot newGoal) {
    if (!here || !newGoal) {
        ClearGoal();
        return;
    }
    const bool samePolygon = newGoal.polygon == goal.polygon;
    // Asking again for an unchanged goal costs nothing, so callers may repeat it.
    if (samePolygon && newGoal.position == goal.position) return;
    goal = newGoal;
    // A goal that moves within its polygon needs no new search, just another end point. `goal` is
    // set first because `Search` reads it.
    if (!samePolygon) Search();
    // A chain that stops short ends at the point of its last polygon nearest to the goal.
    end = IsPartial() ? ClosestIn(ground, polygons.back(), goal.position).position : goal.position;
    cornersAreStale = true;
}

void Corridor::Unsnag() {
    constexpr float kStepIn = 0.03f;
    // `Reset` clears the goal, so it is saved first; the cleared goal also keeps `Plan` from
    // returning early.
    const Spot wanted = goal;
    Reset({here.polygon, OffEdges(ground, here, kStepIn)});
    Plan(wanted);
}

void Corridor::Search() {
    const Line line(ground, here, goal.position);
    // A straight walk needs no search, and the polygons under the line are already the chain.
    if (line.Reaches(goal)) {
        polygons.assign(line.Polygons().begin(), line.Polygons().end());
        return;
    }
    polygons = FindPolygons(ground, here, goal);
    if (IsPartial()) EndNearestToGoal();
}

/// Detour judges a polygon by the point where the search entered it, which for a large one can be far off.
void Corridor::EndNearestToGoal() {
    Spot best = here;
    // The pool holds the nodes of the latest path search, so this must run right after it, before
    // another search replaces them.
    const dtNodePool& searched = *ground.Query().getNodePool();
    // Detour numbers its nodes from 1.
    for (int index = 1; index <= searched.getNodeCount(); ++index) {
        const unsigned polygon = searched.getNodeAtIdx(index)->id;
        const Spot spot = ClosestIn(ground, polygon, goal.position);
        const bool closer = Distance(spot.position, goal.position) < Distance(best.position, goal.position);
        // A link cannot be the end, as the walker would stop midway across it.
        if (closer && !IsLink(ground, polygon)) best = spot;
    }
    if (best.polygon != polygons.back()) polygons = FindPolygons(ground, here, best);
}

void Corridor::Slide(Vec3 offset) {
    if (!here || Flat(offset) == kZero) return;
    // Only the horizontal part counts; the height comes from the mesh afterwards.
    const Vec3 target = here.position + Flat(offset);
    std::array<dtPolyRef, kMaxCrossed> crossed;
    int count = 0;
    Vec3 reached = here.position;
    ground.Query().moveAlongSurface(here.polygon, &here.position.x, &target.x, &ground.Filter(), &reached.x,
                                    crossed.data(), &count, kMaxCrossed);
    if (count == 0) return;
    // The last polygon visited is the one the walker is now in. The move slides along walls, so
    // `reached` may differ from the target.
    here = {crossed[count - 1], reached};
    // On the very edge of a polygon Detour finds no height, and the edge's own serves.
    if (dtStatusFailed(ground.Query().getPolyHeight(here.polygon, &reached.x, &here.position.y)))
        here.position.y = ClosestIn(ground, here.polygon, reached).position.y;
    if (!goal) {
        ClearGoal();
        return;
    }
    // Detour lists the polygons from the old place to the new one, but the chain must start at the
    // new one. With a chain A, B, C, a step into B gives B, A and leaves B, C; a step aside into D
    // gives D, A and makes D, A, B, C.
    std::reverse(crossed.begin(), crossed.begin() + count);
    if (count > 1) Splice({crossed.data(), static_cast<std::size_t>(count)});
    SkipTouchedPolygons();
    cornersAreStale = true;
}

/// A walk exactly along an edge never leaves its polygon, and would be sent back for the portal it has passed.
void Corridor::SkipTouchedPolygons() {
    constexpr std::ptrdiff_t kLookAhead = 4;
    constexpr float kTouching = 0.002f;
    constexpr float kSameFloor = 1;
    // Tries the farthest polygon first, to skip as many as possible. Index 0 is the walker's own.
    for (std::ptrdiff_t index = std::min(std::ssize(polygons) - 1, kLookAhead); index > 0; --index) {
        Vec3 closest;
        ground.Query().closestPointOnPolyBoundary(polygons[index], &here.position.x, &closest.x);
        if (Tavrisk::Length(Flat(closest - here.position)) > kTouching || IsLink(ground, polygons[index])) continue;
        // The distance above ignores height, so this keeps the walker from jumping to a floor
        // above or below.
        if (std::abs(ClosestIn(ground, polygons[index], closest).position.y - here.position.y) > kSameFloor) continue;
        here = {polygons[index], {closest.x, here.position.y, closest.z}};
        // Keeps the first polygon equal to `here.polygon`, which `Splice` needs to find a shared
        // one.
        polygons.erase(polygons.begin(), polygons.begin() + index);
        return;
    }
}

void Corridor::CutCorner() {
    // `Corners()` also refreshes `corners`, which is read directly afterwards. If the next corner
    // is a link, the walker must go to its entrance and may not cut past it.
    if (Corners().size() < 2 || corners[0].link != 0) return;
    const Line line(ground, here, corners[1].position);
    if (line.IsClear()) Splice(line.Polygons());
}

bool Corridor::Sees(Spot spot) const {
    if (!here || !spot) return false;
    const Line line(ground, here, spot.position);
    if (!line.IsClear()) return false;
    // A point on an edge belongs to two polygons, so compare places.
    const Vec3 arrival = ClosestIn(ground, line.Polygons().back(), spot.position).position;
    return Distance(arrival, spot.position) < kCellSize;
}

// Replaces the chain's start with `lead`, joining at the farthest shared polygon among the first
// 64. With a chain A, B, C and a lead A, D, C they meet at C, which gives A, D, C. Without a
// shared polygon nothing changes.
void Corridor::Splice(std::span<const unsigned> lead) {
    const auto ahead = std::min<std::ptrdiff_t>(std::ssize(polygons), kMaxCrossed);
    for (std::ptrdiff_t index = ahead - 1; index >= 0; --index) {
        const auto shared = std::ranges::find(lead, polygons[index]);
        if (shared == lead.end()) continue;
        polygons.erase(polygons.begin(), polygons.begin() + index);
        // The shared polygon itself is left out, as it is still in the chain.
        polygons.insert(polygons.begin(), lead.begin(), shared);
        cornersAreStale = true;
        return;
    }
}

const std::vector<Corridor::Corner>& Corridor::Corners() {
    if (!cornersAreStale) return corners;
    cornersAreStale = false;
    std::array<float, kMaxCorners * 3> points;
    std::array<unsigned char, kMaxCorners> flags;
    std::array<dtPolyRef, kMaxCorners> entered;
    int count = 0;
    const Vec3 from = OffEdges(ground, here);
    const Vec3 to = OffEdges(ground, {polygons.back(), end});
    ground.Query().findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()), points.data(),
                                    flags.data(), entered.data(), &count, kMaxCorners);
    corners.clear();
    for (int index = 0; index < count; ++index) {
        const Vec3 point{points[index * 3], points[index * 3 + 1], points[index * 3 + 2]};
        const bool isLink = (flags[index] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0;
        const bool reached = corners.empty() && Tavrisk::Length(Flat(point - here.position)) < kReached;
        // Detour's first point is the start, which is dropped as reached. A link stays even when
        // reached, since it has yet to be crossed, and the last point stays so that the list has
        // an end.
        if (!reached || isLink || index == count - 1) corners.push_back({point, isLink ? entered[index] : 0});
    }
    // Puts back the exact end in place of the nudged one. With a full buffer the last corner may
    // lie on the way, so it is left alone.
    if (!corners.empty() && count < kMaxCorners) corners.back().position = end;
    return corners;
}

float Corridor::Length() {
    float length = 0;
    Corner from{here.position};
    for (const Corner& to : Corners()) {
        const Vec3 leg = to.position - from.position;
        // Ground legs count without height: 3 by 4 across and 2 up gives 5. A leg that starts at a
        // link counts in full, so a straight drop of 3 adds 3.
        length += Tavrisk::Length(from.link != 0 ? leg : Flat(leg));
        from = to;
    }
    return length;
}

}  // namespace Tavrisk::Navigation
