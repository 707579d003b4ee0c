/*
 * Holds what is drawn for one object and answers questions about its bounds, matrices and mesh.
 * Building it turns the model's bones into objects and keeps those that carry shapes as joints.
 * The object itself comes first in the bounds and matrices, so joint i is entry i + 1. Bounds and
 * the mesh key are worked out on first use and then kept.
 */
#include "engine/render/model.h"

#include "engine/render/mesh/mesh_builder.h"

namespace Tavrisk {
namespace {

const Register<Model> types;

}  // namespace

Material& Model::MaterialAt(int slot) {
    if (slot <= 0) return material;
    // Asking for slot 3 of an empty list adds three materials and returns the last. Growing may
    // move the list, so references to its other materials must not be kept.
    if (std::ssize(slotMaterials) < slot) slotMaterials.resize(slot);
    return slotMaterials[slot - 1];
}

void Model::SetAllColors(Color color) {
    SetColor(color);
    for (Material& further : slotMaterials) further.color = color;
}

void Model::Repaint(const std::string& name, Color color) {
    colors[name] = color;
    // Zero means not yet known and makes MeshKey hash again. Only Repaint sets it back, so a
    // direct change to `colors` or `shapes` after the first call leaves the old key.
    meshKey = 0;
}

void Model::MeasureShapes() const {
    localBounds.push_back(EstimateBounds(shapes));
    if (!model) return;
    localBounds.front().Include(EstimateBounds(model->shapes));
    for (const ModelData::Joint& joint : model->joints) localBounds.push_back(EstimateBounds(joint.shapes));
}

Bounds Model::WorldBounds() const {
    if (localBounds.empty()) MeasureShapes();
    Bounds bounds = localBounds.front().Transformed(Self().WorldMatrix());
    for (size_t i = 0; i < joints.size(); ++i) {
        // A joint without an object is left out, but its bounds keep their place.
        if (joints[i]) bounds.Include(localBounds[i + 1].Transformed(joints[i]->WorldMatrix()));
    }
    return bounds;
}

float Model::OutlineWidth() const {
    if (outline >= 0) return outline;
    return model ? model->outline : 0;
}

void Model::JointMatrices(std::vector<Mat4>& matrices) const {
    matrices.push_back(Self().WorldMatrix());
    // A missing or inactive joint still adds a matrix, so that the ones after it keep their index.
    for (const Ref<Object>& joint : joints)
        matrices.push_back(joint && joint->IsActive() ? joint->WorldMatrix() : Mat4(0));
}

std::size_t Model::MeshKey() const {
    if (meshKey == 0)
        meshKey = std::hash<std::string>()(model.Name() + ToJson(ToValue(colors)) + ToJson(ToValue(shapes)));
    return meshKey;
}

void Model::Describe(Type<Model>& type) {
    using T = Model;
    type.Base<Renderer>()
        .Fields<&T::model, &T::shapes, &T::colors, &T::outline, &T::castShadows, &T::showThroughWalls,
                &T::slotMaterials>()
        .Field<&T::isStatic>("static")
        .Operations<&T::Repaint>();
}

void Model::OnBuild(Reader& reader) {
    if (model) MakeBones();
    if (shapes.empty() && colors.empty()) return;
    const PaintBox own(reader.GetContent(), {&colors});
    const PaintBox paints = model ? own.With(model->colors) : own;
    for (const auto& [name, paint] : colors) {
        // An override has to lead to a paint that is known here or in the model.
        if (!paints.Find(paint)) reader.Fail("unknown colour \"" + paint.name + "\"");
    }
    try {
        CheckShapes(shapes, paints);
    } catch (const ShapeError& error) {
        reader.Fail(error.what());
    }
}

void Model::MakeBones() {
    std::vector<Ref<Object>> bones;
    bones.reserve(model->bones.size());
    for (const Bone& bone : model->bones) {
        // Parents come before their children in the list, so the parent is already made. A
        // negative index hangs the bone from this object.
        const Ref<Object> made = CreateObject(bone.name, bone.parentIndex < 0 ? Ref(Self()) : bones[bone.parentIndex]);
        made->SetLocalPosition(bone.at);
        made->SetLocalRotation(bone.rot);
        made->SetLocalScale(bone.scale.value);
        bones.push_back(made);
    }
    for (const ModelData::Joint& joint : model->joints) joints.push_back(bones[joint.bone]);
}

}  // namespace Tavrisk
