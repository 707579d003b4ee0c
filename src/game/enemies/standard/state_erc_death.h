#pragma once

#include "game/enemies/shared/enemy_death_state.h"

namespace Tavrisk {

/// The standard death: the owner drops the pickups, and every peer plays the fall and destroys its own copy.
class State_ERC_Death : public EnemyDeathState {
public:
    TemplateId deathFX;
    float deathFXdeltaY = 1;

    void OnUpdate() override;
    /// The death clip's event.
    void StartSinking();
    void RpcOnDeath();

    static void Describe(Type<State_ERC_Death>& type);

protected:
    void Die() override;
};

}  // namespace Tavrisk
