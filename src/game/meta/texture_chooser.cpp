#include "game/meta/texture_chooser.h"

namespace Tavrisk {
namespace {

const Register<TextureChooser, MaterialSelector> types;

constexpr int kColumnsInAFrame = 20;

/// A layer's pixels, read once for a whole build.
struct LayerPixels {
    std::vector<Color> pixels;
    MERGE_TYPE mergeType;
    Color tint;
};

/// Every layer is read as if it were as wide as the first, which sets the size of the result. A layer with fewer
/// pixels than that would be read past its end, and is left out.
std::vector<LayerPixels> ReadLayers(const std::vector<TextureLayer>& layers, std::size_t size) {
    std::vector<LayerPixels> read;
    for (const TextureLayer& layer : layers) {
        if (!layer.texture) continue;
        std::vector<Color> pixels = layer.texture->Pixels();
        if (pixels.size() >= size) read.push_back({std::move(pixels), layer.mergeType, layer.tintColor.WithAlpha(1)});
    }
    return read;
}

// These are not the textbook formulas, but the cloths are painted for them.
Color Blend(Color below, Color layer, MERGE_TYPE mergeType) {
    if (mergeType == MERGE_TYPE::MULTIPLY) return below.r == 1 ? layer : below * layer;
    return layer.a == 1 ? layer : below * ((1 - layer.a) * below.a) + layer * layer.a;
}

Color Compose(const std::vector<LayerPixels>& layers, std::size_t index) {
    Color result = kClear;
    for (const LayerPixels& layer : layers) result = Blend(result, layer.pixels[index] * layer.tint, layer.mergeType);
    return result;
}

}  // namespace

void TextureLayer::Describe(Type<TextureLayer>& type) {
    type.Fields<&TextureLayer::texture, &TextureLayer::mergeType, &TextureLayer::tintColor>();
}

void TextureChooser::Describe(Type<TextureChooser>& type) {
    using T = TextureChooser;
    type.Fields<&T::buildAtLaunch, &T::enableWhenBuiltOnly, &T::objectToEnable, &T::texture, &T::layers, &T::rend,
                &T::extraRenderers, &T::building>()
        .Operations<&T::Build>();
}

void TextureChooser::OnCreate() {
    if (!rend) rend = Get<Renderer>();
    if (enableWhenBuiltOnly) ShowOwner(false);
}

void TextureChooser::OnEnable() {
    // Deactivating the object ends its routines, so a build that was cut short begins again.
    if (building && !IsRoutineRunning(NameOf<&TextureChooser::MakeTexture>())) Build();
}

void TextureChooser::OnStart() {
    if (texture) {
        if (rend) rend->material.texture = texture;
    } else if (buildAtLaunch) {
        Build();
    }
}

void TextureChooser::AbandonBuild() {
    StopRoutine<&TextureChooser::MakeTexture>();
    building = false;
}

void TextureChooser::Build() {
    AbandonBuild();
    building = !layers.empty() && layers.front().texture;
    if (building) StartRoutine<&TextureChooser::MakeTexture>();
}

Routine TextureChooser::MakeTexture() {
    const int width = layers.front().texture->Width();
    const int height = layers.front().texture->Height();
    const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::vector<LayerPixels> sources = ReadLayers(layers, size);
    std::vector<Color> pixels(size);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) pixels[x + y * width] = Compose(sources, x + y * width);
        if (x % kColumnsInAFrame == 0) co_await NextFrame();
    }

    const auto made = std::make_shared<Texture>(width, height);
    made->SetPixels(pixels);
    made->repeat = false;
    made->smooth = false;
    SetTexture(made);
    building = false;
    OnBuildEnd(made);
}

void TextureChooser::SetTexture(const TextureRef& newTex) {
    if (enableWhenBuiltOnly) ShowOwner(true);
    if (rend) rend->material.texture = newTex;
    for (const Ref<Renderer>& extra : extraRenderers) {
        if (extra) extra->material.texture = newTex;
    }
    texture = newTex;
}

void TextureChooser::ShowOwner(bool shown) {
    if (rend) rend->SetEnabled(shown);
    for (const Ref<Object>& object : objectToEnable) {
        if (object) object->SetActive(shown);
    }
}

void MaterialSelector::Describe(Type<MaterialSelector>& type) {
    type.Fields<&MaterialSelector::materials>().Operations<&MaterialSelector::SetMaterial>();
}

void MaterialSelector::SetMaterial(int index) {
    const Ref<Renderer> rend = Get<Renderer>();
    if (rend && index >= 0 && index < std::ssize(materials)) rend->SetMaterial(materials[index]);
}

}  // namespace Tavrisk
