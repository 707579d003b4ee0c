/*
 * Turns a shape description into triangles in a fixed order: the matching builder makes the
 * surface, taper and bend move its points, and faceting comes last so that its flat normals come
 * from the final positions. CellShade only gives the cells of a pattern their brightness.
 */
#include "engine/render/mesh/primitives.h"

#include <limits>

#include "engine/render/mesh/noise.h"

namespace Tavrisk {
namespace {

bool HasFlatSides(ShapeKind kind) {
    return kind == ShapeKind::Box || kind == ShapeKind::Wedge || kind == ShapeKind::Prism || kind == ShapeKind::Star ||
           kind == ShapeKind::Quad;
}

void TaperAndBend(Surface& surface, const Shape& shape) {
    float foot = std::numeric_limits<float>::max();
    float head = -foot;
    for (const SurfacePoint& point : surface.points) {
        foot = std::min(foot, point.position.y);
        head = std::max(head, point.position.y);
    }
    // A level or empty surface has no height to divide by.
    if (head <= foot) return;
    surface.Deform([&](glm::vec3 point) {
        // Runs from 0 at the foot to 1 at the head: halfway up, a taper of 0.5 gives a width of
        // 0.75 and a bend of 0.2 shifts z by 0.05.
        const float height = (point.y - foot) / (head - foot);
        const float width = glm::mix(1.0F, shape.taper, height);
        return glm::vec3(point.x * width, point.y, point.z * width + shape.bend * height * height);
    });
}

}  // namespace

float CellShade(Pattern pattern, int column, int row) {
    const float chance = Dice(HashPair(column, row)).Signed();
    if (pattern == Pattern::Checker) return ((column + row) % 2 == 0 ? 1.0F : 0.94F) + chance * 0.008F;
    return 0.95F + chance * 0.05F;
}

Surface BuildSurface(const Shape& shape, MeshDetail detail) {
    Surface surface = HasFlatSides(shape.shape) ? BuildFlatSided(shape, detail) : BuildRound(shape, detail);
    if (shape.taper != 1 || shape.bend != 0) TaperAndBend(surface, shape);
    const bool faceted =
        shape.shape == ShapeKind::Rock || shape.shape == ShapeKind::Gem || shape.shape == ShapeKind::Star;
    if (shape.flat || faceted) surface.Facet();
    return surface;
}

}  // namespace Tavrisk
