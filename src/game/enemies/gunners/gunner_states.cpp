/*
 * Moves gunners towards a target, lets them aim and fire, and refills the heavy gunner's magazine.
 * The move state steers the navigation agent; an aim state decides when to shoot and sends the
 * shot's position, direction and projectile id to the peers, whose own guns then fire it. The
 * heavy gunner's ammunition lives in its aim state: aiming counts it down, and the reload state
 * becomes valid at 0 and sets it back. Both heavy states send their poses by remote call as they
 * start and end.
 */
#include "game/enemies/gunners/gunner_states.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/net/net_view.h"
#include "game/core/utils.h"
#include "game/levels/interaction/indicator.h"
#include "game/player_gear/weapons/gun.h"

namespace Tavrisk {
namespace {

const Register<State_EGC_Move, State_EGC_Aim, State_EHG_Aim, State_EHG_Reload> types;

constexpr float kShotFade = 0.3f;
constexpr float kHeavyFade = 1;
constexpr float kHeavyBarrelHeight = 1;
constexpr int kLegsLayer = 1;

/// Not forced, as the gun's cool-down is the fire rate.
GunShot ShotOf(const NetComponent& gunner, Vec3 position, Vec3 direction, const std::string& id) {
    return {
        .startPos = position, .dirToShoot = direction, .force = false, .ownerView = gunner.View(), .projectileId = id};
}

}  // namespace

void State_EGC_Move::Describe(Type<State_EGC_Move>& type) {
    type.Base<State>().Fields<&State_EGC_Move::bestTargetDist>();
}

void State_EGC_Move::OnInit() {
    serverOnly = true;
    target.TakeClosest();
    // The agent is switched off on peers that do not own the enemy, so that two of them do not
    // steer it at once.
    if (!IsMine()) EnableAgent(false);
    AllowEach({EnemyStateId::HIT, EnemyStateId::DEATH, EnemyStateId::IDLE, EnemyStateId::AIM, EnemyStateId::GUARD});
}

/// No pose of its own: the walking pose comes from the aim state as it ends.
void State_EGC_Move::OnEnter() { EnableAgent(true); }

// The destination is set again in each update because the target moves. With `bestTargetDist` at
// 4, a target 5 away makes it look for the closest one, while a target 3 away is kept even if
// another comes nearer. A switch takes effect on the destination in the next update.
void State_EGC_Move::OnUpdate() {
    target.KeepOrReplace();
    if (!target || !nav || !nav->IsOnMesh()) return;
    nav->SetDestination(target->Position());
    if (target.Distance() > bestTargetDist) target.TakeClosest();
}

void State_EGC_Move::OnExit() { EnableAgent(false); }

void State_EGC_Aim::Describe(Type<State_EGC_Aim>& type) {
    using T = State_EGC_Aim;
    type.Base<PosedAimState>()
        .Fields<&T::gun>()
        .OwnerRemotes<&T::RpcPlayShoot>()
        .MemberRemotes<&Shooter::RPCDestroyBullet>();
}

// Runs in each frame in which the aim holds, so `canFire` is what spaces the shots. The caller has
// already made sure that there is a target.
void State_EGC_Aim::Attack() {
    if (!gun || !gun->canFire) return;
    // The id is made once, here, and travels with the call, so that the copies of one bullet share
    // it on all peers and can be destroyed by that id.
    SendToAll<&State_EGC_Aim::RpcPlayShoot>(Position(), target->Position() - Position(), shooter.NextId(*this));
}

void State_EGC_Aim::RpcPlayShoot(Vec3 position, Vec3 direction, const std::string& projectileId) {
    CrossFade("shoot_w", kShotFade);
    if (gun) gun->Fire(ShotOf(*this, position, direction, projectileId));
}

void State_EHG_Aim::Describe(Type<State_EHG_Aim>& type) {
    using T = State_EHG_Aim;
    type.Base<AimState>()
        .Fields<&T::gun, &T::ammoCountDefault, &T::ammoCount, &T::needsRayCast, &T::onBulletDestroyClip>()
        .OwnerRemotes<&T::RpcPlayAnimHeavy, &T::RpcPlayShootHeavy>()
        .MemberRemotes<&T::RPCDestroyBullet>();
}

void State_EHG_Aim::OnInit() {
    AimState::OnInit();
    id = EnemyStateId::AIM;
    ammoCount = ammoCountDefault;
    // The reload sets no id in its `OnInit`, so it is allowed by its type name.
    AllowEach({EnemyStateId::ATTACK, "State_EHG_Reload"});
}

void State_EHG_Aim::OnEnter() {
    target.TakeClosest();
    if (!target) return;
    SendToAll<&State_EHG_Aim::RpcPlayAnimHeavy>("idle_w_aim");
    RestartTimers();
}

void State_EHG_Aim::OnUpdate() {
    target.TakeClosest();
    if (!target) return Exit();
    TurnToTarget();
    // `HoldAim` comes first because it must run its timers, and may leave the state, even while
    // the gun cools down or the magazine is empty.
    if (!HoldAim() || ammoCount <= 0 || !gun || !gun->canFire) return;
    SendToAll<&State_EHG_Aim::RpcPlayShootHeavy>(Position(), target->Position() - Position(), shooter.NextId(*this));
    // Counted where the shot is sent, not where it is played. From 20, twenty shots lead to
    // exactly 0, the value the reload tests for; the guard above keeps the count from passing
    // below it.
    --ammoCount;
}

void State_EHG_Aim::TurnToTarget() {
    // The angle has to be measured before `LookAt`, which changes the forward direction it is
    // compared with.
    if (anim && Utils::GetAngle(Forward(), target->Position() - Position()) != 0) anim->Play("walk_blend", kLegsLayer);
    Self().LookAt(target->Position());
}

void State_EHG_Aim::OnExit() { SendToAll<&State_EHG_Aim::RpcPlayAnimHeavy>("walk_w"); }

void State_EHG_Aim::RpcPlayAnimHeavy(const std::string& name) { CrossFade(name, kHeavyFade); }

void State_EHG_Aim::RpcPlayShootHeavy(Vec3 position, Vec3 direction, const std::string& projectileId) {
    CrossFade("shoot_w", kHeavyFade);
    if (!gun) return;
    const Pose barrel = gun->BarrelPose();
    // The barrel keeps its horizontal place and rotation but gets a height counted from the
    // gunner: for a gunner at height 0.5 it becomes 1.5, whatever the pose does to the gun. This
    // must precede `Fire`.
    gun->OverrideBarrel(Flat(barrel.position) + (Position().y + kHeavyBarrelHeight) * kUp, barrel.rotation);
    gun->Fire(ShotOf(*this, position, direction, projectileId));
}

void State_EHG_Aim::RPCDestroyBullet(const std::string& bulletId) {
    // Asked before the bullet is handed on for destruction; an id not listed as fired on this peer
    // makes no sound.
    if (E_Projectile::Statics().bulletsFired.contains(bulletId)) PlayOneShot(onBulletDestroyClip);
    Shooter::RPCDestroyBullet(bulletId);
}

void State_EHG_Reload::Describe(Type<State_EHG_Reload>& type) {
    using T = State_EHG_Reload;
    type.Base<State>().Fields<&T::reloadTime>().OwnerRemotes<&T::RpcPlayAnimHeavyReload>();
}

void State_EHG_Reload::OnInit() {
    serverOnly = true;
    stateAim = Get<State_EHG_Aim>();
    indicator = Get<IndicatorTimer>();
    AllowEach({EnemyStateId::HIT, EnemyStateId::DEATH});
}

void State_EHG_Reload::OnEnter() {
    SendToAll<&State_EHG_Reload::RpcPlayAnimHeavyReload>("reload");
    curTime = reloadTime;
    if (indicator) indicator->StartTimer(reloadTime);
}

void State_EHG_Reload::OnUpdate() {
    curTime -= Clock::Delta();
    if (curTime >= 0) return;
    // The magazine is filled in one go when the time has run out, and before `Exit`, as the state
    // stays valid while the count is 0. After a hit at 2 of 3 seconds nothing is gained: the next
    // entry counts the full 3 again.
    if (stateAim) stateAim->ammoCount = stateAim->ammoCountDefault;
    Exit();
}

void State_EHG_Reload::OnExit() { SendToAll<&State_EHG_Reload::RpcPlayAnimHeavyReload>("walk_w"); }

void State_EHG_Reload::RpcPlayAnimHeavyReload(const std::string& name) { CrossFade(name, kHeavyFade); }

}  // namespace Tavrisk
