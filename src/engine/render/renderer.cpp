/*
 * Gives whatever is drawn a material of its own, a place in the engine's RenderWorld while
 * enabled, and smooth movement between physics steps. RenderWorld calls BeforePhysics and
 * AfterPhysics around the steps of a frame; the resulting offset is for drawing and leaves the
 * object's position alone.
 */
#include "engine/render/renderer.h"

#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"

namespace Tavrisk {
namespace {

const Register<Renderer> types;
const RegisterAsset<Material> materials("materials");

/// A longer move in one physics step, in metres, is a jump to another place and is not smoothed.
constexpr float kLongestSmoothedStep = 2;

}  // namespace

void Material::SetColor(std::string_view property, Color value) {
    if (property == "_Color") color = value;
    if (property == "_OutlineColor") outlineColor = value;
}

Color Material::GetColor(std::string_view property) const {
    if (property == "_Color") return color;
    return property == "_OutlineColor" ? outlineColor : kWhite;
}

void Material::Describe(Type<Material>& type) {
    using T = Material;
    type.Fields<&T::name, &T::color, &T::outlineColor, &T::texture, &T::textureScale, &T::textureOffset, &T::glow,
                &T::transparent, &T::additive>();
}

void Material::ReadFrom(const Value& value, Reader& reader) {
    if (!value.If<std::string>()) {
        ReadFields(value, *this, reader);
        return;
    }
    if (!reader.GetContent().Has("materials", value.Text())) reader.Fail("unknown material \"" + value.Text() + "\"");
    *this = {};
    ReadFields(reader.GetContent().Definition("materials", value.Text()), *this, reader);
    // A definition that gives no name takes the one it was looked up by.
    if (name.empty()) name = value.Text();
}

Material Lerp(const Material& from, const Material& to, float t) {
    Material blend = from;
    blend.color = Lerp(from.color, to.color, t);
    blend.outlineColor = Lerp(from.outlineColor, to.outlineColor, t);
    blend.textureScale = Lerp(from.textureScale, to.textureScale, t);
    blend.textureOffset = Lerp(from.textureOffset, to.textureOffset, t);
    blend.glow = Lerp(from.glow, to.glow, t);
    return blend;
}

void StepSmoother::BeforePhysics(Vec3 position) { before = position; }

void StepSmoother::AfterPhysics(Vec3 position, int steps) {
    // A frame without a physics step keeps the last move, so Offset can go on blending along it.
    if (steps == 0) return;
    // The mean move of one step: 0.3 metres in 3 steps give 0.1. With no position noted before,
    // the move is zero.
    lastStep = (position - before.value_or(position)) / static_cast<float>(steps);
    // The limit holds for the mean: 5 metres in 2 steps make 2.5 for each, which is a jump.
    if (Length(lastStep) > kLongestSmoothedStep) lastStep = kZero;
}

// The object already stands at the end of its last step, so the offset points back: at a blend of
// 0.25 it is drawn three quarters of a step behind.
Vec3 StepSmoother::Offset() const { return lastStep == kZero ? kZero : lastStep * (Clock::PhysicsBlend() - 1); }

void Renderer::SetAlpha(float alpha) {
    material.color.a = alpha;
    // Set both ways, so going back to an alpha of 1 makes the material opaque again.
    material.transparent = alpha < 1;
}

Bounds Renderer::WorldBounds() const { return Bounds::Around(Position(), kZero); }

bool Renderer::IsVisible() const {
    const Ref<Camera> camera = Camera::Main();
    return IsLive() && camera && camera->Sees(WorldBounds());
}

void Renderer::Describe(Type<Renderer>& type) {
    using T = Renderer;
    type.Fields<&T::material>()
        .Property<&T::GetColor, &T::SetColor>("color")
        .Property<&T::GetOutlineColor, &T::SetOutlineColor>("outlineColor")
        .Property<&T::GetAlpha, &T::SetAlpha>("alpha")
        .Property<&T::IsVisible>("isVisible")
        .Operations<&T::SetColor, &T::SetMaterial>();
}

void Renderer::OnEnable() { PerEngine<RenderWorld>().Add(*this); }

void Renderer::OnDisable() {
    // Forgets the last move, or an object enabled again elsewhere could be drawn off its place.
    smoother = {};
    PerEngine<RenderWorld>().Remove(*this);
}

}  // namespace Tavrisk
