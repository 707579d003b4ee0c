#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class Animator;
class Health;
class StateMachine;

/// A spawn point that lowers the player into the level.
class CheckpointStart : public Component {
public:
    /// Without one the player is not held, and lands at once.
    Ref<Animator> animator;
    /// Its wiring hands back the player's agent and takes the player off the lift.
    SceneEvent onLand;
    Ref<Health> playerHealth;
    bool landed = true;

    void Spawn(Ref<Health> health);

    static void Describe(Type<CheckpointStart>& type);

private:
    void OnFrame() override;

    Ref<StateMachine> stateMachine;
    float startTime = 0;
    bool onLandedTriggered = false;
};

}  // namespace Tavrisk
