/*
 * Four independent decorations, each driven by its own OnFrame. The flash and the blinker run from
 * the start, the bouncer waits for Play, and the last one waits for its particles to end.
 */
#include "game/levels/scenery/ambient_effects.h"

#include "engine/render/lighting.h"
#include "engine/render/particles.h"

namespace Tavrisk {
namespace {

const Register<LightningFlash, Blinker, Bouncer, ParticleSystemAutoDestroy> types;

/// Easing never quite arrives, so this near counts as at rest.
constexpr float kRestingScaleTolerance = 1e-4f;

}  // namespace

void LightningFlash::Describe(Type<LightningFlash>& type) {
    using T = LightningFlash;
    type.Fields<&T::light, &T::minTime, &T::threshold, &T::intensityFactor>();
}

void LightningFlash::OnStart() {
    // Dimming is computed from this saved value, so repeated flashes do not compound: 2 with a
    // factor of 0.7 gives 1.4 each time.
    if (light) defaultIntensity = light->intensity;
}

void LightningFlash::OnFrame() {
    if (!light || Clock::Time() - lastTime <= minTime) return;
    light->intensity = Random().Unit() > threshold ? defaultIntensity : defaultIntensity * intensityFactor;
    lastTime = Clock::Time();
}

void Blinker::Describe(Type<Blinker>& type) {
    using T = Blinker;
    type.Fields<&T::material1, &T::material2, &T::duration>();
}

void Blinker::OnStart() {
    rend = Get<Renderer>();
    if (rend) rend->material = material1;
}

void Blinker::OnFrame() {
    // The check also prevents a division by zero; with no duration material1 stays.
    if (rend && duration > 0) rend->material = Lerp(material1, material2, Bounce(Clock::Time(), duration) / duration);
}

void Bouncer::Describe(Type<Bouncer>& type) {
    using T = Bouncer;
    type.Fields<&T::image, &T::scaleFactor, &T::scaleSpeed>().Operations<&T::Play>();
}

void Bouncer::Play() {
    // A Play during a bounce keeps the old target. Otherwise an object resting at 1 and caught at
    // 1.6 would settle at 1.6.
    if (!bounce) targetScale = Self().LocalScale().x;
    SetScale(targetScale * scaleFactor);
    bounce = true;
}

void Bouncer::OnFrame() {
    if (!bounce) return;
    // Covers a share of the remaining way: speed 5 and a 0.02 s frame take 2 to 1.9, then 1.81,
    // for a target of 1.
    const float scale = Lerp(Self().LocalScale().x, targetScale, scaleSpeed * Clock::Delta());
    bounce = std::abs(scale - targetScale) > kRestingScaleTolerance;
    // Ends exactly on the target, because the next Play reads the scale as its resting size.
    SetScale(bounce ? scale : targetScale);
}

void Bouncer::SetScale(float scale) {
    Self().SetLocalScale(Vec3(scale));
    if (image) image->SetLocalScale(Vec3(scale));
}

void ParticleSystemAutoDestroy::OnFrame() {
    const Ref<ParticleSystem> particles = Get<ParticleSystem>();
    if (particles && !particles->IsAlive()) Self().Destroy();
}

}  // namespace Tavrisk
