#pragma once

#include <cstdint>
#include <map>

#include "engine/ui/fonts.h"

namespace Tavrisk {

/// One shape of a sprite: an icon of the icon font, or a path.
struct SpriteLayer {
    std::string icon;
    std::string path;
    Color color = kWhite;
    /// In the 24 x 24 box of paths, y down.
    Vec2 at{0, 0};
    float scale = 1;
    float turn = 0;

    unsigned glyph = 0;
    std::vector<Contour> contours;
    /// The same for every layer with this path.
    std::uint64_t pathHash = 0;

    void OnRead(Reader& reader);
    static void Describe(Type<SpriteLayer>& type);
};

/// What a sprite shows: flat layers, or a picture of a model.
struct SpriteArt {
    static constexpr float kBox = 24;

    std::vector<SpriteLayer> layers;
    std::string model;
    std::map<std::string, Color> colors;
    PictureView view;

    /// A name that is neither a sprite nor an icon gives a question mark.
    static const SpriteArt& Of(const Sprite& sprite);
    /// A lone layer may be written in place of the whole.
    void ReadFrom(const Value& value, Reader& reader);
    static void Describe(Type<SpriteArt>& type);
};

}  // namespace Tavrisk
