#pragma once

#include <deque>

#include "engine/render/renderer.h"

namespace Tavrisk {

struct Emitter;

/// Sparks, smoke and the like, in any number of layers (`emitters`, see docs/content.md), tinted by the material.
///
/// Only the moments and places of emission are recorded; where each particle is follows from its age when it is
/// drawn. So it costs next to nothing without a screen, and never uses the game's random source.
class ParticleSystem : public Renderer {
public:
    std::shared_ptr<const std::vector<Emitter>> emitters;
    /// Seconds of emission; a looping system then starts over.
    float duration = 0.1F;
    bool loop = false;
    /// Plays whenever it is enabled.
    bool autoPlay = true;
    /// Starts as if it had been playing for a while.
    bool prewarm = false;
    /// Runs through pauses and slow motion.
    bool unscaledTime = false;
    /// Destroys its object once it has played and is no longer alive.
    bool destroyWhenDone = false;

    // These four take in the particle systems below the object too.
    /// Starts emitting, unless it is emitting already.
    void Play();
    /// Stops emitting; the particles live out their time.
    void Stop();
    /// Removes all particles.
    void Clear();
    /// Still emitting, or some particle is left.
    bool IsAlive() const;

    /// Emitting.
    bool IsPlaying() const { return playing; }
    int ParticleCount() const;

    Bounds WorldBounds() const override;
    void AddSprites(SpriteBatch& batch) const override;

    static void Describe(Type<ParticleSystem>& type);

private:
    /// Particles that left one emitter at one moment.
    struct Emission {
        float time = 0;
        std::uint32_t seed = 0;
        int emitter = 0;
        int count = 0;
        Pose pose;
        float scale = 1;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Begin();
    void Advance(float seconds);
    void EmitBetween(int emitter, float from, float to);
    void Emit(int emitter, int count, float time);
    bool IsOwnAlive() const { return playing || clock < lastDeath; }
    float UniformScale() const;

    std::deque<Emission> emissions;
    float clock = 0;
    float startedAt = 0;
    float lastDeath = 0;
    std::uint32_t emitted = 0;
    bool playing = false;
    bool hasPlayed = false;
};

}  // namespace Tavrisk
