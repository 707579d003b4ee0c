#pragma once

#include <array>
#include <glm/gtc/type_precision.hpp>
#include <span>
#include <vector>

#include "engine/scene/maths.h"

namespace Tavrisk {

class Texture;

/// Where a picture is taken from, for turning flat things towards it.
struct ViewAxes {
    Vec3 eye = kZero;
    Vec3 right = kRight;
    Vec3 up = kUp;
    Vec3 forward = kForward;
    bool orthographic = false;

    /// The direction in which `point` is seen.
    Vec3 SightTo(Vec3 point) const { return orthographic ? forward : Normalized(point - eye); }
    /// Moves `point` towards the eye, clear of the floor or body it touches. Answers the factor on its size that
    /// keeps it looking the same.
    float PullForward(Vec3& point, float distance) const;
};

/// A colour times its alpha, in bytes. Lowering the alpha afterwards makes it add light, so one draw can do both.
glm::u8vec4 Premultiplied(Color color, float additive = 0);

/// A corner of a flat picture.
struct SpriteVertex {
    Vec3 position;
    Vec2 uv;
    glm::u8vec4 color;
};

/// Collects the unlit, see-through quads of a frame into as few draws as their textures allow.
class SpriteBatch {
public:
    /// Consecutive quads with one texture.
    struct Run {
        /// Null for the stamp sheet.
        const Texture* texture = nullptr;
        int firstVertex = 0;
        int vertexCount = 0;
    };

    explicit SpriteBatch(const ViewAxes& view) : view(view) {}

    const ViewAxes& View() const { return view; }

    // Each of these holds for the quads that follow.
    void UseStampSheet() { Use(nullptr); }
    void UseTexture(const Texture& texture) { Use(&texture); }

    /// Corners go around the quad.
    void AddQuad(const std::array<SpriteVertex, 4>& corners);
    /// `across` and `along` lead from the centre to the right and top edges; `region` is left, bottom, right, top.
    void AddPicture(Vec3 centre, Vec3 across, Vec3 along, Vec4 region, glm::u8vec4 color);
    /// Joins pairs of vertices, one on each edge, into a ribbon.
    void AddStrip(std::span<const SpriteVertex> pairs);

    const std::vector<SpriteVertex>& Vertices() const { return vertices; }
    const std::vector<Run>& Runs() const { return runs; }

    /// A place on the stamp sheet that is plain white.
    static Vec2 SolidUv();

private:
    void Use(const Texture* texture);

    ViewAxes view;
    std::vector<SpriteVertex> vertices;
    std::vector<Run> runs{1};
};

}  // namespace Tavrisk
