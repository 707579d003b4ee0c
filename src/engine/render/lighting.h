#pragma once

#include "engine/render/palette.h"

namespace Tavrisk {

enum class LightKind { Point, Directional };

/// A lamp that brightens what is near it, or a directional light that takes the place of the environment's sun.
class Light : public Component {
public:
    LightKind kind = LightKind::Point;
    Color color = kWhite;
    float intensity = 1;
    /// Metres that a point light reaches.
    float range = 6;

    static void Describe(Type<Light>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A scene's palette, sun, sky, haze and the sea that lies under its floors. The one enabled last counts.
///
/// The colours are the palette's "sun", "shade", "sky", "haze", "cloud", "water" and "foam".
class Environment : public Component {
public:
    Asset<Palette> palette;
    /// Overrides colours of the palette for the sky, the light and the sea.
    PaintNames colors;
    /// The way the sunlight travels.
    Vec3 sunDirection{0.45F, -0.8F, 0.42F};
    /// Metres from the camera at which haze begins, and at which it hides everything.
    float hazeStart = 45;
    float hazeEnd = 150;
    bool sea = true;
    float seaLevel = -4;
    /// Metres between ripples.
    float rippleSize = 5;
    /// 0 to 1: how far the sea shines by itself, as lava does.
    float seaGlow = 0;
    /// 0 to 1: how much of the sky they cover.
    float clouds = 0.45F;

    static Ref<Environment> Current();
    static void Describe(Type<Environment>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The graphics settings of the current engine.
struct Graphics {
    static constexpr int kBestQuality = 3;

    /// 0 draws fewer pixels and plain round shadows; 1 adds real shadows and lamps; 2 and 3 refine edges and shapes.
    static int QualityLevel();
    /// Clamps to 0..3.
    static void SetQualityLevel(int level);
};

}  // namespace Tavrisk
