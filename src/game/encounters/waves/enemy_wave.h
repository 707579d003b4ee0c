#pragma once

#include "engine/ui/graphics.h"

namespace Tavrisk {

class Health;

/// How an enemy arrives.
enum class SpawnType { APPEAR, CAPSULE_CRASH };

/// One entry of a wave's schedule.
struct EnemySpawn {
    static constexpr float NO_BOSS_GATE = -1;

    /// What is left unset here is the wave's default, or the wave's own place.
    TemplateId enemyTemplate;
    Ref<Object> spawnPoint;
    SpawnType spawnType = SpawnType::APPEAR;
    TemplateId capsuleTemplate;
    std::string introAnimation = "intro_summon";
    TemplateId introFX;
    /// The earliest time on the wave's clock.
    float delay = 2;
    /// A portrait: the enemy is a boss, and gets a bar.
    Sprite boss;
    /// Extra copies of the entry, `repeatDelay` apart.
    int repeatCount = 0;
    float repeatDelay = 1;
    /// While a boss is on the field, the entry waits for its life to fall to this fraction.
    float percentBossBeforeSpawn = NO_BOSS_GATE;
    /// Spawns at whichever of `spawnPoint` and `transforms[0]` is farther from the player.
    bool farSpawn = false;
    /// The enemy's own points: a caster's teleports, a flyer's path.
    std::vector<Ref<Object>> transforms;

    bool spawned = false;
    /// Absent for an enemy that came by capsule.
    Ref<Object> enemyInstance;

    static void Describe(Type<EnemySpawn>& type);
};

/// The enemies that a boss summons at one tier of its life.
struct SummonWave {
    std::vector<TemplateId> enemyTemplates;

    static void Describe(Type<SummonWave>& type);
};

/// Releases a scheduled group of enemies while it is enabled, and counts how many are left.
class EnemyWave : public Component {
public:
    using SPAWN_TYPE = SpawnType;

    TemplateId defaultEnemyTemplate;
    std::string defaultIntroAnimation;
    TemplateId defaultIntroFX;
    float initialDelay = 0;
    int maxAlive = 10;
    bool addToCameraTargets = true;
    /// An enemy that falls more than 1 m below the local player dies.
    bool autoKillIfBellow = true;
    /// The fraction of the boss's life at which the battle stops and the enemies freeze; -1 for never.
    float bossLifeBeforeStop = -1;
    SceneEvent onBattleStart;
    SceneEvent onBattleStop;
    /// Raised for each enemy that is gone.
    SceneEvent onDeath;
    /// Follows `onDeath` unless the enemy left alive, as an escaping flyer does.
    SceneEvent onKill;
    std::vector<std::shared_ptr<EnemySpawn>> enemySpawns;
    /// For the wave's bosses: a reference rotation first, then summon points.
    std::vector<Ref<Object>> miscObjects;

    /// Entries whose enemy has not gone yet; -1 until the schedule is built.
    int remainingSpawns = -1;
    int aliveCount = 0;
    float currentTime = 0;
    bool firstSpawn = true;
    bool battleStopped = false;
    bool targetAquired = false;
    /// `enemySpawns` with their repeats, shuffled.
    std::vector<std::shared_ptr<EnemySpawn>> enemySpawnList;
    Ref<Health> bossHealth;

    /// Starts the schedule over.
    void Reset();
    /// `Health` calls these two when a wave's enemy starts, and when it is destroyed.
    void OnSpawn(Health& health);
    void OnUnSpawn(Health& health);
    /// Counts in an enemy that a boss has just made, before its `Health` starts.
    void AddSummoned(Health& health);
    /// Has the camera frame the living enemies again.
    void UpdateTargets();
    void KillAll();

    static void Describe(Type<EnemyWave>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    void InitRepeaters();
    bool IsDue(const EnemySpawn& entry) const;
    float BossLife() const;
    void StopBattle();
    void Spawn(const std::shared_ptr<EnemySpawn>& entry);
    void ChooseSpawnPoint(EnemySpawn& entry);
    void Appear(const std::shared_ptr<EnemySpawn>& entry, const TemplateId& kind);
    void AimAtFirst(Health& health);
    std::vector<Ref<Health>> SpawnedHealths() const;
};

}  // namespace Tavrisk
