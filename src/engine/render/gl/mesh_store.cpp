/*
 * Builds meshes from shapes, shares them between models with the same mesh key, and merges static
 * scenery into batches by ground cell. Work is put off: `Merge` sorts and compares signatures,
 * `Refresh` installs a recipe, and the recipe runs when a detail is first asked for. The models
 * passed to `Merge` must therefore stay alive until the batches are drawn.
 */
#include "engine/render/gl/mesh_store.h"

#include "engine/render/mesh/mesh_builder.h"

namespace Tavrisk {
namespace {

/// Metres. Smaller cells are merged in less time when they come into view; larger ones take fewer draws.
constexpr float kBatchCell = 9;
/// Metres of scenery kept under the sea, so that no gap shows at the waterline.
constexpr float kDraught = 0.15F;

// Batches add these up, so the order of their members does not matter. The last mixing spreads
// nearby serial numbers over the bits before they are summed.
std::size_t Signature(const Model& model) {
    constexpr std::size_t kMixer = 0x9E3779B97F4A7C15;
    const std::size_t mixed =
        ((model.Self().Serial() * kMixer) ^ model.Self().PoseVersion()) * kMixer + model.MeshKey();
    return (mixed ^ (mixed >> 29U)) * kMixer;
}

}  // namespace

const Mesh& LazyMesh::Triangles(MeshDetail detail) {
    std::optional<Mesh>& mesh = built[static_cast<size_t>(detail)];
    if (!mesh) mesh = build(detail);
    return *mesh;
}

const GlMesh& LazyMesh::Uploaded(MeshDetail detail) {
    std::optional<GlMesh>& mesh = uploaded[static_cast<size_t>(detail)];
    if (!mesh) mesh.emplace(build(detail));
    return *mesh;
}

// Shares its slot with `Uploaded`, which from then on also returns only the sifted triangles.
const GlMesh& LazyMesh::Sifted(MeshDetail detail, const Frustum& frustum, std::optional<Vec4> viewer) {
    const auto index = static_cast<size_t>(detail);
    PrepareSieve(detail);
    uploaded[index]->SetTriangles(sieves[index]->Sift(frustum, viewer));
    return *uploaded[index];
}

// Sieve and vertices are made from the same mesh, as the sifted triangles refer to those vertices.
bool LazyMesh::PrepareSieve(MeshDetail detail) {
    const auto index = static_cast<size_t>(detail);
    if (sieves[index]) return false;
    const Mesh whole = build(detail);
    sieves[index].emplace(whole);
    uploaded[index].emplace(whole);
    return true;
}

// Index 0 is for shapes that move with the whole model, so its joints start at 1. Without a model
// only `shapes` are built.
Mesh MeshStore::Build(const Asset<ModelData>& model, const std::vector<Shape>& shapes, const PaintNames& colors,
                      MeshDetail detail) const {
    PaintBox paints(Engine::Current().GetContent(), {&colors});
    paints.AddPalette(palette);
    if (model) paints = paints.With(model->colors);
    Mesh mesh;
    AddShapes(mesh, shapes, 0, paints, detail);
    if (!model) return mesh;
    AddShapes(mesh, model->shapes, 0, paints, detail);
    for (int i = 0; i < std::ssize(model->joints); ++i) AddShapes(mesh, model->joints[i].shapes, i + 1, paints, detail);
    return mesh;
}

LazyMesh& MeshStore::MeshOf(const Model& model) {
    if (const auto found = meshes.find(model.MeshKey()); found != meshes.end()) return found->second;
    // Holds copies, as the recipe may outlive the model that first asked for it.
    auto build = [this, data = model.model, shapes = model.shapes, colors = model.colors](MeshDetail detail) {
        return Build(data, shapes, colors, detail);
    };
    return meshes.try_emplace(model.MeshKey(), std::move(build)).first->second;
}

// A batch carries no material of its own, so a model that sets one of these would lose it by
// merging.
bool MeshStore::CanMerge(const Model& model) {
    const Material& material = model.material;
    return model.isStatic && !model.HasJoints() && model.slotMaterials.empty() && material.color == kWhite &&
           material.outlineColor == kBlack && !material.texture && material.glow == 0 && !material.additive;
}

std::vector<SceneryBatch*> MeshStore::Merge(const std::vector<const Model*>& models, float seaLevel) {
    for (auto& [key, batch] : batches) {
        batch.members.clear();
        batch.signature = 0;
    }
    for (const Model* model : models) {
        // Not by its position: the shapes of a stretch of landscape lie far from their object.
        const glm::ivec3 cell(glm::floor(model->WorldBounds().Center() / kBatchCell));
        // A centre at x 20 and z -4 falls into cell 2, -1; height does not count.
        SceneryBatch& batch =
            batches[{cell.x, cell.z, static_cast<int>(model->OutlineWidth() * 1000), model->castShadows}];
        batch.members.push_back(model);
        batch.signature += Signature(*model);
    }
    std::vector<SceneryBatch*> filled;
    for (auto& [key, batch] : batches) {
        if (batch.members.empty()) continue;
        // The meshes are cut at the waterline, so a new sea level must rebuild them too.
        batch.signature += std::hash<float>()(seaLevel);
        if (batch.signature != batch.builtSignature) Refresh(batch, seaLevel);
        filled.push_back(&batch);
    }
    return filled;
}

void MeshStore::Refresh(SceneryBatch& batch, float seaLevel) {
    batch.builtSignature = batch.signature;
    batch.outline = batch.members.front()->OutlineWidth();
    batch.castShadows = batch.members.front()->castShadows;
    batch.bounds = {};
    for (const Model* member : batch.members) batch.bounds.Include(member->WorldBounds());
    const float waterline = seaLevel - kDraught;
    // With the waterline at -0.15, bounds from -3 to 5 now start at -0.15, while bounds from -3 to
    // -1 go no higher than their top, -1.
    batch.bounds.min.y = std::clamp(waterline, batch.bounds.min.y, std::max(batch.bounds.min.y, batch.bounds.max.y));
    // Reads the members when a detail is built, not now. Batches sit in a map, so the reference
    // holds.
    batch.mesh.emplace([this, &batch, waterline](MeshDetail detail) {
        Mesh merged;
        // Growing step by step would take longer than the merging. The extra is for the cuts at the waterline.
        size_t vertices = 0;
        for (const Model* member : batch.members) vertices += MeshOf(*member).Triangles(detail).vertices.size();
        merged.vertices.reserve(vertices + vertices / 4);
        for (const Model* member : batch.members)
            merged.Append(MeshOf(*member).Triangles(detail), member->Self().WorldMatrix());
        CutBelow(merged, waterline);
        return merged;
    });
}

}  // namespace Tavrisk
