/*
 * Enabled lights and environments list themselves in their engine's render world and leave it when
 * disabled, and the quality level is likewise kept per engine.
 */
#include "engine/render/lighting.h"

#include "engine/render/render_world.h"

namespace Tavrisk {
namespace {

const Register<Light, Environment> types;

/// The quality level of one engine.
struct ChosenQuality {
    int level = 1;
};

}  // namespace

void Light::Describe(Type<Light>& type) {
    type.Fields<&Light::kind, &Light::color, &Light::intensity, &Light::range>();
}

void Light::OnEnable() { PerEngine<RenderWorld>().lights.push_back(this); }

void Light::OnDisable() { std::erase(PerEngine<RenderWorld>().lights, this); }

// Null when none is enabled. If A and then B are enabled, B counts; once B is disabled, A counts
// again.
Ref<Environment> Environment::Current() {
    const std::vector<Environment*>& environments = PerEngine<RenderWorld>().environments;
    return environments.empty() ? nullptr : environments.back();
}

void Environment::Describe(Type<Environment>& type) {
    using T = Environment;
    type.Fields<&T::palette, &T::colors, &T::sunDirection, &T::hazeStart, &T::hazeEnd, &T::sea, &T::seaLevel,
                &T::rippleSize, &T::seaGlow, &T::clouds>();
}

void Environment::OnEnable() { PerEngine<RenderWorld>().environments.push_back(this); }

void Environment::OnDisable() { std::erase(PerEngine<RenderWorld>().environments, this); }

int Graphics::QualityLevel() { return PerEngine<ChosenQuality>().level; }

// Out-of-range levels are clamped, so 7 becomes 3 and -1 becomes 0.
void Graphics::SetQualityLevel(int level) { PerEngine<ChosenQuality>().level = std::clamp(level, 0, kBestQuality); }

}  // namespace Tavrisk
