#pragma once

#include "engine/render/renderer.h"

// Decorations that run by themselves.
namespace Tavrisk {

class Light;

/// Makes a light flicker between its own intensity and a dimmer one.
class LightningFlash : public Component {
public:
    Ref<Light> light;
    /// Seconds between two changes.
    float minTime = 0.5f;
    /// The chance of the dim intensity.
    float threshold = 0.5f;
    float intensityFactor = 0.7f;

    static void Describe(Type<LightningFlash>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    float defaultIntensity = 0;
    float lastTime = 0;
};

/// Pulses the renderer beside it between two materials.
class Blinker : public Component {
public:
    Material material1;
    Material material2;
    /// Seconds from one material to the other.
    float duration = 0.5f;

    static void Describe(Type<Blinker>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Renderer> rend;
};

/// Pops its object to a larger scale and eases it back.
class Bouncer : public Component {
public:
    /// Scaled along with it; optional.
    Ref<Object> image;
    float scaleFactor = 2;
    float scaleSpeed = 5;

    void Play();

    static void Describe(Type<Bouncer>& type);

private:
    void OnFrame() override;
    void SetScale(float scale);

    float targetScale = -1;
    bool bounce = false;
};

/// Destroys its object when the particle system beside it has died down.
class ParticleSystemAutoDestroy : public Component {
private:
    void OnFrame() override;
};

}  // namespace Tavrisk
