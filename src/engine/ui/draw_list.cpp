/*
 * Turns the shown canvases into one vertex list and the batches that draw it. Each canvas is
 * walked parent first, and enabled graphics draw through a `UiBrush` that carries the element's
 * frame and greyness. Boxes, glyphs and pictures all end in `AddQuad`, which appends six vertices
 * to the batch that `BatchFor` picks. To keep the drawing order, a quad joins the latest batch or
 * starts a new one.
 */
#include "engine/ui/draw_list.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/controls.h"

namespace Tavrisk {
namespace {

constexpr float kFaintestAlpha = 0.004f;
constexpr float kUncut = 1e4f;
constexpr float kSmoothingMargin = 1.5f;
constexpr float kUsableReach = 0.85f;
// The weights add up to 1, so greyed white comes out as `kGreyTint`.
constexpr Vec3 kLuminance{0.3f, 0.59f, 0.11f};
constexpr Vec3 kGreyTint{0.84f, 0.82f, 0.92f};
constexpr Vec2 kQuadCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};

glm::mat3 Translation(Vec2 offset) { return {{1, 0, 0}, {0, 1, 0}, Vec3(offset, 1)}; }

void ScaleAboutMiddle(UiFrame& frame, float scale) {
    const Vec3 middle(frame.area.Centre(), 0);
    frame.toClip = glm::translate(glm::scale(glm::translate(frame.toClip, middle), Vec3(scale)), -middle);
}

void DrawElement(const Object& object, UiFrame frame, bool grey, UiDrawList& list, GlyphAtlas& atlas) {
    if (frame.alpha < kFaintestAlpha) return;
    std::optional<Color> selectedColor;
    if (const Ref<Control> control = object.Get<Control>(); control && control->IsLive()) {
        // `frame` is this call's own copy, and the children's frames are derived from it, so they
        // scale along with the control.
        ScaleAboutMiddle(frame, control->FeedbackScale());
        if (!control->interactable) selectedColor = control->selectedColor;
        // Grey is handed down to the children, whereas `selectedColor` stays with this element's
        // own graphics.
        grey = grey || (!control->interactable && !selectedColor);
    }
    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !graphic->IsEnabled()) continue;
        UiBrush brush(list, atlas, frame, grey);
        brush.selectedColor = selectedColor;
        component->Guarded([&] { graphic->Draw(brush, frame.area); });
    }
    ForEachElement(object,
                   [&](Object& child) { DrawElement(child, FrameOfChild(frame, object, child), grey, list, atlas); });
}

}  // namespace

UiDrawList DrawCanvases(bool overlay, GlyphAtlas& atlas) {
    UiDrawList list;
    for (const auto& [canvas, frame] : ShownCanvases()) {
        // The last column is where the canvas origin lands; a w of 0 or less means that it is not
        // in front of the camera.
        const bool inFront = frame.toClip[3].w > 0;
        if (inFront && overlay == (frame.root->space == CanvasSpace::Overlay)) {
            DrawElement(canvas->Self(), frame, false, list, atlas);
        }
    }
    return list;
}

// Gives terms that are positive on the side that stays. They are linear in `point`, so values
// taken at the corners interpolate correctly across a quad.
Vec3 Cut::At(Vec2 point) const {
    if (amount >= 1) return {kUncut, kUncut, 0};
    Vec2 offset = point - area.Centre();
    if (kind != FillKind::Radial) {
        const int axis = kind == FillKind::Horizontal ? 0 : 1;
        // A 200 wide area at `amount` 0.25 gives -50 - offset: 50 at the left edge and 0 a quarter
        // of the way across.
        return {(amount - 0.5f) * area.Size()[axis] - (reversed ? -offset[axis] : offset[axis]), kUncut, 0};
    }
    if (reversed) offset.x = -offset.x;
    const float angle = 2 * kPi * amount;
    // The terms belong to the two sides of a wedge that grows clockwise from the top. At 0.25 they
    // are x and y, both positive in the upper right quarter. Past a half the wedge is where either
    // is positive, which the last number tells.
    return {offset.x, offset.y * std::sin(angle) - offset.x * std::cos(angle), amount > 0.5f ? 1 : 0};
}

void UiBrush::Box(const Area& area, float radius, const Paint& paint) {
    const Vec2 half = area.Size() * 0.5f;
    if (half.x <= 0 || half.y <= 0) return;
    // Backdrops, fades and flashes cover the screen, so they get the cheapest shader.
    const bool upright = frame.toClip[0].y == 0 && frame.toClip[1].x == 0;
    const bool plain = upright && radius <= 0 && paint.edgeWidth <= 0 && paint.blur <= 0 && cut.amount >= 1;
    // Nothing outside the quad can be drawn, so it must leave room for the edge and its smoothing.
    const Area quad = Area{-half, half}.Grown(plain ? 0 : paint.edgeWidth + kSmoothingMargin);
    const Vec4 shape(half, std::min({radius, half.x, half.y}), 0);
    AddQuad(plain ? UiShading::Plain : UiShading::Shape, quad, Translation(area.Centre()), {}, shape, paint);
}

