/*
 * Keeps textures as bytes and paints those that content describes. A recipe is a background colour
 * and a list of coats: `At` lays them over one another for one pixel, `PaintAll` packs all pixels,
 * and `Image` starts that on the first request. `SetPixels` drops the recipe and gives the texture
 * an image of its own. Pixel reads go through `Image`, so they need not know which of the two they
 * get.
 */
#include "engine/render/texture.h"

#include <mutex>

#include "engine/content/content.h"
#include "engine/render/mesh/noise.h"
#include "engine/render/stamps.h"

namespace Tavrisk {
namespace {

const RegisterAsset<Texture> textures("textures");

constexpr int kLargestSide = 2048;
constexpr size_t kChannels = 4;

enum class Motif { Fill, Stripes, Checker, Dots, Zigzag, Waves, Diamonds, Grid, Noise, Gradient, Band };

/// One coat of a texture recipe.
struct Coat {
    Motif pattern = Motif::Fill;
    // When set, it is drawn in each cell instead of `pattern`.
    std::optional<Stamp> sprite;
    Color color = kWhite;
    Vec4 region{0, 0, 1, 1};
    Vec2 count{1, 1};
    // How much of a cell is covered, such as the height of a stripe, the radius of a dot in half
    // cells or the size of a sprite. Fill, Checker and Gradient ignore it.
    float width = 0.5F;
    float slant = 0;
    bool stagger = false;
    int seed = 0;

    static void Describe(Type<Coat>& type) {
        using T = Coat;
        type.Fields<&T::pattern, &T::sprite, &T::color, &T::region, &T::count, &T::width, &T::slant, &T::stagger,
                    &T::seed>();
    }

    /// How much of the point it covers, 0 to 1.
    float Coverage(Vec2 uv) const {
        const Vec2 low(region);
        // The lower limit keeps a region without width or height from dividing by zero.
        const Vec2 inside = (uv - low) / glm::max(Vec2(region.z, region.w) - low, 1e-6F);
        if (inside.x < 0 || inside.y < 0 || inside.x > 1 || inside.y > 1) return 0;
        Vec2 at = inside * count;
        // Slant comes before stagger, so rows are counted along the slanted lines. With 4 cells
        // across, a slant of 0.25 climbs one whole cell over the region.
        at.y += slant * at.x;
        // Each row moves half a cell further than the one below it, as in brickwork.
        if (stagger) at.x += std::floor(at.y) / 2;
        // Dividing by `width` shrinks the stamp: at 0.5 it fills the middle half of its cell, and
        // points beyond that are clear. Only its alpha counts; the colour comes from the coat.
        return sprite ? SampleStamp(*sprite, (glm::fract(at) * 2.0F - 1.0F) / std::max(width, 0.01F)).a : Motive(at);
    }

