#pragma once

#include <map>

#include "engine/render/gl/gl_objects.h"
#include "engine/render/mesh/sieve.h"
#include "engine/render/model.h"

namespace Tavrisk {

/// A mesh that is built, and sent to the graphics card, only at the details that get drawn.
class LazyMesh {
public:
    using Build = std::function<Mesh(MeshDetail)>;

    explicit LazyMesh(Build build) : build(std::move(build)) {}

    const Mesh& Triangles(MeshDetail detail);
    const GlMesh& Uploaded(MeshDetail detail);
    /// For a mesh in world space, in place of `Uploaded`: holds only what `MeshSieve::Sift` finds, until the next call.
    const GlMesh& Sifted(MeshDetail detail, const Frustum& frustum, std::optional<Vec4> viewer);
    /// Builds what `Sifted` needs. False when that was done before.
    bool PrepareSieve(MeshDetail detail);

private:
    Build build;
    std::array<std::optional<Mesh>, kMeshDetails> built;
    std::array<std::optional<GlMesh>, kMeshDetails> uploaded;
    std::array<std::optional<MeshSieve>, kMeshDetails> sieves;
};

/// Static models of one neighbourhood, merged.
struct SceneryBatch {
    std::vector<const Model*> members;
    /// Changes when a member comes, goes or moves.
    std::size_t signature = 0;
    std::size_t builtSignature = 0;
    Bounds bounds;
    float outline = 0;
    bool castShadows = true;
    std::optional<LazyMesh> mesh;
};

/// The meshes of one scene in one palette; models that look alike share theirs.
class MeshStore {
public:
    explicit MeshStore(Asset<Palette> palette) : palette(std::move(palette)) {}

    const Asset<Palette>& GetPalette() const { return palette; }
    LazyMesh& MeshOf(const Model& model);
    /// Every joint's shapes are bound to it, in the order of `Model::JointMatrices`.
    Mesh Build(const Asset<ModelData>& model, const std::vector<Shape>& shapes, const PaintNames& colors,
               MeshDetail detail) const;

    /// Static, without moving bones, and with its material untouched.
    static bool CanMerge(const Model& model);
    /// Sorts `models` into batches, which are merged anew only when their members have changed. What lies
    /// under the sea is left out.
    std::vector<SceneryBatch*> Merge(const std::vector<const Model*>& models, float seaLevel);

private:
    /// The ground cell, the outline in millimetres, and whether it casts shadows.
    using BatchKey = std::array<int, 4>;

    void Refresh(SceneryBatch& batch, float seaLevel);

    Asset<Palette> palette;
    std::unordered_map<std::size_t, LazyMesh> meshes;
    std::map<BatchKey, SceneryBatch> batches;
};

}  // namespace Tavrisk
