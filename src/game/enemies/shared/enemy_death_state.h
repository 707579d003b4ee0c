#pragma once

#include "game/enemies/shared/enemy_state.h"  // IWYU pragma: export

namespace Tavrisk {

/// What the deaths of all enemies share: the standard id, being entered once at health 0, and the sinking body.
class EnemyDeathState : public EnemyState {
public:
    /// Units a second.
    float sinkSpeed = 2.5f;
    SoundId deathClip;
    bool isSinking = false;

    bool IsValid() override { return health && !health->IsAlive(); }
    /// Runs `Die` the first time, and nothing after.
    void OnEnter() final;

    static void Describe(Type<EnemyDeathState>& type);

protected:
    void OnInit() override;
    /// On the owner.
    virtual void Die() = 0;
    /// The body no longer blocks.
    void MakePassable();
    /// One frame's way down.
    void Sink();

private:
    bool entered = false;
};

}  // namespace Tavrisk
