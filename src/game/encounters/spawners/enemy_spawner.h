#pragma once

#include "engine/net/net_component.h"
#include "game/encounters/waves/enemy_wave.h"

namespace Tavrisk {

class Health;
class Indicator;

/// Releases one enemy every `spawnTime` seconds, as decided by the master.
class EnemySpawner : public NetComponent {
public:
    using SPAWN_TYPE = SpawnType;
    static constexpr int ENDLESS = -1;

    /// The spawns that are left.
    int spawnCount = ENDLESS;
    /// One without a `NetView` is copied on every peer.
    TemplateId enemy;
    float spawnTime = 3;
    bool spawnOnCreate = false;
    /// One is drawn at random; without any, enemies appear at the spawner.
    std::vector<Ref<Object>> spawnPoints;
    TemplateId appearFXTemplate;
    SpawnType spawnType = SpawnType::APPEAR;
    TemplateId capsuleTemplate;
    std::string introAnimation;
    bool autoSetParent = true;
    bool attachToFirstSP = false;
    /// The timer stands still while the last enemy lives.
    bool waitForDeath = false;
    /// Fills the widget of the `Indicator` beside it.
    bool showTimeIndicator = false;
    bool useSpawnPointRotation = false;
    bool addToCameraTargets = false;
    /// A networked spawn died.
    SceneEvent onDeath;

    float currentTime = 0;
    int spawnId = 0;
    /// Of the last spawn.
    Ref<Health> enemyHealth;
    Ref<Object> enemyObj;

    void OnEnemyDeath(Ref<Health> dead);
    void RPCSpawn(Vec3 spawnPosition, Quat spawnRotation, int number);
    void RPCPlayAppearFX(Vec3 position, int viewId);

    static void Describe(Type<EnemySpawner>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    bool IsTiming() const;
    void ShowTimer(bool shown) const;
    void Spawn();
    void SpawnNetworked(const Pose& place);
    std::optional<Quat> RotationAt(Quat placeRotation) const;
    Ref<Object> ParentOfSpawns(bool orSelf) const;
    void Introduce(Object& made);

    Ref<Indicator> timeIndicator;
};

}  // namespace Tavrisk
