/*
 * Answers single questions about the mesh: the nearest walkable point, a path, or whether a
 * straight walk is open. Each query gets the shared `Ground` through `CurrentGround`, which has it
 * follow the scene first. The two that need a way across the mesh lay it out in a `Corridor` of
 * their own, so no route is kept between calls.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/corridor.h"

namespace Tavrisk {

float NavPath::Length() const {
    float length = 0;
    for (std::size_t index = 1; index < corners.size(); ++index)
        length += Distance(corners[index - 1].position, corners[index].position);
    return length;
}

namespace Navigation {
namespace {

Ground& CurrentGround() {
    Ground& ground = PerEngine<Ground>();
    ground.Follow();
    return ground;
}

}  // namespace

std::optional<Vec3> Sample(Vec3 point, float maxDistance) {
    constexpr float kFarthest = 500;
    const Ground& ground = CurrentGround();
    // The polygons lie a little above or below the floor.
    const Spot spot = ground.Nearest(point, Vec3(std::min(maxDistance, kFarthest)) + kUp);
    if (!spot) return {};
    Vec3 found = ground.OnFloor(spot.position);
    // The search reaches this far along each axis, and a metre more in height, so the true
    // distance is checked afterwards: with a limit of 2, a point 1.9 m off along both x and z is
    // 2.69 m away and is refused.
    if (Distance(found, point) > maxDistance) return {};
    return found;
}

NavPath FindPath(Vec3 from, Vec3 to) {
    constexpr int kMaxCuts = 8;
    constexpr float kAboutTurn = 175;
    Ground& ground = CurrentGround();
    Corridor corridor(ground);
    corridor.Reset(ground.Locate(from));
    corridor.Plan(ground.Locate(to));
    if (!corridor.Goal()) return {};
    for (int cut = 0; cut < kMaxCuts; ++cut) corridor.CutCorner();

    NavPath path{{{ground.OnFloor(corridor.Here().position), {}}}, !corridor.IsPartial()};
    for (const Corridor::Corner& corner : corridor.Corners())
        path.corners.push_back({ground.OnFloor(corner.position), ground.LinkAt(corner.link)});
    // From a seam between polygons, a path can begin with a step back to the vertex that was just passed.
    std::vector<NavCorner>& corners = path.corners;
    if (corners.size() > 2 && !corners[1].link &&
        Angle(corners[1].position - corners[0].position, corners[2].position - corners[1].position) > kAboutTurn)
        corners.erase(corners.begin() + 1);
    return path;
}

bool IsStraightWalk(Vec3 from, Vec3 to) {
    constexpr Vec3 kReach{0.5f, 1.5f, 0.5f};
    Ground& ground = CurrentGround();
    const auto under = [&](Vec3 point) {
        const Spot spot = ground.Nearest(point, kReach);
        // A spot can be within reach on both axes and still 0.7 m away; past 0.5 m it counts as no
        // ground.
        return Length(Flat(spot.position - point)) <= kReach.x ? spot : Spot{};
    };
    Corridor corridor(ground);
    corridor.Reset(under(from));
    return corridor.Sees(under(to));
}

}  // namespace Navigation
}  // namespace Tavrisk
