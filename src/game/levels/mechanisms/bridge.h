#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class Animator;
class ParticleSystem;

/// A bridge whose blocks rise, or fall for good, one after another.
class Bridge : public Component {
public:
    /// In rising order; each has the states "Rise" and "Fall".
    std::vector<Ref<Animator>> blocks;
    /// Seconds before the first block, and between two.
    float initialDelay = 0;
    float delay = 0.5f;
    float shakeStrength = 0.006f;
    bool spawnAtStart = false;
    bool shuffle = true;
    /// Closes the way while the bridge is not whole.
    Ref<Object> blocker;
    Ref<ParticleSystem> particleSystem;
    bool playParticles = true;

    bool started = false;
    /// The last block has begun to rise, or to fall.
    bool ended = false;

    void Spawn();
    void Unspawn();
    void StopRise() { riseEnded = true; }

    static void Describe(Type<Bridge>& type);

private:
    /// How far the rise, or the fall, has got.
    struct Phase {
        float time = 0;
        int count = 0;
    };

    void OnStart() override;
    void OnFrame() override;

    void Begin();
    /// True on the frame in which the phase comes to its end.
    bool Advance(Phase& phase, std::string_view clip);

    Phase rise;
    Phase fall;
    bool unspawn = false;
    bool riseEnded = false;
};

}  // namespace Tavrisk
