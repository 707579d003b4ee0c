#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/distance_field.h"
#include "engine/ui/graphics.h"

namespace Tavrisk {

/// A closed outline of a drawn icon, in a unit square with y up.
struct Contour {
    std::vector<Vec2> points;
    bool hole = false;
};

/// How much of each pixel a glyph covers, and where those pixels lie, in ems from the pen.
struct GlyphPicture {
    GreyImage coverage;
    Area bounds;
};

/// The interface's three fonts. Lengths are in ems. A font that is not installed throws `ContentError`.
class Fonts {
public:
    /// Each thread opens its own, since FreeType's faces cannot be shared.
    static Fonts& OfThread();
    ~Fonts();

    /// A character that the font lacks gives a question mark.
    unsigned GlyphOf(FontFace font, char32_t character);
    /// 0 when the icon font has none of that name.
    unsigned IconNamed(const std::string& name);
    float Advance(FontFace font, unsigned glyph);
    float CapitalHeight(FontFace font);

    /// With `margin` empty pixels all around. An icon's em is the unit square.
    GlyphPicture Render(FontFace font, unsigned glyph, int pixelsPerEm, int margin);
    GlyphPicture Render(const std::vector<Contour>& contours, int pixelsPerEm, int margin);

private:
    Fonts();

    struct Library;
    std::unique_ptr<Library> library;
};

}  // namespace Tavrisk
