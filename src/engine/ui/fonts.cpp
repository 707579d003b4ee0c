/*
 * Measures letters and icons and paints them as grey coverage pictures through FreeType. Every
 * lookup goes through `Library::Face`, which opens a font the first time it is wanted, so a
 * missing font shows itself there and not at start. Metrics are read in the font's own units and
 * divided by its em. Both ways of rendering first make a blank picture of the right size and then
 * let `Fill` paint an outline into it.
 */
#include "engine/ui/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace Tavrisk {
namespace {

// Indexed by the numeric value of `FontFace`, so the two must keep the same order.
constexpr std::array<const char*, 3> kFontFiles = {
    "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf",
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf",
};
constexpr int kSubpixels = 64;  // FreeType's fixed point
constexpr float kIconDescent = 0.125f;

// The pixels start at zero, and the bounds tell where they lie in ems. With a corner of -13, a
// size of 90 and 64 pixels per em, they run from about -0.2 to 1.2.
GlyphPicture BlankPicture(glm::ivec2 corner, glm::ivec2 size, int pixelsPerEm) {
    const auto em = static_cast<float>(pixelsPerEm);
    return {{size.x, size.y, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y)},
            {Vec2(corner) / em, Vec2(corner + size) / em}};
}

// The outline must already lie within the image, in 1/64 pixels from its bottom-left corner;
// FreeType cuts off what falls outside. A positive pitch puts the top row first in memory,
// although the outline's y points up.
void Fill(FT_Library library, FT_Outline& outline, GreyImage& image) {
    FT_Bitmap target{};
    target.rows = image.height;
    target.width = image.width;
    target.pitch = image.width;
    target.buffer = image.pixels.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline_Get_Bitmap(library, &outline, &target);
}

// Every point is tagged as lying on the curve, so FreeType joins them with straight edges and
// closes the last to the first. The outline only borrows the arrays, which must live until `Fill`
// returns.
void FillPolygon(FT_Library library, std::vector<FT_Vector>& points, GreyImage& image) {
    // The integer types of an outline differ between FreeType's versions.
    FT_Outline outline{};
    std::vector<std::remove_pointer_t<decltype(outline.tags)>> tags(points.size(), FT_CURVE_TAG_ON);
    auto last = static_cast<std::remove_pointer_t<decltype(outline.contours)>>(points.size() - 1);
    outline.n_contours = 1;
    outline.n_points = static_cast<decltype(outline.n_points)>(points.size());
    outline.points = points.data();
    outline.tags = tags.data();
    outline.contours = &last;
    Fill(library, outline, image);
}

}  // namespace

/// FreeType, the faces opened so far and what was looked up in them.
struct Fonts::Library {
    // A null slot means that the font is not open yet. Failure throws, so callers need not check
    // for null.
    FT_Face Face(FontFace font) {
        const auto index = static_cast<std::size_t>(font);
        if (!faces[index] && FT_New_Face(freeType, kFontFiles[index], 0, &faces[index]) != 0) {
            throw ContentError(fmt::format("cannot open the font {}", kFontFiles[index]));
        }
        return faces[index];
    }

    FT_Library freeType = nullptr;
    std::array<FT_Face, kFontFiles.size()> faces{};
    std::unordered_map<std::string, unsigned> icons;
};

Fonts::Fonts() : library(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&library->freeType) != 0) throw ContentError("cannot start FreeType");
}

// This also closes every face opened from the library, so the faces are not released one by one.
Fonts::~Fonts() { FT_Done_FreeType(library->freeType); }

Fonts& Fonts::OfThread() {
    thread_local Fonts fonts;
    return fonts;
}

// FreeType answers 0 for a character that the font lacks.
unsigned Fonts::GlyphOf(FontFace font, char32_t character) {
    const unsigned glyph = FT_Get_Char_Index(library->Face(font), character);
    return glyph != 0 ? glyph : FT_Get_Char_Index(library->Face(font), '?');
}

