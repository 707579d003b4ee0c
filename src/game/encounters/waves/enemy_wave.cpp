/*
 * The wave expands its entries into one shuffled list at the start, then spawns whatever is due in
 * each frame. An entry either launches a capsule or makes its enemy at once and links it to the
 * wave through its `Health`, which reports back when it starts and when it is destroyed. Those
 * reports keep the counts, and the count of living enemies holds back further spawns. A boss adds
 * a second control: entries can wait for its life to fall, and the battle can stop at a set
 * fraction.
 */
#include "game/encounters/waves/enemy_wave.h"

#include "engine/animation/animator.h"
#include "engine/net/network.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/core/state.h"
#include "game/core/utils.h"
#include "game/encounters/spawners/capsule_spawner.h"
#include "game/encounters/waves/boss_hud.h"
#include "game/encounters/waves/camera_targets.h"
#include "game/enemies/standard/arrival_states.h"
#include "game/player/gun/state_mc_shoot.h"

namespace Tavrisk {
namespace {

const Register<EnemyWave> types;

/// Switches an enemy to its state of that class, when it has one and, unless `again`, is not in it.
void Enter(const Health& enemy, std::string_view stateClass, bool again) {
    const Ref<State> state = enemy.Self().GetNamed(stateClass).As<State>();
    // `again` also restarts a state that is already current; a state without a machine is passed
    // over.
    if (state && state->stateMachine && (again || !state->IsCurrent())) state->Set();
}

void PlayIntro(Object& enemy, const std::string& animation) {
    // An enemy with an entry state gets the intro through it, even with an empty name; others play
    // the clip directly, if one is named.
    if (const Ref<State_E_Enter> enter = enemy.Get<State_E_Enter>()) {
        enter->Begin(animation, GameManager::LocalPlayerObject());
    } else if (const Ref<Animator> animator = animation.empty() ? nullptr : enemy.Get<Animator>()) {
        animator->Play(animation);
    }
}

}  // namespace

void EnemySpawn::Describe(Type<EnemySpawn>& type) {
    using T = EnemySpawn;
    type.Fields<&T::enemyTemplate, &T::spawnPoint, &T::spawnType, &T::capsuleTemplate, &T::introAnimation>()
        .Fields<&T::introFX, &T::delay, &T::boss, &T::repeatCount, &T::repeatDelay, &T::percentBossBeforeSpawn>()
        .Fields<&T::farSpawn, &T::transforms>();
}

void SummonWave::Describe(Type<SummonWave>& type) { type.Fields<&SummonWave::enemyTemplates>(); }

void EnemyWave::Describe(Type<EnemyWave>& type) {
    using T = EnemyWave;
    type.Fields<&T::defaultEnemyTemplate, &T::defaultIntroAnimation, &T::defaultIntroFX, &T::initialDelay>()
        .Fields<&T::maxAlive, &T::addToCameraTargets, &T::autoKillIfBellow, &T::bossLifeBeforeStop>()
        .Fields<&T::onBattleStart, &T::onBattleStop, &T::onDeath, &T::onKill, &T::enemySpawns, &T::miscObjects>()
        .Fields<&T::remainingSpawns, &T::aliveCount, &T::battleStopped, &T::bossHealth>()
        .Operations<&T::Reset, &T::UpdateTargets, &T::KillAll>();
}

void EnemyWave::OnStart() {
    InitRepeaters();
    // When more entries are due than `maxAlive` has room for, list order decides who comes first,
    // so the shuffle varies it. `Reset` must follow the expansion, as it counts the finished list.
    Utils::Shuffle(enemySpawnList);
    Reset();
}

void EnemyWave::InitRepeaters() {
    for (const std::shared_ptr<EnemySpawn>& entry : enemySpawns) {
        // The list shares this entry with `enemySpawns`, while the repeats below are separate
        // copies with their own `spawned` and `enemyInstance`.
        enemySpawnList.push_back(entry);
        for (int repeat = 1; repeat <= entry->repeatCount; ++repeat) {
            const auto copy = std::make_shared<EnemySpawn>(*entry);
            // A delay of 2 with two repeats 1 s apart gives entries at 2, 3 and 4.
            copy->delay += entry->repeatDelay * static_cast<float>(repeat);
            copy->repeatCount = 0;
            enemySpawnList.push_back(copy);
        }
    }
}

void EnemyWave::Reset() {
    targetAquired = false;
    // The clock starts below zero: with an `initialDelay` of 3, an entry with a delay of 2 comes
    // due just after 5 s. `aliveCount` and `firstSpawn` are left alone, so enemies still out keep
    // their places under `maxAlive`, and `onBattleStart` is not raised again.
    currentTime = -initialDelay;
    remainingSpawns = static_cast<int>(enemySpawnList.size());
    for (const std::shared_ptr<EnemySpawn>& entry : enemySpawnList) entry->spawned = false;
}

void EnemyWave::OnFrame() {
    const Ref<Health> player = GameManager::LocalPlayerHealth();
    // The schedule's clock stands still while the local player is dead, but runs when there is no
    // player.
    if (player && !player->IsAlive()) return;
    currentTime += Clock::Delta();
    for (const std::shared_ptr<EnemySpawn>& entry : enemySpawnList) {
        // `Spawn` raises `aliveCount` at once, so the next entry in this same pass is already
        // tested against the new count.
        if (!entry->spawned && IsDue(*entry)) Spawn(entry);
    }
    if (bossLifeBeforeStop > -1 && bossHealth && !battleStopped && BossLife() <= bossLifeBeforeStop) StopBattle();
}

bool EnemyWave::IsDue(const EnemySpawn& entry) const {
    // A gated entry ignores both its delay and `maxAlive`: at 0.5, with a boss that started at
    // 200, it is due once the boss has 100 or less. With no boss present it goes by the clock like
    // the others.
    if (bossHealth && entry.percentBossBeforeSpawn != EnemySpawn::NO_BOSS_GATE)
        return BossLife() <= entry.percentBossBeforeSpawn;
    return currentTime > entry.delay && aliveCount < maxAlive;
}

float EnemyWave::BossLife() const {
    // Callers check `bossHealth` first.
    return static_cast<float>(bossHealth->currentHealth) / static_cast<float>(bossHealth->startingHealth);
}

void EnemyWave::StopBattle() {
    battleStopped = true;
    onBattleStop();
    if (const Ref<BossHUD> bar = BossHUD::First()) bar->Reset();
    for (const Ref<Health>& enemy : SpawnedHealths()) {
        if (enemy->IsAlive()) Enter(*enemy, "State_E_Locked", false);
    }
}

void EnemyWave::Spawn(const std::shared_ptr<EnemySpawn>& entry) {
    if (std::exchange(firstSpawn, false)) onBattleStart();
    const TemplateId& kind = entry->enemyTemplate ? entry->enemyTemplate : defaultEnemyTemplate;
    // Must come before either way of spawning, since both use `spawnPoint` without a check.
    ChooseSpawnPoint(*entry);
    entry->spawned = true;
    // Counted at launch, so an enemy still in its capsule already takes a place under `maxAlive`.
    ++aliveCount;
    if (entry->spawnType == SpawnType::CAPSULE_CRASH)
        CapsuleSpawner::Launch(entry->capsuleTemplate, entry->spawnPoint->Position(), kind, this);
    else
        Appear(entry, kind);
}

/// The choice stays in the entry for later passes.
void EnemyWave::ChooseSpawnPoint(EnemySpawn& entry) {
    if (!entry.spawnPoint) {
        entry.spawnPoint = Self();
        return;
    }
    const Ref<Object> player = GameManager::LocalPlayerObject();
    const Ref<Object> other = entry.transforms.empty() ? nullptr : entry.transforms.front();
    if (!entry.farSpawn || !player || !other) return;
    // With the player 4 m from `spawnPoint` and 9 m from the other, the other wins, as it does on
    // a tie. Once it is stored, later passes compare that point with itself and keep it.
    if (Distance(player->Position(), entry.spawnPoint->Position()) <= Distance(player->Position(), other->Position()))
        entry.spawnPoint = other;
}

void EnemyWave::Appear(const std::shared_ptr<EnemySpawn>& entry, const TemplateId& kind) {
    Object& point = *entry->spawnPoint;
    const Ref<Object> enemy = Network::Current().Instantiate(kind, point.Position(), point.Rotation());
    entry->enemyInstance = enemy;
    if (!enemy) return;
    const Ref<Health> health = enemy->Get<Health>();
    if (health) {
        // `Health` reports to the wave through this link, so it is set right after the enemy is
        // made.
        health->wave = this;
        health->spawner = entry;
        AimAtFirst(*health);
    }
    enemy->SetParent(point);
    PlayIntro(*enemy, entry->introAnimation.empty() ? defaultIntroAnimation : entry->introAnimation);
    if (entry->boss) {
        if (const Ref<BossHUD> bar = BossHUD::First()) bar->SetBoss(entry->boss, *enemy);
        // The life gates follow the boss that appeared last.
        bossHealth = health;
    }
    Instantiate(entry->introFX ? entry->introFX : defaultIntroFX, point.Position() + kUp);
}

void EnemyWave::AimAtFirst(Health& health) {
    // Aims the player's gun at one enemy per run of the schedule. If there is no gun state yet,
    // `targetAquired` stays false and the next enemy tries again.
    const Ref<State_MC_Shoot> shoot = targetAquired ? nullptr : GameManager::LocalPlayer<State_MC_Shoot>();
    if (!shoot) return;
    shoot->targetedHealth = health;
    targetAquired = true;
}

void EnemyWave::OnSpawn(Health& health) {
    if (addToCameraTargets) AddCameraTarget(health.Self());
}

void EnemyWave::OnUnSpawn(Health& health) {
    // Keeps the count from going below zero; the events are skipped as well.
    if (aliveCount == 0) return;
    --aliveCount;
    --remainingSpawns;
    onDeath();
    if (!health.IsAlive()) onKill();
    if (addToCameraTargets) RemoveCameraTarget(health.Self());
}

void EnemyWave::AddSummoned(Health& health) {
    health.wave = this;
    // Both counts go up because `OnUnSpawn` lowers both. A summoned enemy has no entry in the
    // list, so `SpawnedHealths` does not return it.
    ++aliveCount;
    ++remainingSpawns;
}

std::vector<Ref<Health>> EnemyWave::SpawnedHealths() const {
    std::vector<Ref<Health>> healths;
    for (const std::shared_ptr<EnemySpawn>& entry : enemySpawnList) {
        // Passes over enemies that came by capsule, as their entries hold no instance.
        if (!entry->spawned || !entry->enemyInstance) continue;
        if (const Ref<Health> health = entry->enemyInstance->Get<Health>()) healths.push_back(health);
    }
    return healths;
}

void EnemyWave::UpdateTargets() {
    for (const Ref<Health>& enemy : SpawnedHealths()) {
        if (enemy->IsAlive()) AddCameraTarget(enemy->Self());
    }
}

void EnemyWave::KillAll() {
    for (const Ref<Health>& enemy : SpawnedHealths()) {
        enemy->Kill();
        // Forced, so the death state is set afresh even if the enemy is already in it.
        Enter(*enemy, "State_ERC_Death", true);
    }
}

}  // namespace Tavrisk
