#pragma once

#include <set>

#include "engine/render/display.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/shadow_frame.h"

namespace Tavrisk {

/// What a quality level spends.
struct DrawEffort {
    /// The share of the screen's width and height that the scene is drawn at.
    float resolution = 1;
    /// 0 gives actors plain round shadows instead.
    int shadowMapSize = 0;
    bool smoothEdges = false;
    bool lamps = false;
    /// Things that fill more than this share of the picture's height get finer meshes.
    float fineAbove = kInfinity;
};

/// Draws a draw list with the game's look: toon shading, outlines, shadows, sea, sky, and then all that is see-through.
class ScenePainter {
public:
    ScenePainter();

    /// Does ahead of time, on any thread, what the first painter would have to.
    static void PaintStockImages();

    /// Clears the bottom-left `size` of `framebuffer` and draws into it, leaving it bound.
    void Paint(const DrawList& list, const DrawEffort& effort, GLuint framebuffer, glm::ivec2 size);

    DrawStatistics statistics;

private:
    /// An item that is in view.
    struct Visible {
        const DrawItem* item;
        const GlMesh* mesh;
        float distance;
    };

    void FindVisible();
    MeshDetail DetailFor(const DrawItem& item, float distance) const;
    /// Builds one more batch of the scenery out of view, so that all is ready before the player walks up to it.
    void BuildAhead();
    void PaintShadowMap();
    void PaintOpaque();
    void PaintBackdrop();
    void PaintSeeThrough();
    void PaintSprites();
    void AddRoundShadows(SpriteBatch& batch) const;

    /// Uses a program, and gives it the picture's uniforms if it has not had them yet.
    GlProgram& Begin(ShaderKind kind, ShaderFeatures features = {});
    /// As `Begin`, with the item's pose set.
    GlProgram& BeginItem(ShaderKind kind, const DrawItem& item, ShaderFeatures features = {});
    void PaintSurface(const Visible& visible, MeshSection first, MeshSection last, bool blended);
    void PaintOutline(const Visible& visible);
    void PaintSilhouette(const Visible& visible);
    void DrawMesh(const GlMesh& mesh, MeshSection first, MeshSection last);
    void DrawQuad(Vec3 centre, Vec3 across, Vec3 along);
    void DrawVertices(int first, int count);
    void BindTexture(const Texture& texture);

    ShaderLibrary shaders;
    GlSpriteStream stream;
    GlTexture stampSheet;
    GlTexture noise;
    std::map<std::shared_ptr<const PixelImage>, GlTexture> textures;
    std::optional<GlTarget> shadowMap;

    // These hold for one picture.
    const DrawList* list = nullptr;
    DrawEffort effort;
    std::vector<Visible> inView;
    std::optional<ShadowFrame> shadows;
    std::set<const GlProgram*> prepared;
};

}  // namespace Tavrisk