unsigned Fonts::IconNamed(const std::string& name) {
    // Searching a font by glyph name is slow, so the answer is kept, and a 0 for an unknown name
    // is kept as well.
    const auto [entry, isNew] = library->icons.try_emplace(name);
    if (isNew) entry->second = FT_Get_Name_Index(library->Face(FontFace::Icons), name.c_str());
    return entry->second;
}

float Fonts::Advance(FontFace font, unsigned glyph) {
    FT_Face face = library->Face(font);
    FT_Fixed advance = 0;
    // Unscaled, so the result does not depend on the pixel size that `Render` last set on the
    // shared face. An advance of 600 in a font with 1000 units per em gives 0.6.
    FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
}

float Fonts::CapitalHeight(FontFace font) {
    FT_Face face = library->Face(font);
    FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE);
    return static_cast<float>(face->glyph->metrics.horiBearingY) / static_cast<float>(face->units_per_EM);
}

GlyphPicture Fonts::Render(FontFace font, unsigned glyph, int pixelsPerEm, int margin) {
    FT_Face face = library->Face(font);
    FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    // Hinting would bend the shape to this one pixel size, and an embedded bitmap would leave no
    // outline to fill.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    FT_Outline& outline = face->glyph->outline;
    FT_BBox box{};
    FT_Outline_Get_CBox(&outline, &box);
    // Rounding outwards to whole pixels loses no part of the glyph. An `xMin` of -100 is -1.56
    // pixels, so it becomes -2, and a margin of 13 makes it -15. Moving the outline by 15 pixels
    // then starts it at 13.4, just inside the margin.
    const glm::ivec2 low = glm::ivec2(glm::floor(Vec2(box.xMin, box.yMin) / float{kSubpixels})) - margin;
    const glm::ivec2 high = glm::ivec2(glm::ceil(Vec2(box.xMax, box.yMax) / float{kSubpixels})) + margin;
    FT_Outline_Translate(&outline, FT_Pos{-low.x} * kSubpixels, FT_Pos{-low.y} * kSubpixels);

    GlyphPicture picture = BlankPicture(low, high - low, pixelsPerEm);
    Fill(library->freeType, outline, picture.coverage);
    // Only the bounds rise, not the pixels: an icon that spans -0.125 to 0.875 around the baseline
    // then fills 0 to 1.
    if (font == FontFace::Icons) {
        picture.bounds.min.y += kIconDescent;
        picture.bounds.max.y += kIconDescent;
    }
    return picture;
}

GlyphPicture Fonts::Render(const std::vector<Contour>& contours, int pixelsPerEm, int margin) {
    GlyphPicture picture = BlankPicture(glm::ivec2(-margin), glm::ivec2(pixelsPerEm + 2 * margin), pixelsPerEm);
    const GreyImage blank = picture.coverage;
    // The order of the contours matters, since a hole cuts only what was painted before it.
    for (const Contour& contour : contours) {
        std::vector<FT_Vector> points;
        for (const Vec2& point : contour.points) {
            // At 96 pixels per em and a margin of 16, a coordinate of 0.5 becomes pixel 64, which
            // is 4096 in FreeType's units.
            const Vec2 pixel = point * static_cast<float>(pixelsPerEm) + static_cast<float>(margin);
            points.push_back({std::lround(pixel.x * kSubpixels), std::lround(pixel.y * kSubpixels)});
        }
        GreyImage layer = blank;
        FillPolygon(library->freeType, points, layer);
        for (std::size_t i = 0; i < layer.pixels.size(); ++i) {
            std::uint8_t& pixel = picture.coverage.pixels[i];
            // The sum is worked out as an int and clamped before it is stored, so 200 + 100 ends
            // at 255 and does not wrap around.
            pixel = std::clamp(contour.hole ? pixel - layer.pixels[i] : pixel + layer.pixels[i], 0, 255);
        }
    }
    return picture;
}

}  // namespace Tavrisk