void UiBrush::Glyph(const AtlasGlyph& glyph, const glm::mat3& toElement, const Paint& paint) {
    // The first column's length is the glyph's size in element units. It moves from the matrix
    // into the quad, so that distances and edge width share those units.
    const float em = glm::length(Vec2(toElement[0]));
    if (em <= 0 || glyph.reach <= 0) return;
    Paint limited = paint;
    // A distance field holds no distances past its reach, so wide outlines are limited: reach 0.1
    // at size 40 allows 0.1 * 40 * 0.85 = 3.4.
    limited.edgeWidth = std::min(paint.edgeWidth, glyph.reach * em * kUsableReach);
    const glm::mat3 unscaled(toElement[0] / em, toElement[1] / em, toElement[2]);
    const Area quad{glyph.bounds.min * em, glyph.bounds.max * em};
    AddQuad(UiShading::Shape, quad, unscaled, glyph.uv, {0, 0, 0, glyph.reach * em}, limited);
}

void UiBrush::Picture(const Area& area, PictureRequest request, Color tint) {
    UiFrame pictureFrame = frame;
    pictureFrame.area = area;
    request.pixels = glm::min(glm::round(pictureFrame.ScreenArea().Size()), WholeScreen().max);
    // The alpha test matches the one in `AddQuad`: had that returned early, the request below
    // would land on another batch or on none.
    if (request.pixels.x <= 0 || request.pixels.y <= 0 || tint.a * frame.alpha < kFaintestAlpha) return;
    AddQuad(UiShading::Picture, area, glm::mat3(1), {{0, 0}, {1, 1}}, {grey ? 1 : 0, 0, 0, 0}, Paint::Solid(tint));
    list.batches.back().picture = std::move(request);
}

void UiBrush::AddQuad(UiShading shading, const Area& area, const glm::mat3& toElement, const Area& uv, Vec4 shape,
                      const Paint& paint) {
    if (std::max({paint.top.a, paint.bottom.a, paint.edge.a}) * frame.alpha < kFaintestAlpha) return;
    // This has to come before the vertices are added, since a new batch records the present vertex
    // count as its start.
    BatchFor(shading).vertexCount += std::size(kQuadCorners);
    const Vec4 top = Premultiplied(paint.top);
    const Vec4 bottom = Premultiplied(paint.bottom);
    const Vec4 edge = Premultiplied(paint.edge);
    for (const Vec2& corner : kQuadCorners) {
        const Vec2 point = glm::mix(area.min, area.max, corner);
        const Vec2 inElement = toElement * Vec3(point, 1);
        const Vec4 color = corner.y > 0 ? top : bottom;
        list.vertices.push_back({.clip = frame.toClip * Vec4(inElement, 0, 1),
                                 .pointAndUv = {point, glm::mix(uv.min, uv.max, corner)},
                                 .shape = shape,
                                 .cut = {cut.At(inElement), paint.blur},
                                 .color = color,
                                 .edgeColor = paint.edgeWidth > 0 ? edge : color,
                                 .edgeWidth = paint.edgeWidth});
    }
}

UiBatch& UiBrush::BatchFor(UiShading shading) {
    const bool depthTested = frame.root->space != CanvasSpace::Overlay && !frame.root->alwaysVisible;
    // A picture starts its own batch because a batch holds a single request.
    if (!list.batches.empty() && shading != UiShading::Picture) {
        UiBatch& last = list.batches.back();
        const bool sameWindow = last.window.min == frame.window.min && last.window.max == frame.window.max;
        if (last.shading == shading && last.depthTested == depthTested && sameWindow) return last;
    }
    return list.batches.emplace_back(
        UiBatch{shading, depthTested, frame.window, std::nullopt, static_cast<int>(list.vertices.size())});
}

Vec4 UiBrush::Premultiplied(Color color) const {
    Vec3 rgb = glm::clamp(Vec3(color.ToVec4()), 0.0f, 1.0f);
    if (grey) rgb = kGreyTint * glm::dot(rgb, kLuminance);
    // Without grey, pure red at alpha 0.5 in a frame of alpha 0.5 becomes (0.25, 0, 0, 0.25).
    return Vec4(rgb, 1) * Clamp01(color.a) * frame.alpha;
}

}  // namespace Tavrisk
