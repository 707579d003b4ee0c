#pragma once

#include "engine/net/net_component.h"
#include "game/levels/pickups/collectible_type.h"  // IWYU pragma: export

namespace Tavrisk {

class Health;
class ParticleSystem;

/// A pickup: it pops out, flies to a player who comes near, and pays once. It lasts as long as its particles do.
class Collectible : public NetComponent {
public:
    int lifePoints = 0;
    int superPoints = 0;
    int moneyPoints = 0;
    int dashPoints = 0;
    bool popOnCreate = true;
    float maxPopDispersion = 5;
    float popDispersionHeight = 3;
    bool attract = true;
    float minTimeBeforeAttraction = 3;
    float minDistanceToAttract = 4;
    float attractionSpeed = 10;
    float minDistanceToTarget = 0.06f;
    /// The seconds it has left out of every player's reach.
    float timeBeforeDeath = 5;
    CollectibleType type = CollectibleType::LIFE;
    bool destroyOnCatch = false;
    TemplateId FXOnCatchTemplate;
    /// The height above the player that it flies to.
    float deltaTargetPostionY = 0.5f;

    float currentLifeTime = 0;
    bool attractionStarted = false;
    /// The player it went to.
    Ref<Health> playerHealth;

    /// Neither paid nor fading away.
    bool IsAvailable() const { return !caught && timeBeforeDeath > 0; }
    virtual void ApplyBonuses();
    void DestroyCollectible();

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    static void Describe(Type<Collectible>& description);

private:
    void OnStart() override;
    void OnFrame() override;

    void Approach(Health& player);
    void Wane();
    void StopParticles();
    void PlayFadeOut();
    void Pay();

    Ref<ParticleSystem> particleSys;
    bool caught = false;
};

}  // namespace Tavrisk
