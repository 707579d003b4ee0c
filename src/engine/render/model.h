#pragma once

#include "engine/render/model_data.h"
#include "engine/render/renderer.h"

namespace Tavrisk {

/// Draws a model from content/models/, one-off shapes, or both. The model's bones become child objects.
class Model : public Renderer {
public:
    /// Set by content only: the bones are made while the template is built.
    Asset<ModelData> model;
    std::vector<Shape> shapes;
    /// Overrides colour names.
    PaintNames colors;
    /// The outline's width in metres; negative takes the model's.
    float outline = -1;
    /// It never moves, so it may be merged with its neighbours. Content writes "static".
    bool isStatic = false;
    bool castShadows = true;
    /// Where something stands between it and the camera, its silhouette shows through, so that the player never
    /// loses sight of the fighter behind a big foe or a wall.
    bool showThroughWalls = false;
    /// The materials of shapes with a `slot` from 1 up, of which only the colour counts.
    std::vector<Material> slotMaterials;

    /// Slot 0 is `material`; slots are added as needed.
    Material& MaterialAt(int slot);
    void SetAllColors(Color color) override;
    /// Gives a colour name another colour on this object. Its mesh is made anew: not for every frame.
    void Repaint(const std::string& name, Color color);

    Bounds WorldBounds() const override;
    float OutlineWidth() const;
    /// The world matrices of the object and of the bones that carry shapes. A hidden bone's is all zero.
    void JointMatrices(std::vector<Mat4>& matrices) const;
    bool HasJoints() const { return !joints.empty(); }
    /// Equal for models that can share one mesh.
    std::size_t MeshKey() const;

    static void Describe(Type<Model>& type);

private:
    void OnBuild(Reader& reader) override;
    void MakeBones();
    void MeasureShapes() const;

    std::vector<Ref<Object>> joints;
    /// For the object, then for each joint; measured when first asked for.
    mutable std::vector<Bounds> localBounds;
    mutable std::size_t meshKey = 0;
};

}  // namespace Tavrisk
