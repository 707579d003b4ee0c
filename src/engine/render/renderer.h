#pragma once

#include "engine/render/bounds.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace Tavrisk {

class SpriteBatch;

/// How a renderer is tinted. It is a value: each object has its own. Content writes it in place, or by a name from
/// content/materials/.
struct Material {
    /// Its name in content/materials/, if it came from there.
    std::string name;
    /// "_Color": multiplies the shapes' colours. Channels above 1 make the whole model flash in that colour.
    Color color = kWhite;
    /// "_OutlineColor". Black is drawn as a dark shade of each shape; any other colour stands out, and is thicker.
    Color outlineColor = kBlack;
    TextureRef texture;
    Vec2 textureScale{1, 1};
    Vec2 textureOffset{0, 0};
    /// 0 to 1: how far it ignores light and shadow.
    float glow = 0;
    /// A model honours the alpha of `color` only with this set.
    bool transparent = false;
    /// Adds light instead of covering what lies behind.
    bool additive = false;

    /// By the property names "_Color" and "_OutlineColor"; another name is ignored, and reads as white.
    void SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property) const;

    static void Describe(Type<Material>& type);
    void ReadFrom(const Value& value, Reader& reader);
};

/// Blends colours and numbers; the rest is `from`'s.
Material Lerp(const Material& from, const Material& to, float t);

/// Hides the stutter of something that moves at the physics rate, by drawing it between its last two steps.
class StepSmoother {
public:
    void BeforePhysics(Vec3 position);
    void AfterPhysics(Vec3 position, int steps);
    /// From where it is to where it is drawn.
    Vec3 Offset() const;

private:
    std::optional<Vec3> before;
    Vec3 lastStep = kZero;
};

/// Something that is drawn. It shows while it is enabled and its object is active.
class Renderer : public Component {
public:
    Material material;

    /// The material's colour; content and clips know it as "color".
    Color GetColor() const { return material.color; }
    void SetColor(Color color) { material.color = color; }
    Color GetOutlineColor() const { return material.outlineColor; }
    void SetOutlineColor(Color color) { material.outlineColor = color; }
    float GetAlpha() const { return material.color.a; }
    /// Also makes the material transparent while `alpha` is below 1.
    void SetAlpha(float alpha);
    void SetMaterial(const Material& value) { material = value; }
    /// Colours the main material and every further one.
    virtual void SetAllColors(Color color) { SetColor(color); }

    virtual Bounds WorldBounds() const;
    /// It shows, and its bounds reach into the main camera's view. Works without a screen.
    bool IsVisible() const;

    /// Adds what is drawn as flat pictures: particles, lines, trails.
    virtual void AddSprites(SpriteBatch& /*batch*/) const {}
    Vec3 DrawOffset() const { return smoother.Offset(); }

    static void Describe(Type<Renderer>& type);

protected:
    Renderer() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderWorld;

    StepSmoother smoother;
    size_t worldIndex = 0;
};

}  // namespace Tavrisk
