#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/scene.h"

namespace Tavrisk {

/// Pixels that never change: red, green, blue and alpha bytes, row by row from the bottom.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

/// An image that the game can read and write. One from content/textures/ is painted when first read.
class Texture {
public:
    Texture() = default;
    /// Clear all over.
    Texture(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    /// Row by row from the bottom: the pixel (x, y) is at x + y * width.
    std::vector<Color> Pixels() const;
    /// Coordinates clamp to the edges.
    Color Pixel(int x, int y) const;
    /// Missing pixels are clear; channels clamp to 0..1.
    void SetPixels(const std::vector<Color>& pixels);
    /// Replaced by each `SetPixels`.
    const std::shared_ptr<const PixelImage>& Image() const;

    void ReadFrom(const Value& value, Reader& reader);

    /// False clamps to the edges.
    bool repeat = true;
    /// False shows each texel as a square.
    bool smooth = true;

private:
    struct Recipe;

    int width = 1;
    int height = 1;
    std::shared_ptr<Recipe> recipe;
    mutable std::shared_ptr<const PixelImage> image;
};

/// A texture as a field: none, one from content by its name, or one made while playing.
class TextureRef {
public:
    TextureRef() = default;
    TextureRef(Asset<Texture> asset) : asset(std::move(asset)) {}
    TextureRef(std::shared_ptr<const Texture> made) : made(std::move(made)) {}
    TextureRef(const std::shared_ptr<Texture>& made) : made(made) {}

    explicit operator bool() const { return made || asset; }
    const Texture& operator*() const { return made ? *made : *asset; }
    const Texture* operator->() const { return &**this; }
    bool operator==(const TextureRef& other) const { return made == other.made && asset == other.asset; }
    /// "" unless it is from content.
    const std::string& Name() const { return asset.Name(); }
    /// None unless it was made while playing.
    const std::shared_ptr<const Texture>& Made() const { return made; }

    void ReadFrom(const Value& value, Reader& reader);
    Value ToValue() const { return Name(); }
    static constexpr Value::Kind kKind = Value::Kind::String;

private:
    Asset<Texture> asset;
    std::shared_ptr<const Texture> made;
};

}  // namespace Tavrisk
