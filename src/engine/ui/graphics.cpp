/*
 * Turns images, texts and previews into calls on a `UiBrush`. An image without a sprite becomes
 * one or more boxes. Sprites and letters are first gathered as marks, which `DrawMarks` then draws
 * together, outlines before faces. Pictures of models and subjects skip that list and go to the
 * brush at once, so they lie beneath marks gathered by the same graphic.
 */
#include "engine/ui/graphics.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/draw_list.h"
#include "engine/ui/text_layout.h"

namespace Tavrisk {
namespace {

constexpr Color kUndersideShade{0.7f, 0.6f, 0.68f, 1};
constexpr float kGlossAlpha = 0.34f;
constexpr float kGlossInset = 0.07f;  // of the shorter side

const Register<Image, Text, Preview> types;

// Turns counter-clockwise with y up, scales, then moves: `Placed({10, 5}, 2)` takes (1, 0) to (12,
// 5).
glm::mat3 Placed(Vec2 origin, float scale, float degrees = 0) {
    const Vec2 right = Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))) * scale;
    return {Vec3(right, 0), {-right.y, right.x, 0}, Vec3(origin, 1)};
}

/// A letter or a layer of a sprite, ready to draw.
struct Mark {
    // Points into the atlas's map, which does not move its entries as it grows, so gathering more
    // marks leaves it valid. `GlyphAtlas::MakeRoom` ends it.
    const AtlasGlyph* glyph;
    glm::mat3 toElement;
    Color color;
};

/// A flat sprite adds its layers to `marks`; a model's picture is drawn at once.
void AddSprite(UiBrush& brush, const Sprite& sprite, const Area& area, Color tint, std::vector<Mark>& marks) {
    const SpriteArt& art = SpriteArt::Of(sprite);
    if (!art.model.empty()) return brush.Picture(area, {{}, art.model, &art.colors, &art.view}, tint);
    // The shorter side sets the scale, so a sprite stays undistorted and centred in an oblong
    // area.
    const float side = std::min(area.Size().x, area.Size().y);
    for (const SpriteLayer& layer : art.layers) {
        const Vec2 middle = area.Centre() + Vec2(layer.at.x, -layer.at.y) * side / SpriteArt::kBox;
        // The inner step moves the unit square's middle to the origin, so that the layer scales
        // and turns about its own middle.
        const glm::mat3 toElement = Placed(middle, side * layer.scale, layer.turn) * Placed(Vec2(-0.5f), 1);
        marks.push_back({&brush.atlas.Layer(layer), toElement, layer.color * tint});
    }
}

/// All outlines go first, so that none cuts into a neighbouring mark.
void DrawMarks(UiBrush& brush, const std::vector<Mark>& marks, const Graphic& style, float scale) {
    // The mark's alpha counts twice: at 0.5 the ink has a quarter of its strength.
    const auto drawOutlines = [&](float drop) {
        for (const Mark& mark : marks) {
            // It shows through a fading mark, so it fades faster.
            const float alpha = style.outlineColor.a * mark.color.a * mark.color.a * brush.Alpha();
            const Color ink = style.outlineColor.WithAlpha(alpha);
            // The drop is applied after the mark's own matrix, so it points straight down even for
            // a turned layer.
            brush.Glyph(*mark.glyph, Placed({0, -drop}, 1) * mark.toElement, {ink, ink, ink, style.outline * scale});
        }
    };
    // The lowered copies come first, so that the plain outlines and the faces cover them and only
    // the lower rim shows.
    if (style.depth > 0) drawOutlines(style.depth * scale);
    if (style.outline > 0) drawOutlines(0);
    for (const Mark& mark : marks) brush.Glyph(*mark.glyph, mark.toElement, Paint::Solid(mark.color));
}

/// A box that fills along a line shrinks, and so keeps its round ends.
Area FilledPart(Area area, const Image& image) {
    const int axis = image.fill == FillKind::Horizontal ? 0 : 1;
    // A width of 200 filled to 0.25 leaves 150 empty, taken from the right, or from the left when
    // reversed. Radial fills do not come here.
    const float empty = area.Size()[axis] * (1 - Clamp01(image.fillAmount));
    if (image.fillReversed) {
        area.min[axis] += empty;
    } else {
        area.max[axis] -= empty;
    }
    return area;
}

void DrawGloss(UiBrush& brush, const Area& area, const Image& image) {
    // For 100 by 40 the inset is 2.8. Taking it off the radius as well keeps the curves parallel:
    // 10 becomes 7.2.
    const float inset = std::min(area.Size().x, area.Size().y) * kGlossInset;
    const Color shine = kWhite.WithAlpha(kGlossAlpha * image.gloss * image.color.a);
    // Fading to nothing at its foot, it follows the box's own curve whatever the shape.
    brush.Box(area.Grown(-inset), image.radius - inset, {shine, shine.WithAlpha(0)});
}

