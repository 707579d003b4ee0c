#pragma once

#include <stdexcept>

#include "engine/render/mesh/mesh.h"
#include "engine/render/model_data.h"

namespace Tavrisk {

/// Shapes that name an unknown colour, or a model that contains itself.
class ShapeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Adds the triangles of `shapes` to `mesh`, bound to `joint`.
void AddShapes(Mesh& mesh, const std::vector<Shape>& shapes, int joint, const PaintBox& paints, MeshDetail detail);

/// The room that `shapes` take, found without making triangles.
Bounds EstimateBounds(const std::vector<Shape>& shapes);

/// Throws `ShapeError` when `shapes` could not be built as written.
void CheckShapes(const std::vector<Shape>& shapes, const PaintBox& paints);

}  // namespace Tavrisk
