#pragma once

#include <cstdint>
#include <vector>

namespace Tavrisk {

/// A one-channel picture, rows from the top.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Turns smooth-edged coverage into distances: 0.5 on the edge, 1 at `reach` pixels inside, 0 as far outside.
/// One such picture draws a glyph sharply at any size and with any outline.
GreyImage DistanceField(const GreyImage& coverage, float reach);

}  // namespace Tavrisk
