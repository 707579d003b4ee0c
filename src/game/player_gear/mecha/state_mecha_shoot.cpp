/*
 * Turns a long press into an aim point, swings the turret toward it and fires, then has the other
 * devices show the shot. LongPressed passes the screen point to ShootAtEnemy, which casts a ray;
 * with fireOnRotate the shot leaves at once, otherwise pendingShoot holds it until TurnTurret
 * finds the turret on target. Firing computes dirToShoot and sends RpcPlayShootAnim; PlayMuzzle
 * then answers on the pilot's device alone with RpcMechaFire, which launches the projectile and
 * adds heat. Each device keeps its own heat count, which AutoCooldown lowers.
 */
#include "game/player_gear/mecha/state_mecha_shoot.h"

#include "engine/animation/animator.h"
#include "engine/net/net_view.h"
#include "game/core/utils.h"
#include "game/encounters/enemy_health.h"
#include "game/player/gun/state_mc_shoot.h"
#include "game/player/touch_ray.h"
#include "game/player_gear/camera/camera_follow.h"
#include "game/player_gear/controls/cooldown_hud.h"
#include "game/player_gear/input/gesture_manager.h"
#include "game/player_gear/input/input_helper.h"
#include "game/player_gear/mecha/mecha_hud.h"
#include "game/player_gear/mecha/mecha_interactible.h"
#include "game/player_gear/weapons/gun.h"

