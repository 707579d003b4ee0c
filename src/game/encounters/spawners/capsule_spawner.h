#pragma once

#include "engine/net/net_component.h"

namespace Tavrisk {

class EnemyWave;
class ParticleSystem;

/// A capsule that flies in, crash-lands, opens its door and lets one enemy jump out.
class CapsuleSpawner : public NetComponent {
public:
    /// The share of the remaining way that it covers in a second.
    float speed = 1;
    float timeBeforeStopFlame = 1;
    float shakeIntensity = 0.05f;
    /// The flying body.
    Ref<Object> capsule;
    Ref<Object> capsuleDoor;
    TemplateId enemyTemplate;
    TemplateId flameFXTemplate;
    TemplateId explosionFXTemplate;
    Ref<Object> reactorTransform;
    /// Where the enemy hangs inside.
    Ref<Object> hookTransform;
    /// Where it lands; the spawner's own place when unset.
    Ref<Object> targetTransform;
    /// The debris, hidden until the crash.
    Ref<Object> bricks;
    /// Where the enemy jumps to.
    Ref<Object> spawnTransform;
    Ref<EnemyWave> wave;

    bool crashed = false;
    bool readyToSpawn = false;

    /// Sends a networked capsule down to `position`; an unset `capsuleTemplate` sends none.
    static void Launch(const TemplateId& capsuleTemplate, Vec3 position, const TemplateId& passenger,
                       Ref<EnemyWave> wave);

    static void Describe(Type<CapsuleSpawner>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    void Board();
    void Fly();
    void Crash();
    void Open();
    void Release();

    Ref<ParticleSystem> flameFXParticleSystem;
    Ref<Object> enemy;
    float crashTime = -1;
};

}  // namespace Tavrisk