    float Motive(Vec2 at) const {
        const Vec2 cell = glm::fract(at);
        const Vec2 fromCentre = glm::abs(cell * 2.0F - 1.0F);
        const auto within = [&](float distance) { return distance < width ? 1.0F : 0.0F; };
        switch (pattern) {
            case Motif::Fill: return 1;
            case Motif::Stripes: return within(cell.y);
            // One cell holds two squares each way, so a count of 4 shows 8 across.
            case Motif::Checker: return (cell.x < 0.5F) == (cell.y < 0.5F) ? 1 : 0;
            case Motif::Dots: return within(glm::length(fromCentre));
            case Motif::Zigzag: return within(glm::fract(at.y + fromCentre.x / 2));
            case Motif::Waves: return within(glm::fract(at.y + std::sin(at.x * 2 * kPi) / 5));
            case Motif::Diamonds: return within(fromCentre.x + fromCentre.y);
            case Motif::Grid: return within(std::min(cell.x, cell.y));
            case Motif::Noise: return within(TiledNoise(at.x, at.y, std::max(1, static_cast<int>(count.x)), seed));
            case Motif::Gradient: return cell.y;
            // Full along the middle of the cell, fading smoothly to nothing at `width` half cells
            // from it.
            case Motif::Band: return glm::smoothstep(0.0F, 1.0F, 1 - fromCentre.y / std::max(width, 0.01F));
        }
        return 0;
    }
};

/// Lays `above` over `below`; neither is premultiplied.
Color Over(Color above, Color below) {
    // The part of `below` that still shows. With both at alpha 0.5 it is 0.25 of a total of 0.75,
    // so the colours mix two thirds to one third. A total of 0 is returned early, as it would be a
    // divisor.
    const float showing = below.a * (1 - above.a);
    const float alpha = above.a + showing;
    return alpha > 0 ? (above * (above.a / alpha) + below * (showing / alpha)).WithAlpha(alpha) : above;
}

std::shared_ptr<const PixelImage> Pack(int width, int height, const std::vector<Color>& pixels) {
    auto image = std::make_shared<PixelImage>(width, height);
    image->bytes.resize(kChannels * width * height);
    // Surplus colours are ignored, and bytes without a colour keep the zero from `resize`, so an
    // empty list gives a clear image.
    for (size_t i = 0; i < std::min(pixels.size() * kChannels, image->bytes.size()); ++i) {
        const float channel = pixels[i / kChannels].ToVec4()[static_cast<int>(i % kChannels)];
        image->bytes[i] = static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
    }
    return image;
}

Color Unpack(const PixelImage& image, size_t index) {
    const auto channel = [&](size_t offset) {
        return static_cast<float>(image.bytes[index * kChannels + offset]) / 255;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace

/// A texture as content writes it. Engines on several threads share it, so it is painted under a guard.
struct Texture::Recipe {
    std::array<int, 2> size{64, 64};
    Color color = kWhite.WithAlpha(0);
    std::vector<Coat> layers;
    bool repeat = true;
    bool smooth = true;
    std::once_flag painting;
    std::shared_ptr<const PixelImage> painted;

    static void Describe(Type<Recipe>& type) {
        type.Fields<&Recipe::size, &Recipe::color, &Recipe::layers, &Recipe::repeat, &Recipe::smooth>();
    }

    Color At(int x, int y) const {
        // No two samples share a row or column of the pixel, so edges that are nearly level or
        // upright still get steps in between.
        constexpr std::array<Vec2, 4> kSamples{
            {{0.375F, 0.125F}, {0.875F, 0.375F}, {0.625F, 0.875F}, {0.125F, 0.625F}}};
        Color result = color;
        for (const Coat& coat : layers) {
            float coverage = 0;
            for (const Vec2& sample : kSamples)
                coverage += coat.Coverage((Vec2(x, y) + sample) / Vec2(size[0], size[1]));
            // Coverage becomes alpha before blending: a coat that two of the four samples hit goes
            // on at half strength. Later coats lie on top.
            result = Over(coat.color.WithAlpha(coat.color.a * coverage / kSamples.size()), result);
        }
        return result;
    }

    void PaintAll() {
        std::vector<Color> pixels;
        pixels.reserve(static_cast<size_t>(size[0]) * static_cast<size_t>(size[1]));
        for (int i = 0; i < size[0] * size[1]; ++i) pixels.push_back(At(i % size[0], i / size[0]));
        painted = Pack(size[0], size[1], pixels);
    }
};

Texture::Texture(int width, int height) : width(std::max(1, width)), height(std::max(1, height)) {}

const std::shared_ptr<const PixelImage>& Texture::Image() const {
    if (recipe) {
        // Threads that arrive during the painting wait for it. If it throws, the flag stays unset
        // and the next call tries again.
        std::call_once(recipe->painting, &Recipe::PaintAll, recipe);
        return recipe->painted;
    }
    if (!image) image = Pack(width, height, {});
    return image;
}

std::vector<Color> Texture::Pixels() const {
    const PixelImage& source = *Image();
    std::vector<Color> pixels(source.bytes.size() / kChannels);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = Unpack(source, i);
    return pixels;
}

Color Texture::Pixel(int x, int y) const {
    return Unpack(*Image(), std::clamp(x, 0, width - 1) + std::clamp(y, 0, height - 1) * width);
}

void Texture::SetPixels(const std::vector<Color>& pixels) {
    // `Image` prefers the recipe, so it has to go for the new pixels to show. Other textures that
    // share the recipe keep it, and whoever holds the old image still has it.
    recipe = nullptr;
    image = Pack(width, height, pixels);
}

void Texture::ReadFrom(const Value& value, Reader& reader) {
    // A fresh recipe each time, because a used `once_flag` cannot be reset.
    recipe = std::make_shared<Recipe>();
    ReadFields(value, *recipe, reader);
    width = recipe->size[0];
    height = recipe->size[1];
    // Checked before anything is painted, since the size decides how much memory `PaintAll` takes.
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
        reader.Fail(fmt::format("size: expected 1 to {} pixels each way", kLargestSide));
    }
    repeat = recipe->repeat;
    smooth = recipe->smooth;
}

void TextureRef::ReadFrom(const Value& value, Reader& reader) {
    // A made texture wins over the asset, so leaving it would hide the name just read.
    made = nullptr;
    asset.ReadFrom(value, reader);
}

}  // namespace Tavrisk
