#pragma once

#include "engine/render/renderer.h"

namespace Tavrisk {

enum class MERGE_TYPE { ADDITIVE, MULTIPLY };

/// One tinted picture of a layered texture.
struct TextureLayer {
    Asset<Texture> texture;
    MERGE_TYPE mergeType = MERGE_TYPE::ADDITIVE;
    Color tintColor = kWhite;

    static void Describe(Type<TextureLayer>& type);
};

/// Composes a texture from tinted layers over several frames, and puts it on its renderers.
class TextureChooser : public Component {
public:
    bool buildAtLaunch = true;
    /// Keeps the renderer and `objectToEnable` off until a texture is set.
    bool enableWhenBuiltOnly = false;
    std::vector<Ref<Object>> objectToEnable;
    /// The texture in use. When it is set before the start, nothing is built.
    TextureRef texture;
    /// From the bottom up; the first gives the size.
    std::vector<TextureLayer> layers;
    /// The object's own renderer when unset.
    Ref<Renderer> rend;
    std::vector<Ref<Renderer>> extraRenderers;
    bool building = false;
    Event<std::shared_ptr<const Texture>> OnBuildEnd;

    /// Starts a build, abandoning one that is running.
    void Build();
    void AbandonBuild();
    void SetTexture(const TextureRef& newTex);
    /// Null when there is no such layer.
    TextureLayer* LayerAt(int index) { return index >= 0 && index < std::ssize(layers) ? &layers[index] : nullptr; }

    static void Describe(Type<TextureChooser>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;

    Routine MakeTexture();
    void ShowOwner(bool shown);
};

/// Swaps its renderer's material for one of a list.
class MaterialSelector : public Component {
public:
    std::vector<Material> materials;

    void SetMaterial(int index);

    static void Describe(Type<MaterialSelector>& type);
};

}  // namespace Tavrisk
