#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class Animator;
class Health;
class ParticleSystem;

/// The end of a part of a level, and the snapshot that carries the player into the next part.
class Checkpoint : public Component {
public:
    std::string targetScene;
    Ref<ParticleSystem> particleSys;
    Ref<Animator> animator;
    /// When false, only `ForceCheckpoint` uses it.
    bool autoTrigger = true;
    SceneEvent onZoneEnter;
    bool triggered = false;

    /// Uses the checkpoint for the local player, without the walk and the ride.
    void ForceCheckpoint();
    static void SaveLocalPlayerState();
    static void SaveState() { SaveLocalPlayerState(); }

    /// Copies the player's points, unstarted perks and the run's tallies into the snapshot.
    static void SaveHealthState(const Health& health);
    /// Restores the snapshot, or starts the run afresh when there is none.
    static void LoadHealthState(Health& health);
    /// Empties the snapshot.
    static void Reset();

    static void Describe(Type<Checkpoint>& type);

private:
    void OnBuild(Reader& reader) override;
    void OnTriggerEnter(Collider& other) override;
    void Use();
    void OnLocationReached();

    Ref<Health> playerHealth;
    bool elevating = false;
};

/// The end of a level's last part: walking into it opens the result screen.
class LevelEndZone : public Component {
public:
    /// Raised in place of opening the result screen when `autoTrigger` is off.
    SceneEvent onZoneEnter;
    bool autoTrigger = true;
    bool triggered = false;

    static void Describe(Type<LevelEndZone>& type);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Object> levelClearedScreen;
};

}  // namespace Tavrisk
