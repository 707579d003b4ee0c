/*
 * Packs distance fields into one square picture, side by side on shelves that follow each other
 * downwards. `Letter` and `Layer` answer from the map, and only a new key makes them render a
 * glyph and pass it to `Add`. `Add` also widens the range of changed rows, from which the painter
 * learns what to upload.
 */
#include "engine/ui/glyph_atlas.h"

#include <algorithm>

namespace Tavrisk {
namespace {

// Pixels.
constexpr int kLetterEm = 64;
// Serves both as the empty margin around the glyph and as the distance that the field covers, so
// the field has room to fade out.
constexpr int kLetterReach = 13;
constexpr int kIconEm = 96;
constexpr int kIconReach = 16;

}  // namespace

const AtlasGlyph& GlyphAtlas::Letter(FontFace font, unsigned glyph) {
    // The font fills the upper 32 bits, so equal glyph numbers in two fonts stay apart.
    const auto [entry, isNew] = glyphs.try_emplace(static_cast<std::uint64_t>(font) << 32U | glyph);
    const int em = font == FontFace::Icons ? kIconEm : kLetterEm;
    const int reach = font == FontFace::Icons ? kIconReach : kLetterReach;
    if (isNew) entry->second = Add(Fonts::OfThread().Render(font, glyph, em, reach), em, reach);
    return entry->second;
}

const AtlasGlyph& GlyphAtlas::Layer(const SpriteLayer& layer) {
    if (layer.contours.empty()) return Letter(FontFace::Icons, layer.glyph);
    const auto [entry, isNew] = glyphs.try_emplace(layer.pathHash);
    if (isNew) entry->second = Add(Fonts::OfThread().Render(layer.contours, kIconEm, kIconReach), kIconEm, kIconReach);
    return entry->second;
}

void GlyphAtlas::MakeRoom() {
    // This empties the map too, so references and pointers to its glyphs end here.
    if (full) *this = {};
}

AtlasGlyph GlyphAtlas::Add(const GlyphPicture& picture, int pixelsPerEm, int reach) {
    const glm::ivec2 size(picture.coverage.width, picture.coverage.height);
    // At x = 2000 a glyph 90 wide would pass 2048, so it starts a new shelf below the tallest
    // glyph of this one.
    if (cursor.x + size.x > kSide) {
        cursor = {0, cursor.y + shelfHeight};
        shelfHeight = 0;
    }
    // Stays set until `MakeRoom`. Until then new glyphs are stored empty, while those already
    // packed still draw.
    full = full || cursor.y + size.y > kSide;
    if (full) return {};

    const GreyImage field = DistanceField(picture.coverage, static_cast<float>(reach));
    for (std::ptrdiff_t row = 0; row < size.y; ++row) {
        std::copy_n(field.pixels.begin() + row * size.x, size.x, pixels.begin() + (cursor.y + row) * kSide + cursor.x);
    }
    firstChangedRow = std::min(firstChangedRow, cursor.y);
    endChangedRow = std::max(endChangedRow, cursor.y + size.y);

    // Half a pixel is left out all around, so that filtering never reaches a neighbour.
    const auto em = static_cast<float>(pixelsPerEm);
    const Vec2 topLeft = (Vec2(cursor) + 0.5f) / float{kSide};
    const Vec2 bottomRight = (Vec2(cursor + size) - 0.5f) / float{kSide};
    cursor.x += size.x;
    shelfHeight = std::max(shelfHeight, size.y);
    // The bounds shrink by the same half pixel as the texture coordinates, so the glyph keeps its
    // size. The coordinates swap y because the picture's first row is its top.
    return {picture.bounds.Grown(-0.5f / em),
            {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}},
            static_cast<float>(reach) / em};
}

}  // namespace Tavrisk
