/*
 * Flies an enemy along the waypoints of its spawner while routines fire its guns. OnUpdate steers
 * and, on the first arrival, sets `allowFire`; the routines ask Quarry for a permitted target
 * before each shot and store when the next is due, from which ShowWindUp lights the glow. The
 * turret flyer reuses these helpers, but keeps circling its path and runs a second routine for its
 * turret. Its death state leaves the wave, starts the special event and retreats once that is
 * over.
 */
#include "game/enemies/flyer/flyer_states.h"

#include "engine/navigation/nav_agent.h"
#include "engine/net/net_view.h"
#include "engine/render/renderer.h"
#include "game/core/game_manager.h"
#include "game/core/utils.h"
#include "game/encounters/waves/enemy_wave.h"
#include "game/levels/level_manager.h"
#include "game/player_gear/weapons/gun.h"

namespace Tavrisk {
namespace {

const Register<State_ERC_JetPack_Idle, State_ERC_JetPack_Idle_Quarvel, State_ERC_JetPack_Death_Quarvel> types;

constexpr float kArrivalDistance = 0.5f;
constexpr float kHoverFade = 0.2f;
constexpr float kFireFade = 0.3f;
constexpr float kRetryInterval = 0.1f;
constexpr float kWindUpTime = 0.6f;
constexpr float kRetreatTime = 5;

// Null stands for no spawner or an index past the end, and callers take it as having no waypoint.
// The index must be 0 or more.
Ref<Object> Waypoint(const Health& flyer, int index) {
    if (!flyer.spawner || index >= std::ssize(flyer.spawner->transforms)) return nullptr;
    return flyer.spawner->transforms[index];
}

}  // namespace

void State_ERC_JetPack_Idle::Describe(Type<State_ERC_JetPack_Idle>& type) {
    using T = State_ERC_JetPack_Idle;
    type.Base<State>()
        .Fields<&T::lookAtPlayer, &T::gun, &T::gun2, &T::gunGlow, &T::destroyOnLastPointReached, &T::fireRateSeconds>()
        .Fields<&T::maxFireCount, &T::pauseOnFirstTransform, &T::allowFire, &T::curGotoIndex>()
        .OwnerRemotes<&T::RpcPlayShoot>()
        .MemberRemotes<&Shooter::RPCDestroyBullet>();
}

void State_ERC_JetPack_Idle::OnInit() {
    HeadForWaypoint(0);
    AllowEach({EnemyStateId::HIT, EnemyStateId::DEATH});
    // Started here and not in OnEnter, or each return to this state would add another firing
    // routine.
    if (gun) StartRoutine<&State_ERC_JetPack_Idle::Fire>();
}

int State_ERC_JetPack_Idle::WaypointCount() const {
    return health->spawner ? static_cast<int>(health->spawner->transforms.size()) : 0;
}

void State_ERC_JetPack_Idle::HeadForWaypoint(int index) {
    // The index is kept even if there is no such waypoint; the target is then null and ChaseIfLost
    // takes over.
    curGotoIndex = index;
    targetTransform = Waypoint(*health, index);
    if (targetTransform && nav) nav->SetDestination(targetTransform->Position());
}

void State_ERC_JetPack_Idle::OnEnter() {
    EnableAgent(true);
    // Set again after the agent is back on, so a flyer that was interrupted resumes the waypoint
    // it was heading for.
    HeadForWaypoint(curGotoIndex);
    CrossFade("jetpack_idle", kHoverFade);
}

void State_ERC_JetPack_Idle::OnExit() {
    EnableAgent(false);
    Utils::SetActive(gunGlow, false);
}

// At a speed of 3 the glow can start 0.5 + 3 * 0.6 = 2.3 units before the first waypoint. A due
// time of infinity never gets within the wind-up, so a flyer out of shots shows none.
void State_ERC_JetPack_Idle::ShowWindUp(Ref<Object> glow, float due) const {
    // The first shot leaves on arrival, so its wind-up is the last stretch of the approach.
    const bool inPlace = allowFire || !nav || nav->RemainingDistance() < kArrivalDistance + nav->speed * kWindUpTime;
    const bool isDue = due - Clock::TimeInScene() < kWindUpTime;
    Utils::SetActive(glow, inPlace && isDue && !GameManager::Statics().playingSpecialEvent);
}

void State_ERC_JetPack_Idle::ChaseIfLost() {
    const Ref<Object> player = GameManager::LocalPlayerObject();
    if (!targetTransform && player && nav) nav->SetDestination(player->Position());
}

// Without an agent it counts as having arrived.
bool State_ERC_JetPack_Idle::IsTravelling() const { return nav && nav->RemainingDistance() > kArrivalDistance; }

void State_ERC_JetPack_Idle::OnUpdate() {
    ChaseIfLost();
    ShowWindUp(gunGlow, nextShot);
    if (const Ref<Object> player = GameManager::LocalPlayerObject(); player && lookAtPlayer)
        Self().LookAt(player->Position());
    if (IsTravelling()) return;
    allowFire = true;
    // Without waypoints this is -1: index 0 does not equal it, so the flyer is not destroyed, and
    // the test below returns before a next waypoint is sought.
    const int last = WaypointCount() - 1;
    if (curGotoIndex == last && destroyOnLastPointReached) {
        Self().Destroy();
        // An enemy that got away was not killed.
        LevelManager::Statics().killedAllEnemies = false;
    }
    if (curGotoIndex >= last) return;
    // Firing is already allowed here, so it can shoot during the pause.
    if (curGotoIndex == 0 && pauseOnFirstTransform > 0)
        pauseOnFirstTransform -= Clock::Delta();
    else
        HeadForWaypoint(curGotoIndex + 1);
}

// Holds fire on machines that do not own the flyer, so each shot is sent once, and also while its
// renderer is out of view.
Ref<Object> State_ERC_JetPack_Idle::Quarry() const {
    if (!IsMine() || !health->IsAlive() || GameManager::Statics().playingSpecialEvent || !allowFire) return nullptr;
    return health->renderer && health->renderer->IsVisible() ? GameManager::LocalPlayerObject() : nullptr;
}

Routine State_ERC_JetPack_Idle::Fire() {
    for (int shots = 0;;) {
        const Ref<Object> player = Quarry();
        if (player) {
            SendToAll<&State_ERC_JetPack_Idle::RpcPlayShoot>(Position(), player->Position() - Position(),
                                                             shooter.NextId(*this));
            // With a limit of 3 the third shot is the last: the due time becomes infinity and the
            // routine ends. Without a limit the count is not touched.
            const bool spent = maxFireCount != kUnlimited && ++shots >= maxFireCount;
            nextShot = spent ? kInfinity : Clock::TimeInScene() + fireRateSeconds;
            if (spent) co_return;
        }
        // A refused shot is tried again after 0.1 s, so it leaves soon after the flyer arrives or
        // comes into view.
        co_await Seconds(player ? fireRateSeconds : kRetryInterval);
    }
}

void State_ERC_JetPack_Idle::RpcPlayShoot(Vec3 position, Vec3 direction, const std::string& projectileId) {
    CrossFade("jetpack_stand_fire", kFireFade);
    FireGun(gun, position, gun2 ? Forward() : direction, projectileId);
    // The suffix keeps the two projectiles of one shot apart by id.
    FireGun(gun2, position, Forward(), projectileId + "_2");
}

void State_ERC_JetPack_Idle::FireGun(Ref<Gun> weapon, Vec3 position, Vec3 direction,
                                     const std::string& projectileId) const {
    if (!weapon) return;
    weapon->Fire({.startPos = position,
                  .dirToShoot = direction,
                  .force = false,
                  .ownerView = View(),
                  .projectileId = projectileId});
}

void State_ERC_JetPack_Idle_Quarvel::Describe(Type<State_ERC_JetPack_Idle_Quarvel>& type) {
    using T = State_ERC_JetPack_Idle_Quarvel;
    type.Base<State_ERC_JetPack_Idle>()
        .Fields<&T::turret, &T::gunTurret, &T::turretGlow, &T::turretFireRate, &T::defaultSpeed>()
        .OwnerRemotes<&T::RpcPlayShootTurret>();
}

void State_ERC_JetPack_Idle_Quarvel::OnInit() {
    State_ERC_JetPack_Idle::OnInit();
    Self().SetForward(-kForward);
    if (gunTurret) StartRoutine<&State_ERC_JetPack_Idle_Quarvel::FireTurret>();
}

void State_ERC_JetPack_Idle_Quarvel::OnUpdate() {
    ChaseIfLost();
    ShowWindUp(gunGlow, nextShot);
    ShowWindUp(turretGlow, nextTurretShot);
    if (const Ref<Object> player = GameManager::LocalPlayerObject(); player && lookAtPlayer && turret)
        turret->SetForward(turret->Position() - player->Position());
    // A speed of 0 marks the flyer as parked. It then gets past this line on each update, whatever
    // the distance left, and so moves on as soon as the special event ends.
    if (!nav || (IsTravelling() && nav->speed != 0)) return;
    nav->speed = 0;
    allowFire = true;
    // The step below adds one, so from the last waypoint it goes to the second: with three the
    // order is 0, 1, 2, 1, 2.
    if (curGotoIndex == WaypointCount() - 1) curGotoIndex = 0;
    if (GameManager::Statics().playingSpecialEvent || WaypointCount() < 2) return;
    nav->speed = defaultSpeed;
    HeadForWaypoint(curGotoIndex + 1);
}

void State_ERC_JetPack_Idle_Quarvel::OnExit() {
    State_ERC_JetPack_Idle::OnExit();
    Utils::SetActive(turretGlow, false);
}

Routine State_ERC_JetPack_Idle_Quarvel::FireTurret() {
    while (true) {
        // Set before the wait, so the glow knows the shot ahead of time. Unlike in Fire, a refused
        // shot waits a whole interval more.
        nextTurretShot = Clock::TimeInScene() + turretFireRate;
        co_await Seconds(turretFireRate);
        const Ref<Object> player = Quarry();
        if (!player) continue;
        const Vec3 from = turret ? turret->Position() : Position();
        SendToAll<&State_ERC_JetPack_Idle_Quarvel::RpcPlayShootTurret>(from, player->Position() - from,
                                                                       shooter.NextId(*this));
    }
}

void State_ERC_JetPack_Idle_Quarvel::RpcPlayShootTurret(Vec3 position, Vec3 direction,
                                                        const std::string& projectileId) {
    FireGun(gunTurret, position, direction, projectileId + "_turret");
}

void State_ERC_JetPack_Death_Quarvel::Describe(Type<State_ERC_JetPack_Death_Quarvel>& type) {
    using T = State_ERC_JetPack_Death_Quarvel;
    type.Base<State>().Fields<&T::smokeFX, &T::leaving>();
}

void State_ERC_JetPack_Death_Quarvel::OnInit() {
    id = EnemyStateId::DEATH;
    serverOnly = true;
    Utils::SetActive(smokeFX, false);
}

void State_ERC_JetPack_Death_Quarvel::OnEnter() {
    // It leaves its wave for good, or its destruction would count it out a second time.
    if (const Ref<EnemyWave> wave = std::exchange(health->wave, nullptr)) wave->OnUnSpawn(*health);
    // OnUpdate holds the flyer here until this flag is cleared elsewhere.
    GameManager::SetSpecialEvent(true);
    Utils::SetActive(smokeFX, true);
    FlyTo(Waypoint(*health, 0));
}

void State_ERC_JetPack_Death_Quarvel::OnUpdate() {
    // While the event plays, `leaving` is not touched. The first update after it sets the flag and
    // goes on; later ones return, so the retreat is ordered once.
    if (GameManager::Statics().playingSpecialEvent || std::exchange(leaving, true)) return;
    if (health->spawner) FlyTo(health->spawner->spawnPoint);
    // It goes after 5 s, whether or not it has reached the spawn point.
    Self().DestroyAfter(kRetreatTime);
}

void State_ERC_JetPack_Death_Quarvel::FlyTo(Ref<Object> point) {
    // The idle state switches the agent off on exit, and without it the flyer would not move.
    EnableAgent(true);
    if (nav && point) nav->SetDestination(point->Position());
}

}  // namespace Tavrisk
