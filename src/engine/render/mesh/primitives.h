#pragma once

#include "engine/render/mesh/mesh.h"
#include "engine/render/mesh/surface.h"
#include "engine/render/model_data.h"

namespace Tavrisk {

/// The triangles of one shape, sized, tapered and bent, around its own origin.
Surface BuildSurface(const Shape& shape, MeshDetail detail);

/// Boxes, wedges, prisms, stars and quads.
Surface BuildFlatSided(const Shape& shape, MeshDetail detail);
/// Everything that is spun about an axis or swept along a path.
Surface BuildRound(const Shape& shape, MeshDetail detail);

/// The brightness of one cell of a pattern.
float CellShade(Pattern pattern, int column, int row);

}  // namespace Tavrisk
