#pragma once

#include "game/enemies/shared/enemy_death_state.h"
#include "game/enemies/standard/chase_states.h"

namespace Tavrisk {

/// The crawler's guard stance is a fuse, which only a hit interrupts.
class State_ECR_Explode : public CloseRangeState {
public:
    /// What is left of the fuse; it is never reset.
    float timeBeforeExplosion = 3;
    float blinkTime = 1;

    void OnEnter() override;
    void OnUpdate() override;
    void RpcPlayIdleAtkExplode(bool on) { ShowStance(on); }

    static void Describe(Type<State_ECR_Explode>& type);

private:
    void BurnFuse();

    float currentBlinkTime = 0;
};

/// The crawler's death, which may blow up whatever stands near.
class State_ECR_Death : public EnemyDeathState {
public:
    /// Seconds for which the body lies before it sinks.
    float sinkTimeout = 1;
    bool explodesOnDeath = false;
    TemplateId destroyFX;
    int damagesToEnemy = 3;
    int damagesToPlayer = 3;
    float hitDistance = 2;
    Ref<Object> toDestroyOnExplose;

    void OnUpdate() override;
    void StartSinking();
    void RpcOnDeath();
    void ExplodeCrawler();

    static void Describe(Type<State_ECR_Death>& type);

protected:
    void Die() override;
};

}  // namespace Tavrisk
