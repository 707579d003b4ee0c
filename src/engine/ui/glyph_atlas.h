#pragma once

#include <unordered_map>

#include "engine/ui/sprite_art.h"

namespace Tavrisk {

/// A glyph's distance field in the atlas.
struct AtlasGlyph {
    /// In ems from the pen.
    Area bounds;
    /// The texture coordinates of those corners.
    Area uv;
    /// How many ems from its edge the field reaches.
    float reach = 0;
};

/// One picture that gathers the distance fields of letters and icons as they are first drawn.
class GlyphAtlas {
public:
    static constexpr int kSide = 2048;

    const AtlasGlyph& Letter(FontFace font, unsigned glyph);
    const AtlasGlyph& Layer(const SpriteLayer& layer);
    /// Call between frames: starts afresh when the last one ran out of room.
    void MakeRoom();

    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(std::size_t{kSide} * kSide);
    /// The rows changed since the painter last reset these.
    int firstChangedRow = kSide;
    int endChangedRow = 0;

private:
    AtlasGlyph Add(const GlyphPicture& picture, int pixelsPerEm, int reach);

    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs;
    glm::ivec2 cursor{0, 0};
    int shelfHeight = 0;
    bool full = false;
};

}  // namespace Tavrisk
