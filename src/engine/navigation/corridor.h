#pragma once

#include "engine/navigation/ground.h"

namespace Tavrisk::Navigation {

/// A place on the mesh and, when it has a goal, the strip of polygons that leads there.
class Corridor {
public:
    /// A turn of the straightened path.
    struct Corner {
        Vec3 position = kZero;
        /// The polygon of the link that starts here, or 0.
        unsigned link = 0;
    };

    explicit Corridor(Ground& ground) : ground(ground) {}

    /// Starts afresh at `spot`, with no goal.
    void Reset(Spot spot);
    void ClearGoal() { Reset(here); }
    /// Searches only when the goal lies in another polygon than the last one did.
    void Plan(Spot newGoal);
    /// Moves along the mesh, sliding at its edges.
    void Slide(Vec3 offset);
    /// Leaves out the next corner when the one after it is in plain view.
    void CutCorner();
    /// Steps a little way into its polygon and searches afresh.
    void Unsnag();
    bool Sees(Spot spot) const;

    Spot Here() const { return here; }
    Spot Goal() const { return goal; }
    bool IsPartial() const { return goal && polygons.back() != goal.polygon; }
    /// The turns ahead, the last being the path's end; empty without a goal.
    const std::vector<Corner>& Corners();
    /// Measured on the ground plane, except over links.
    float Length();

private:
    void Search();
    void EndNearestToGoal();
    void SkipTouchedPolygons();
    /// Lays `lead`, which starts at the current polygon, in front of the farthest polygon it shares with the strip.
    void Splice(std::span<const unsigned> lead);

    Ground& ground;
    Spot here;
    Spot goal;
    Vec3 end = kZero;
    std::vector<unsigned> polygons;
    std::vector<Corner> corners;
    bool cornersAreStale = false;
};

}  // namespace Tavrisk::Navigation