namespace Tavrisk {
namespace {

const Register<State_Mecha_Shoot> types;

/// Pixels by which a finger may move and still aim.
constexpr float kSteadyFinger = 0.1f;
/// Degrees within which the turret is on target.
constexpr float kOnTarget = 5;
// Subtracted from a unit forward vector, so a level barrel shoots about one degree downward.
constexpr float kBarrelDroop = 0.02f;
constexpr float kShotShake = 0.02f;
// The pitch of the gun's sound at zero heat; a full count adds 1 to it.
constexpr float kColdPitch = 0.5f;
constexpr float kFrontDistance = 20;

}  // namespace

void State_Mecha_Shoot::Describe(Type<State_Mecha_Shoot>& type) {
    using T = State_Mecha_Shoot;
    type.Base<MechaState>()
        .Fields<&T::gun, &T::deltaShootY, &T::topObj, &T::rotationSpeed, &T::resetRotationTimer, &T::fireOnRotate>()
        .Fields<&T::autoResetRotation, &T::instantRotate, &T::maxFireBeforeOverHeat, &T::decreaseHeatTimer>()
        .Fields<&T::overHeatClip, &T::overHeatFX, &T::gunAudio, &T::aimBellow, &T::curFireHeat, &T::overHeat>()
        .Operations<&T::ForceResetRotation>()
        .MemberRemotes<&T::RpcPlayShootAnim, &T::RpcMechaFire, &Shooter::RPCDestroyBullet>();
}

void State_Mecha_Shoot::OnInit() {
    AllowEach({MechaStateId::HIT, MechaStateId::EXPLODE});
    if (mecha->hasCooldown) StartRoutine<&State_Mecha_Shoot::AutoCooldown>();
}

void State_Mecha_Shoot::RegisterToPlayerGestures(const Object& player) {
    if (const Ref<GestureManager> gestures = player.Get<GestureManager>())
        gestures->LongPressed.Add(this, &State_Mecha_Shoot::LongPressed);
}

void State_Mecha_Shoot::UnregisterFromPlayerGestures(const Object& player) {
    if (const Ref<GestureManager> gestures = player.Get<GestureManager>()) gestures->LongPressed.RemoveAll(this);
    // A shot still waiting for the turret would fire after the pilot has gone.
    pendingShoot = false;
}

bool State_Mecha_Shoot::MayFire() const { return gun && mecha->HasLocalPilot() && IsAllowed(); }

// fireRate is an interval, not a frequency: at 0.5, a shot at 10 s bars the next until 10.5 s.
bool State_Mecha_Shoot::CanFire() const { return gun && Clock::Time() - lastFireTime >= gun->fireRate && !overHeat; }

void State_Mecha_Shoot::LongPressed(const GestureRecognizer& gesture, const Touches& touches) {
    if (!MayFire() || gun->damage < 1) return;
    const Vec2 point = Utils::FirstTouch(touches).position;
    // The new point is stored even when the test fails, so a finger that has moved aims again as
    // soon as two reports in a row lie close together.
    if (glm::distance(point, std::exchange(previousPosition, point)) > kSteadyFinger) return;
    if (gesture.State() == GestureState::Ended)
        rotating = false;
    else if (gesture.State() == GestureState::Began || gesture.State() == GestureState::Executing)
        ShootAtEnemy(point.x, point.y);
}

void State_Mecha_Shoot::ShootAtEnemy(float x, float y) {
    if (!MayFire() || !CanFire() || Clock::Scale() == 0) return;
    const std::optional<RayHit> hit = CastTouchRay({x, y}, {"Floor", "Foe"});
    if (!hit) return;
    // An enemy is aimed at by its own position, wherever on it the finger landed; the floor is
    // aimed at where it was touched.
    Vec3 aim = hit->object->Get<EnemyHealth>() ? hit->object->Position() : hit->point;
    if (!aimBellow) aim.y = std::max(aim.y, Position().y);
    pendingShoot = !fireOnRotate;
    // A return to the front that is still waiting would replace the new target with its own.
    if (autoResetRotation) StopRoutine<&State_Mecha_Shoot::ResetRotation>();
    RotateToTarget(aim);
    if (fireOnRotate) ShootAtEnemy(aim, true);
}

void State_Mecha_Shoot::RotateToTarget(Vec3 targetPosition) {
    targetPos = targetPosition;
    rotating = true;
}

Ref<CooldownHUD> State_Mecha_Shoot::HeatBar() const { return mecha->mechaHUD ? mecha->mechaHUD->cooldown : nullptr; }

void State_Mecha_Shoot::OnFrame() {
    // All the mechas of a level share one bar.
    if (const Ref<CooldownHUD> bar = HeatBar(); bar && mecha->hasCooldown && mecha->HasLocalPilot()) {
        bar->maxHeat = maxFireBeforeOverHeat;
        bar->curHeat = curFireHeat;
        bar->overHeat = overHeat;
    }
    if (rotating && topObj) TurnTurret();
}

void State_Mecha_Shoot::TurnTurret() {
    // Without fireOnRotate the height is dropped, so the turret only swings sideways and the slope
    // of the shot is worked out when it fires.
    const Vec3 toTarget = targetPos - topObj->Position();
    const Quat look = LookAlong(fireOnRotate ? toTarget : Flat(toTarget), topObj->Rotation());
    // This may move targetPos, but look is already computed, so the new target counts from the
    // next frame.
    if (fireOnRotate && !instantRotate) FollowDrag();
    // Eases in: at a speed of 6, a frame of 0.02 s covers 12% of the angle that is left. Hence the
    // tolerance below, as the last degrees take long.
    topObj->SetRotation(instantRotate ? look : Slerp(topObj->Rotation(), look, rotationSpeed * Clock::Delta()));
    // A shot held back by the fire rate or by heat stays pending and is tried again on the next
    // frame that turns the turret.
    if (Angle(topObj->Rotation(), look) > kOnTarget || !pendingShoot || !CanFire() || !MayFire()) return;
    if (autoResetRotation && !instantRotate) StartRoutine<&State_Mecha_Shoot::ResetRotation>();
    ShootAtEnemy(targetPos, false);
    pendingShoot = false;
}

// Skips the steady-finger test of LongPressed, which a drag would fail; CanFire still spaces the
// shots.
void State_Mecha_Shoot::FollowDrag() {
    const Touches touches = InputHelper::GetTouches();
    if (touches.size() == 1 && touches.front().phase == TouchPhase::Moved)
        ShootAtEnemy(touches.front().position.x, touches.front().position.y);
}

void State_Mecha_Shoot::ShootAtEnemy(Vec3 targetPosition, bool aimForward) {
    lastFireTime = Clock::Time();
    const Pose barrel = gun->BarrelPose();
    if (aimForward) {
        dirToShoot = barrel.rotation * kForward - kUp * kBarrelDroop;
    } else {
        // The horizontal part follows the turret, which may be a few degrees off, and is as long
        // as the distance to the target, so that the height difference gives the right slope. For
        // a target 10 away at height 0, a barrel at 2 and a deltaShootY of 0.2, the shot drops 1.8
        // over 10.
        dirToShoot = Flat(topObj->Forward()) * Length(Flat(targetPosition - Position()));
        dirToShoot.y = targetPosition.y + deltaShootY - barrel.position.y;
    }
    onShoot();
    SendToAll<&State_Mecha_Shoot::RpcPlayShootAnim>();
    if (const Ref<State_MC_Shoot> pilotGun = mecha->pilot ? mecha->pilot->Get<State_MC_Shoot>() : nullptr)
        pilotGun->NotifyShoot();
}

void State_Mecha_Shoot::PlayMuzzle() {
    // Only its pilot's player pulls the trigger.
    if (!gun || !mecha->HasLocalPilot() || !mecha->SentByPilot()) return;
    CameraFollow::ShakeMain(kShotShake);
    const Pose barrel = gun->BarrelPose();
    // dirToShoot was computed only on the device that fired, so it travels with the barrel's pose.
    SendToAll<&State_Mecha_Shoot::RpcMechaFire>(Position(), dirToShoot, ViewId(), barrel.position, barrel.rotation,
                                                shooter.NextId(*this));
}

void State_Mecha_Shoot::RpcMechaFire(Vec3 position, Vec3 direction, int /*playerNetId*/, Vec3 barrelPosition,
                                     Quat barrelRotation, const std::string& bulletId) {
    if (!gun || !mecha->SentByPilot()) return;
    // Read before this shot's heat is added: 15 of 30 gives a pitch of 1.
    if (mecha->hasCooldown && gunAudio)
        gunAudio->pitch = static_cast<float>(curFireHeat) / static_cast<float>(maxFireBeforeOverHeat) + kColdPitch;
    gun->OverrideBarrel(barrelPosition, barrelRotation);
    gun->Fire({.startPos = position,
               .dirToShoot = direction,
               .ownerView = mecha->pilot->Get<NetView>(),
               .projectileId = bulletId,
               .resetY = false});
    if (topAnim) topAnim->Replay("Recoil");
    if (mecha->hasCooldown) HeatUp();
}

void State_Mecha_Shoot::HeatUp() {
    // The exchange is reached only at the limit and lets the first such shot through, so the clip,
    // the steam and the damage come once per overheating.
    if (++curFireHeat < maxFireBeforeOverHeat || std::exchange(overHeat, true)) return;
    PlayOneShot(overHeatClip);
    if (const Ref<Object> steam = InstantiateUnder(overHeatFX, mecha->seatTransform)) steam->SetLocalScale(kOne);
    // Every device that receives the shot gets here; only the owner deals the damage, so it counts
    // once.
    if (IsMine()) health->ForceDamage(1);
}

Routine State_Mecha_Shoot::AutoCooldown() {
    while (mecha->hasCooldown) {
        co_await Seconds(decreaseHeatTimer);
        // An overheated gun cools twice as fast but stays locked until it reaches zero: from 30,
        // that is 15 steps, or 4.5 s at 0.3 s each.
        if (curFireHeat > 0) curFireHeat -= overHeat ? 2 : 1;
        if (curFireHeat <= 0) overHeat = false;
    }
}

void State_Mecha_Shoot::ForceResetRotation() {
    // A return already under way is left alone, so repeated calls don't postpone it.
    if (autoResetRotation && !IsRoutineRunning(NameOf<&State_Mecha_Shoot::ResetRotation>()))
        StartRoutine<&State_Mecha_Shoot::ResetRotation>();
}

Routine State_Mecha_Shoot::ResetRotation() {
    co_await Seconds(resetRotationTimer);
    // The front is taken after the wait, from where the mecha stands and faces by then.
    RotateToTarget(Position() + Forward() * kFrontDistance);
}

}  // namespace Tavrisk