void DrawBox(UiBrush& brush, const Area& area, const Image& image, Color face) {
    // The edge fades with the face, and is fully clear when the outline has no width.
    const Color edge = image.outlineColor.WithAlpha(image.outline > 0 ? image.outlineColor.a * face.a : 0);
    // Returns early, so a hollow box gets neither depth nor gloss.
    if (image.hollow) return brush.Box(area.Grown(-image.outline), image.radius, {kClear, kClear, edge, image.outline});

    const Color foot = image.bottomColor.value_or(face);
    if (image.depth > 0) {
        const Color underside = foot * kUndersideShade;
        // The underside is taller than the face and could take a rounder corner. For a face of 100
        // by 20 with a depth of 6 and a radius of 50, half the height would be 13 instead of 10,
        // so the face's limit is applied here.
        const float radius = std::min({image.radius, area.Size().x / 2, area.Size().y / 2});
        // Reaches below `area` by the depth and carries the edge for both boxes; the face then
        // goes over it without one.
        brush.Box({area.min - Vec2(0, image.depth), area.max}, radius, {underside, underside, edge, image.outline});
        brush.Box(area, image.radius, {face, foot});
    } else {
        const float blur = std::min({image.blur, area.Size().x / 2, area.Size().y / 2});
        brush.Box(area, image.radius, {face, foot, edge, image.outline, blur});
    }
    // Last, so that it lies on top of the face.
    if (image.gloss > 0) DrawGloss(brush, area, image);
}

}  // namespace

void Graphic::Describe(Type<Graphic>& type) {
    using T = Graphic;
    type.Fields<&T::color, &T::outline, &T::outlineColor, &T::depth>().Property<&T::Alpha, &T::SetAlpha>("alpha");
}

void Image::Draw(UiBrush& brush, const Area& area) const {
    if (fillAmount <= 0) return;
    const Color face = brush.selectedColor.value_or(color);
    // Boxes with a straight fill are shortened. Sprites and radial fills keep their full area and
    // are cut through `brush.cut` instead, which therefore must be set before anything is drawn.
    if (!sprite && fill != FillKind::Radial) return DrawBox(brush, FilledPart(area, *this), *this, face);

    brush.cut = {area, fill, fillAmount, fillReversed};
    if (!sprite) return DrawBox(brush, area, *this, face);
    std::vector<Mark> marks;
    AddSprite(brush, sprite, area, face, marks);
    DrawMarks(brush, marks, *this, 1);
}

void Image::Describe(Type<Image>& type) {
    using T = Image;
    type.Base<Graphic>()
        .Fields<&T::sprite, &T::radius, &T::gloss, &T::bottomColor, &T::blur, &T::hollow>()
        .Fields<&T::fillAmount, &T::fill, &T::fillReversed>();
}

/// The last layout and what it was made from.
struct Text::Cache {
    TextSetting setting;
    TextLayout layout;
};

const TextLayout& Text::LayoutIn(Vec2 room) const {
    // Everything that decides the layout belongs in this key. The colour is not in it, so fading a
    // text does not lay it out again.
    const TextSetting setting{text, font, size, room, align.min, wrap, shrink, rich};
    // A new cache replaces the old one instead of changing it, so another holder of the shared
    // pointer keeps its layout. The returned reference lasts until a call with another setting.
    if (!cache || cache->setting != setting) cache = std::make_shared<Cache>(Cache{setting, LayOutText(setting)});
    return cache->layout;
}

void Text::Draw(UiBrush& brush, const Area& area) const {
    // The check of `size` also keeps the division at the end from dividing by zero.
    if (text.empty() || color.a <= 0 || size <= 0) return;
    const TextLayout& layout = LayoutIn(area.Size());
    std::vector<Mark> marks;
    for (const auto& [letter, glyph, pen] : layout.letters) {
        const Vec2 origin = area.min + pen;
        // A letter's own colour still fades with the text: 0.5 within a text at 0.5 gives 0.25.
        const Color tint = letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
        if (!letter.sprite) {
            marks.push_back({&brush.atlas.Letter(font, glyph), Placed(origin, layout.size), tint});
            continue;
        }
        // A sprite with colours of its own is not dyed by the text around it.
        const bool colourful = SpriteArt::Of(letter.sprite).layers.size() != 1;
        const Area square{origin, origin + TextLayout::kSpriteSide * layout.size};
        AddSprite(brush, letter.sprite, square, colourful ? kWhite.WithAlpha(tint.a) : tint, marks);
    }
    // A text shrunk from 40 to 20 gets outlines and depth half as wide, in proportion to its
    // letters.
    DrawMarks(brush, marks, *this, layout.size / size);
}

void Text::Describe(Type<Text>& type) {
    using T = Text;
    type.Base<Graphic>()
        .Fields<&T::text, &T::font, &T::size, &T::align, &T::wrap, &T::shrink, &T::rich>()
        .Operations<&T::SetText>();
}

void PictureView::Describe(Type<PictureView>& type) {
    type.Fields<&PictureView::turn, &PictureView::zoom, &PictureView::focus>();
}

void Preview::Draw(UiBrush& brush, const Area& area) const {
    // Draws nothing without a subject. The request holds the address of `view`, so this object
    // must stay in place while the request is in use.
    if (subject) brush.Picture(area, {.subject = subject, .view = &view}, color);
}

void Preview::Describe(Type<Preview>& type) { type.Base<Graphic>().Fields<&Preview::subject, &Preview::view>(); }

}  // namespace Tavrisk
