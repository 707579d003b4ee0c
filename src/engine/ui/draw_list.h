#pragma once

#include <optional>

#include "engine/ui/frame.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/painter.h"

namespace Tavrisk {

/// A corner of a quad. Lengths are in the element's units and colours are premultiplied.
struct UiVertex {
    Vec4 clip;
    /// From the middle of the shape; then the texture coordinates.
    Vec4 pointAndUv;
    /// A box's half size and corner radius; then a glyph's reach, which is 0 for a box.
    Vec4 shape;
    /// How far inside the two edges of a partial fill it lies; 1 when either edge is enough; then the blur.
    Vec4 cut;
    Vec4 color;
    Vec4 edgeColor;
    float edgeWidth;
};

enum class UiShading { Plain, Shape, Picture };

/// Quads that one call draws.
struct UiBatch {
    UiShading shading = UiShading::Shape;
    bool depthTested = false;
    Area window;
    std::optional<PictureRequest> picture;
    int firstVertex = 0;
    int vertexCount = 0;
};

/// The interface of one frame as triangles, in drawing order. Making it needs no screen.
struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<UiBatch> batches;
};

/// The overlay canvases, or else those in world and camera space.
UiDrawList DrawCanvases(bool overlay, GlyphAtlas& atlas);

/// The colours and edge of one shape.
struct Paint {
    Color top;
    Color bottom;
    Color edge = kClear;
    float edgeWidth = 0;
    float blur = 0;

    static Paint Solid(Color color) { return {color, color}; }
};

/// The part of an area that a partial fill leaves.
struct Cut {
    Area area;
    FillKind kind = FillKind::Horizontal;
    float amount = 1;
    bool reversed = false;

    /// The first three numbers of `UiVertex::cut` at a point.
    Vec3 At(Vec2 point) const;
};

/// What a graphic draws with: it takes the element's own units, and adds its place, fading and greying.
class UiBrush {
public:
    UiBrush(UiDrawList& list, GlyphAtlas& atlas, const UiFrame& frame, bool grey)
        : atlas(atlas), list(list), frame(frame), grey(grey) {}

    void Box(const Area& area, float radius, const Paint& paint);
    /// `toElement` takes the glyph's ems to the element's units.
    void Glyph(const AtlasGlyph& glyph, const glm::mat3& toElement, const Paint& paint);
    void Picture(const Area& area, PictureRequest request, Color tint);
    /// How opaque the element is through its groups.
    float Alpha() const { return frame.alpha; }

    GlyphAtlas& atlas;
    Cut cut;
    /// Takes the place of an image's colour.
    std::optional<Color> selectedColor;

private:
    void AddQuad(UiShading shading, const Area& area, const glm::mat3& toElement, const Area& uv, Vec4 shape,
                 const Paint& paint);
    UiBatch& BatchFor(UiShading shading);
    Vec4 Premultiplied(Color color) const;

    UiDrawList& list;
    const UiFrame& frame;
    bool grey;
};

}  // namespace Tavrisk
