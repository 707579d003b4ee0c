/*
 * Reads models from content and puts them in the form that the rest relies on. ModelData::OnRead
 * rebuilds the bones as one list with parents before children, adds the mirrored twins, and
 * gathers the parts into one joint for each bone that carries shapes. Shapes check their own
 * numbers as they are read. Colour names are checked apart from that, by a registered check that
 * goes through all models.
 */
#include "engine/render/model_data.h"

#include "engine/content/content.h"
#include "engine/render/mesh/mesh_builder.h"

namespace Tavrisk {
namespace {

constexpr int kMostCopies = 1000;

// Swaps the last letter, so ArmL gives ArmR; the name must not be empty.
std::string TwinName(const std::string& left) { return left.substr(0, left.size() - 1) + "R"; }

Bone TwinOf(const Bone& bone, const ModelData& model) {
    Bone twin = bone;
    twin.name = TwinName(bone.name);
    // HandL under ArmL gets a twin under ArmR, if that bone has been added already. Under a parent
    // without a twin, both hang from the same bone.
    if (bone.parent.ends_with('L') && model.BoneIndex(TwinName(bone.parent)) >= 0) twin.parent = TwinName(bone.parent);
    // A mirror across the plane x = 0 turns round the turns about y and z, while the one about x
    // stays.
    twin.at.x = -bone.at.x;
    twin.rot.y = -bone.rot.y;
    twin.rot.z = -bone.rot.z;
    return twin;
}

void AddBone(ModelData& model, Bone bone, const Reader& reader) {
    if (bone.name.empty()) reader.Fail("a bone has no name");
    if (model.BoneIndex(bone.name) >= 0) reader.Fail("two bones are named \"" + bone.name + "\"");
    // Looked up before the bone is added, so it cannot be its own parent. No bone has an empty
    // name, so an empty parent gives -1, which marks a root.
    bone.parentIndex = model.BoneIndex(bone.parent);
    if (bone.parentIndex < 0 && !bone.parent.empty()) {
        reader.Fail(fmt::format(R"(the parent "{}" of bone "{}" must be listed before it)", bone.parent, bone.name));
    }
    model.bones.push_back(std::move(bone));
}

void AddPart(ModelData& model, const std::string& boneName, Shape part, const Reader& reader) {
    const int bone = model.BoneIndex(boneName);
    if (bone < 0) reader.Fail("parts: there is no bone \"" + boneName + "\"");
    // An empty part makes no joint, as joints are limited; its bone name has been checked all the
    // same.
    if (part.shapes.empty()) return;
    // Several parts on one bone share a joint.
    auto joint = std::ranges::find(model.joints, bone, &ModelData::Joint::bone);
    if (joint == model.joints.end()) joint = model.joints.insert(joint, {bone, {}});
    joint->shapes.push_back(std::move(part));
}

void CheckColorNames(const Content& content, std::vector<std::string>& faults) {
    for (const std::string& name : content.Names("models")) {
        try {
            const auto& model = content.Load<ModelData>("models", name);
            const PaintBox paints(content, {&model.colors});
            CheckShapes(model.shapes, paints);
            for (const ModelData::Joint& joint : model.joints) CheckShapes(joint.shapes, paints);
        } catch (const ShapeError& error) {
            // Collected and not thrown on, so that one faulty model does not hide the faults of
            // the next.
            faults.push_back(content.Origin("models", name) + ": " + error.what());
        } catch (const ContentError&) {
            continue;  // The general check has reported it.
        }
    }
}

const RegisterAsset<ModelData> models("models");
const RegisterCheck colorNames(&CheckColorNames);

}  // namespace

void Extent::ReadFrom(const Value& from, Reader& reader) {
    if (!from.If<Value::List>()) {
        Read(from, value, reader);
        return;
    }
    std::vector<float> numbers;
    Read(from, numbers, reader);
    if (numbers.empty() || numbers.size() > 3) reader.Fail("expected one to three numbers");
    // Depth follows width when it is left out: [2] gives 2, 2, 2 and [2, 1] gives 2, 1, 2, so a
    // round shape needs two numbers.
    value = {numbers[0], numbers[numbers.size() > 1 ? 1 : 0], numbers[numbers.size() > 2 ? 2 : 0]};
}

void Repetition::Describe(Type<Repetition>& type) {
    using T = Repetition;
    type.Fields<&T::count, &T::step, &T::turn, &T::grow, &T::scatter, &T::spin, &T::vary, &T::shade, &T::seed>();
}

void Shape::Describe(Type<Shape>& type) {
    using T = Shape;
    type.Fields<&T::shape, &T::size, &T::at, &T::rot, &T::scale, &T::color, &T::top, &T::bottom, &T::round, &T::taper,
                &T::bend, &T::arc, &T::sides, &T::seed, &T::flat, &T::pattern, &T::cell, &T::glow, &T::sway, &T::slot,
                &T::outline, &T::mirror, &T::uv, &T::repeat, &T::points, &T::shapes, &T::model, &T::colors>();
}

void Shape::OnRead(Reader& reader) const {
    if (repeat.count < 0 || repeat.count > kMostCopies)
        reader.Fail(fmt::format("repeat: at most {} copies", kMostCopies));
    if (slot < 0 || slot >= kMaterialSlots) reader.Fail(fmt::format("slot: expected 0 to {}", kMaterialSlots - 1));
    // Other kinds may leave `points` empty or in any form.
    if (shape != ShapeKind::Prism && shape != ShapeKind::Lathe && shape != ShapeKind::Tube) return;
    // A tube's point is a place and a radius; a lathe's is a radius and a height.
    const size_t numbers = shape == ShapeKind::Tube ? 4 : 2;
    const bool fit = std::ranges::all_of(points, [&](const auto& point) { return point.size() == numbers; });
    if (!fit || points.size() < 2)
        reader.Fail(fmt::format("points: expected two or more lists of {} numbers", numbers));
}

void Bone::Describe(Type<Bone>& type) {
    type.Fields<&Bone::name, &Bone::parent, &Bone::at, &Bone::rot, &Bone::scale, &Bone::mirror>();
}

int ModelData::BoneIndex(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

void ModelData::Describe(Type<ModelData>& type) {
    using T = ModelData;
    type.Fields<&T::shapes, &T::bones, &T::parts, &T::colors, &T::outline>();
}

void ModelData::OnRead(Reader& reader) {
    // The list is emptied and filled again, so that BoneIndex finds only bones added so far. This
    // is what enforces the order of parents and children.
    for (const Bone& bone : std::exchange(bones, {})) {
        if (bone.mirror && !bone.name.ends_with('L'))
            reader.Fail("the mirrored bone \"" + bone.name + "\" must end in L");
        AddBone(*this, bone, reader);
        // The twin follows at once, so that bones listed later can name it as their parent.
        if (bone.mirror) AddBone(*this, TwinOf(bone, *this), reader);
    }
    for (const auto& [key, partShapes] : parts) {
        // What follows a colon only tells keys apart: "ArmL:plate" and "ArmL:strap" both go to
        // ArmL. A key without a colon is taken whole.
        std::string boneName = key.substr(0, key.find(':'));
        Shape part;
        part.shapes = partShapes;
        if (boneName.ends_with('*')) {
            boneName.back() = 'L';
            // "Arm*" puts the part on ArmL as it is and on ArmR mirrored in x. The first call gets
            // a copy, since the part is still needed; only the last one may move it.
            AddPart(*this, boneName, part, reader);
            boneName.back() = 'R';
            part.scale.value.x = -1;
        }
        AddPart(*this, boneName, std::move(part), reader);
    }
    // One place is kept back for the object's own matrix, which Model::JointMatrices puts before
    // the joints.
    if (joints.size() >= kMostJoints) reader.Fail(fmt::format("at most {} bones may carry shapes", kMostJoints - 1));
}

}  // namespace Tavrisk
