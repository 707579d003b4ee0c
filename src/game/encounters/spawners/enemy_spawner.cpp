/*
 * Runs a timer on the master and releases an enemy each time it passes `spawnTime`. `Spawn` picks
 * a place and one of three ways: a message that has the peers make local copies, a capsule, or a
 * networked object made directly. `Introduce` then records the enemy's `Health`, which `IsTiming`
 * reads to hold the timer while `waitForDeath` is set. Only directly made networked enemies report
 * their death through `onDeath`.
 */
#include "game/encounters/spawners/enemy_spawner.h"

#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/net/net_view.h"
#include "engine/net/network.h"
#include "game/core/health.h"
#include "game/encounters/spawners/capsule_spawner.h"
#include "game/encounters/waves/camera_targets.h"
#include "game/levels/interaction/indicator.h"

namespace Tavrisk {
namespace {

const Register<EnemySpawner> types;

constexpr int kNoView = -1;

// Looks in the template's definition, so the way of spawning is known before anything is made.
bool IsNetworked(const TemplateId& source) {
    return Engine::Current().GetContent().Definition("templates", source.Name()).Find("NetView") != nullptr;
}

}  // namespace

void EnemySpawner::Describe(Type<EnemySpawner>& type) {
    using T = EnemySpawner;
    type.Fields<&T::spawnCount, &T::enemy, &T::spawnTime, &T::spawnOnCreate, &T::spawnPoints, &T::appearFXTemplate>()
        .Fields<&T::spawnType, &T::capsuleTemplate, &T::introAnimation, &T::autoSetParent, &T::attachToFirstSP>()
        .Fields<&T::waitForDeath, &T::showTimeIndicator, &T::useSpawnPointRotation, &T::addToCameraTargets>()
        .Fields<&T::onDeath, &T::spawnId>()
        .MasterRemotes<&T::RPCSpawn, &T::RPCPlayAppearFX>();
}

void EnemySpawner::OnStart() {
    if (HasView() && ViewId() == 0) View()->SetId(NetView::kReservedId);
    // Starts with a full timer, so that the first frame that counts any time spawns.
    if (spawnOnCreate) currentTime = spawnTime;
    if (showTimeIndicator) timeIndicator = Get<Indicator>();
}

void EnemySpawner::OnFrame() {
    if (!IsTiming()) return ShowTimer(false);
    currentTime += Clock::Delta();
    ShowTimer(currentTime <= spawnTime);
    if (currentTime <= spawnTime) return;
    Spawn();
    currentTime = 0;
    // `ENDLESS` is -1 and is not counted down. A count of 2 goes to 1, then 0, where `IsTiming`
    // stops the timer.
    if (spawnCount > 0) --spawnCount;
}

void EnemySpawner::OnDestroy() {
    // `enemyObj` holds the last enemy from `SpawnNetworked`; local copies and capsule passengers
    // are not removed here.
    if (enemyObj && !Engine::Current().IsUnloading()) Network::Current().Destroy(enemyObj);
}

bool EnemySpawner::IsTiming() const {
    if (!IsMasterClient() || !enemy || (spawnCount != ENDLESS && spawnCount <= 0)) return false;
    // An enemy without `Health` cannot be waited for, so it does not hold the timer.
    return !waitForDeath || !enemyHealth || !enemyHealth->IsAlive();
}

void EnemySpawner::ShowTimer(bool shown) const {
    const Ref<Object> widget = timeIndicator ? timeIndicator->indicatorObj : nullptr;
    if (!widget) return;
    widget->SetActive(shown);
    if (const Ref<Image> image = widget->GetBelow<Image>(true)) image->fillAmount = Progress(currentTime, spawnTime);
}

void EnemySpawner::Spawn() {
    const int points = static_cast<int>(spawnPoints.size());
    const Ref<Object> point = points > 0 ? spawnPoints[Random().Range(0, points)] : nullptr;
    // An empty list and an entry that no longer refers to an object both fall back to the
    // spawner's own place.
    const Pose place = point ? point->WorldPose() : Self().WorldPose();
    ++spawnId;
    // Tested before `spawnType`, so an enemy without a view is copied locally even when the type
    // asks for a capsule.
    if (!IsNetworked(enemy))
        SendToAll<&EnemySpawner::RPCSpawn>(place.position, place.rotation, spawnId);
    else if (spawnType == SpawnType::CAPSULE_CRASH)
        CapsuleSpawner::Launch(capsuleTemplate, place.position, enemy, nullptr);
    else
        SpawnNetworked(place);
}

void EnemySpawner::SpawnNetworked(const Pose& place) {
    enemyObj = Network::Current().Instantiate(enemy, place.position, RotationAt(place.rotation));
    if (!enemyObj) return;
    enemyObj->SetParent(ParentOfSpawns(autoSetParent));
    // The view id lets each peer find its own copy of the enemy and hang the effect on it.
    if (appearFXTemplate) SendToAll<&EnemySpawner::RPCPlayAppearFX>(place.position, enemyObj->Get<NetView>()->Id());
    Introduce(*enemyObj);
    if (!enemyHealth) return;
    if (addToCameraTargets) AddCameraTarget(*enemyObj);
    // `health` is captured by value because `enemyHealth` may already belong to a later spawn when
    // this enemy dies.
    enemyHealth->onDeath.Add(this, [this, health = enemyHealth] { OnEnemyDeath(health); });
}

void EnemySpawner::RPCSpawn(Vec3 spawnPosition, Quat spawnRotation, int number) {
    if (!SentByMaster()) return;
    // The number comes with the message, so the peers give their copies the same name: template
    // `Imp`, spawner `Gate` and number 3 make `Imp_Gate_3`.
    const Ref<Object> copy = Instantiate(enemy, {.position = spawnPosition,
                                                 .rotation = RotationAt(spawnRotation),
                                                 .parent = ParentOfSpawns(true),
                                                 .name = fmt::format("{}_{}_{}", enemy.Name(), Self().Name(), number)});
    if (!copy) return;
    // Called directly, not sent, because this method already runs on each receiving peer. The copy
    // has no view, so the effect stays unattached.
    RPCPlayAppearFX(spawnPosition, kNoView);
    Introduce(*copy);
}

void EnemySpawner::RPCPlayAppearFX(Vec3 position, int viewId) {
    const Ref<Object> effect = Instantiate(appearFXTemplate, position - kUp);
    const Ref<NetView> view = viewId == kNoView ? nullptr : Network::Current().FindView(viewId);
    if (effect && view) effect->SetParent(view->Self());
}

std::optional<Quat> EnemySpawner::RotationAt(Quat placeRotation) const {
    return useSpawnPointRotation ? std::optional(placeRotation) : std::nullopt;
}

Ref<Object> EnemySpawner::ParentOfSpawns(bool orSelf) const {
    // The first spawn point wins over `orSelf`, so it becomes the parent even when `autoSetParent`
    // is off.
    if (attachToFirstSP && !spawnPoints.empty()) return spawnPoints.front();
    return orSelf ? &Self() : nullptr;
}

void EnemySpawner::Introduce(Object& made) {
    // Replaced at each introduction, even by nothing, so that the timer does not go on watching
    // the previous enemy.
    enemyHealth = made.GetBelow<Health>();
    const Ref<Animator> animator = made.Get<Animator>();
    if (animator && !introAnimation.empty()) animator->Play(introAnimation);
}

void EnemySpawner::OnEnemyDeath(Ref<Health> dead) {
    // The camera lets go of the enemy before the scene's own listeners run.
    if (dead && addToCameraTargets) RemoveCameraTarget(dead->Self());
    onDeath();
}

}  // namespace Tavrisk
