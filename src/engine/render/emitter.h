#pragma once

#include "engine/render/stamps.h"
#include "engine/scene/scene.h"

namespace Tavrisk {

class SpriteBatch;

/// A number, or two between which each particle draws its own.
struct Spread {
    float low = 0;
    float high = 0;

    void ReadFrom(const Value& value, Reader& reader);
};

/// Which way a particle's picture is turned.
enum class Facing { Camera, Upright, Motion, Ground, Object };

/// One layer of a particle system; docs/content.md explains each field.
struct Emitter {
    Stamp sprite = Stamp::Dot;
    Facing facing = Facing::Camera;
    int burst = 0;
    float rate = 0;
    float delay = 0;
    Spread life{0.5F, 0.5F};

    Vec3 at = kZero;
    Vec3 area = kZero;
    float radius = 0;
    bool ring = false;
    bool even = false;
    Vec3 direction = kUp;
    float spread = 180;
    Spread speed;
    Vec3 drift = kZero;
    float gravity = 0;
    float drag = 0;
    float orbit = 0;
    float wobble = 0;
    bool local = false;

    Spread size{0.3F, 0.3F};
    float stretch = 1;
    Spread angle;
    float spin = 0;
    float flutter = 0;
    std::vector<float> sizes;
    std::vector<float> alphas;
    std::vector<Color> colors;
    std::vector<Color> tints;
    float additive = 0;

    /// How far from the emitter a particle can be seen.
    float Reach() const;
    static void Describe(Type<Emitter>& type);
    void OnRead(Reader& reader) const;
};

/// One particle at the moment of drawing.
struct Particle {
    std::uint32_t seed = 0;
    float age = 0;
    /// Its place in its burst, 0 up to 1.
    float order = 0;
    Pose source;
    float scale = 1;
    Color tint = kWhite;
};

float LifeOf(const Emitter& emitter, std::uint32_t seed);
/// Adds nothing for a particle that has died.
void AddParticle(SpriteBatch& batch, const Emitter& emitter, const Particle& particle);

}  // namespace Tavrisk
