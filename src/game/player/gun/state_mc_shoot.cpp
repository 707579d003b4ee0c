/*
 * Chooses the gun's target, turns button or finger input into shots, and plays them on the peers.
 * The input paths meet in ShootAtEnemy, which sends the facing and the clip; the clip's event then
 * calls PlayMuzzle, whose RpcFire launches the projectile. The direction waits in dirToShoot
 * between those two steps, so PlayMuzzle depends on an earlier ShootAtEnemy. Button controls aim
 * at targetedHealth, kept fresh by a routine on the owner, while gesture controls aim at the
 * ground under the finger.
 */
#include "game/player/gun/state_mc_shoot.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/net/net_view.h"
#include "engine/ui/controls.h"
#include "game/core/health.h"
#include "game/core/hud_manager.h"
#include "game/core/network_checks.h"
#include "game/core/utils.h"
#include "game/levels/battles/battle_manager.h"
#include "game/levels/level_manager.h"
#include "game/player/blow_check.h"
#include "game/player/touch_ray.h"
#include "game/player_gear/camera/camera_follow.h"
#include "game/player_gear/controls/controls_manager.h"
#include "game/player_gear/input/gesture_manager.h"
#include "game/player_gear/mecha/mecha_interactible.h"
#include "game/player_gear/weapons/gun.h"

namespace Tavrisk {
namespace {

const Register<State_MC_Shoot> types;

/// A quarter of the ground around the fighter, and its clips.
struct Sector {
    const char* aim;
    const char* shoot;
};
// The order is shared with kSectors and with the array in FacingFor, and the value travels to
// other peers as an int, so all of them must change together.
enum SectorIndex { kFront, kLeftSide, kRightSide, kBack };
constexpr std::array<Sector, 4> kSectors{{{"static_aim_f", "static_shoot"},
                                          {"static_aim_l", "static_shoot_l"},
                                          {"static_aim_r", "static_shoot_r"},
                                          {"static_aim_b", "static_shoot_b"}}};
constexpr float kFrontEdge = 45;
constexpr float kBackEdge = 135;

constexpr float kTrackInterval = 0.01f;
constexpr float kSearchInterval = 0.1f;
constexpr float kLargestHeightGap = 1;
constexpr float kShotShake = 0.015f;
/// How long the pose of a charged shot is held.
constexpr float kChargedRecovery = 0.4f;
/// In pixels: a finger that moves more than this is not held still.
constexpr float kStillFinger = 0.1f;

bool UsesGestures() { return ControlsManager::Statics().gestureSecondaryControls; }

// Each upper edge belongs to its own range: 45 is front, -45 is left, 135 is right, and -135 falls
// through to the back.
SectorIndex SectorOf(float angle) {
    if (angle > -kFrontEdge && angle <= kFrontEdge) return kFront;
    if (angle > -kBackEdge && angle <= -kFrontEdge) return kLeftSide;
    if (angle > kFrontEdge && angle <= kBackEdge) return kRightSide;
    return kBack;
}

/// The way to face so that `toTarget` lies squarely in the sector.
Vec3 FacingFor(SectorIndex sector, Vec3 toTarget) {
    // For a target along +z, `across` is +x. Facing +x puts the target on the left hand, as
    // kLeftSide needs, and facing -x puts it on the right.
    const Vec3 across = glm::cross(kUp, toTarget);
    return std::array{toTarget, across, -across, -toTarget}.at(sector);
}

void ShowFocus(Vec3 position, bool shown) {
    if (const Ref<HUDManager> hud = HUDManager::Find()) hud->ShowFocus(position, shown);
}

}  // namespace

void State_MC_Shoot::Describe(Type<State_MC_Shoot>& type) {
    using T = State_MC_Shoot;
    type.Base<State>()
        .Fields<&T::targetedHealth>()
        .Operations<&T::ForceFire, &T::SwitchTarget, &T::ForceAim, &T::FireAt, &T::PlayMuzzle>()
        .OwnerRemotes<&T::RpcLookAt, &T::RpcPlayShootAnim, &T::RpcFire>()
        .MemberRemotes<&Shooter::RPCDestroyBullet>();
}

void State_MC_Shoot::OnInit() {
    health->Damaged.Add(this, [this](const Hit&) { TakeDamage(); });
    AllowEach({"State_MC_Hit", "State_MC_Death", "State_MC_Super_Charge", "State_MC_Stunned", "State_MC_Move"});
    // Copies on other peers stop here: they do not search or read fingers, and follow the owner
    // through the Rpc methods.
    if (!IsMine()) return;
    if (const auto gestures = Get<GestureManager>()) gestures->LongPressed.Add(this, &State_MC_Shoot::LongPressed);
    StartRoutine<&State_MC_Shoot::AutoTargetRoutine>();
}

Routine State_MC_Shoot::AutoTargetRoutine() {
    while (true) {
        // A held target is checked about every 0.01 s so that the focus mark keeps up with it,
        // while the wider search for a new one runs only about ten times a second.
        co_await Seconds(targetedHealth ? kTrackInterval : kSearchInterval);
        UpdateTarget();
    }
}

void State_MC_Shoot::UpdateTarget() {
    const bool aimsByItself =
        !UsesGestures() && !CameraFollow::Statics().playingCinematic && !Mecha_Interactible::Statics().mechaPiloting;
    // Dropping a target and finding the next take two passes, so a replacement comes about 0.1 s
    // after the loss.
    if (!aimsByItself || (targetedHealth && !KeepsTarget()))
        targetedHealth = nullptr;
    else if (!targetedHealth)
        targetedHealth = GetClosestHealth(Utils::TAG_FOE, 0, kInfinity, true);
    ShowFocus(targetedHealth ? targetedHealth->Position() : Position(), bool(targetedHealth));
}

bool State_MC_Shoot::KeepsTarget() const {
    const Vec3 position = targetedHealth->Position();
    // A foe 1.2 higher or lower is given up, however near it is.
    if (std::abs(Position().y - position.y) > kLargestHeightGap) return false;
    // In a battle a target may leave the screen and still be kept; at other times that drops it.
    if (!BattleManager::Statics().battleInProgress && !Utils::IsPositionVisible(position)) return false;
    return targetedHealth->IsAlive() && targetedHealth->autoAim;
}

void State_MC_Shoot::SwitchTarget() {
    if (IsMine()) targetedHealth = NextVisibleHealth(Utils::TAG_FOE, targetedHealth, true);
}

void State_MC_Shoot::ForceAim(Ref<Health> target) {
    targetedHealth = target;
    if (target) ShowFocus(target->Position(), true);
}

void State_MC_Shoot::ProcessTapGesture(const GestureRecognizer& gesture, const Touches& touches) {
    if (!IsMine() || !IsAllowed() || UsesGestures() || gesture.State() != GestureState::Ended) return;
    const Touch touch = Utils::FirstTouch(touches);
    const Ref<Joystick> joystick = Joystick::Named("Movement");
    // A tap on the movement stick is steering and must not pick a foe drawn behind it.
    if (!touch.IsValid() || (joystick && joystick->Covers(touch.position))) return;
    const std::optional<RayHit> hit = CastTouchRay(touch.position, {"Foe", "Interactible", "Player"});
    const Ref<Health> tapped = hit ? hit->object->Get<Health>() : nullptr;
    if (!tapped || !tapped->IsAlive() || tapped->teamId == health->teamId) return;
    // A second tap on the same foe lets it go, after which the automatic search is free to choose
    // again.
    targetedHealth = tapped == targetedHealth ? nullptr : tapped;
}

bool State_MC_Shoot::CanFire() const {
    const Ref<Gun> gun = CurrentGun();
    if (!gun) return false;
    // A charge gun passes here without regard to ammunition or the time since the last shot.
    if (gun->hasCharge) return true;
    const bool loaded = gun->ammoCount == Gun::kUnlimitedAmmo || gun->ammoCount > 0;
    // The perk shortens the wait: a fireRate of 0.5 with a factor of 2 allows a shot every 0.25 s.
    return loaded && Clock::Time() - lastFireTime >= gun->fireRate / PerkSpeed();
}

// A gun must be held, since the pointer is used unchecked; ForceFire and LongPressed both test for
// one before they get here.
bool State_MC_Shoot::MayUseGun() const { return IsMine() && IsAllowed() && CurrentGun()->damage > 0; }

bool State_MC_Shoot::IsReadyToShoot() const { return MayUseGun() && CanFire() && Clock::Scale() != 0; }

bool State_MC_Shoot::ForceFire(bool released) {
    const Ref<Gun> gun = CurrentGun();
    if (!gun) return false;
    if (!released) return !UsesGestures() && IsReadyToShoot() && PressTrigger(*gun);
    // Under gesture controls the point is empty, which makes ReleaseCharge drop the charge instead
    // of firing it.
    if (gun->hasCharge) return ReleaseCharge(*gun, UsesGestures() ? std::nullopt : std::optional(prevTarget));
    Exit();
    return false;
}

bool State_MC_Shoot::PressTrigger(Gun& gun) {
    OnShoot();
    // Without a target the aim point is one step straight ahead. It is stored because a charge gun
    // fires at it on release.
    prevTarget = targetedHealth ? targetedHealth->Position() : Position() + Forward();
    // While the button is held a charge gun only aims, so the answer stays false until the
    // release.
    ShootAtEnemy(prevTarget, gun.hasCharge);
    if (gun.hasCharge) gun.UpdateCharge();
    return !gun.hasCharge;
}

bool State_MC_Shoot::ReleaseCharge(Gun& gun, std::optional<Vec3> point) {
    const bool fires = point && IsReadyToShoot();
    if (fires)
        ShootAtEnemy(*point, false);
    else
        gun.ResetCharge();
    // This follows a dropped charge as well as a fired one, so the state ends 0.4 s later either
    // way.
    CallAfter<&State::Exit>(kChargedRecovery);
    return fires;
}

void State_MC_Shoot::LongPressed(const GestureRecognizer& gesture, const Touches& touches) {
    const Ref<Gun> gun = CurrentGun();
    if (!gun || !UsesGestures()) return;
    const Vec2 point = Utils::FirstTouch(touches).position;
    if (gesture.State() == GestureState::Ended) {
        if (gun->hasCharge)
            ReleaseCharge(*gun, gun->chargeStarted ? GroundPointAt(point) : std::nullopt);
        else
            Exit();
        return;
    }
    if (!MayUseGun()) return;
    // The exchange stores the new point at once, so movement is measured from the previous event
    // and not from where the press began.
    const bool moved = glm::distance(point, std::exchange(previousPosition, point)) > kStillFinger;
    // From any state other than this one or the walk, only a finger held still may begin a shot;
    // once shooting or walking, a moving finger keeps aiming.
    if (IsCurrent() || IsWalking() || !moved) HoldFinger(*gun, gesture.State(), point);
}

void State_MC_Shoot::HoldFinger(Gun& gun, GestureState step, Vec2 screenPoint) {
    const std::optional<Vec3> point = GroundPointAt(screenPoint);
    if (point && IsReadyToShoot()) ShootAtEnemy(*point, gun.hasCharge);
    if (!gun.hasCharge) return;
    if (step == GestureState::Began)
        gun.StartCharge();
    else
        gun.UpdateCharge();
}

std::optional<Vec3> State_MC_Shoot::GroundPointAt(Vec2 screenPoint) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const ViewRay ray = camera->ScreenRay(screenPoint);
    // Meets the view ray with the plane through the fighter's position, square to its up axis. A
    // camera 10 above that plane, with a ray that sinks 0.5 per unit, gives -10 / -0.5 = 20.
    const float distance = glm::dot(Position() - ray.origin, Self().Up()) / glm::dot(ray.direction, Self().Up());
    // A ray parallel to the plane divides by zero and gives an infinity or NaN; a negative
    // distance means the plane lies behind the camera.
    if (!std::isfinite(distance) || distance <= 0) return std::nullopt;
    return ray.At(distance);
}

void State_MC_Shoot::FireAt(Ref<Object> target) {
    if (!target) return;
    LookAtObject(target);
    ShootAtEnemy(target->Position(), false);
}

void State_MC_Shoot::ShootAtEnemy(Vec3 targetPosition, bool aimOnly) {
    OnShoot();
    // Aiming restarts the wait as well, not only real shots.
    lastFireTime = Clock::Time();
    dirToShoot = targetPosition - Position();
    // Measured against the facing the fighter has before RpcLookAt turns it. Facing +z with a
    // target at (3, 0, 0) gives the right sector, and FacingFor then answers (0, 0, 3): the
    // fighter keeps its facing and shoots sideways.
    const SectorIndex sector = SectorOf(Utils::GetAngle(Forward(), dirToShoot));
    // A walking fighter is not turned, because the walk sets its facing; the sector's clip alone
    // shows the direction.
    if (!IsWalking()) SendToAll<&State_MC_Shoot::RpcLookAt>(Position() + FacingFor(sector, dirToShoot));
    SendToAll<&State_MC_Shoot::RpcPlayShootAnim>(static_cast<int>(sector), aimOnly);
    // The walk stays the current state, so that the fighter can shoot without stopping.
    if (!IsWalking() && !IsCurrent()) Set();
}

void State_MC_Shoot::PlayMuzzle() {
    const Ref<Gun> gun = CurrentGun();
    // The clip plays on every peer, so its event can arrive on each; only the owner goes on, which
    // keeps it to one RpcFire per event.
    if (!gun || !IsMine()) return;
    CameraFollow::ShakeMain(kShotShake);
    LevelManager::Statics().usedGun = true;
    const Pose barrel = gun->BarrelPose();
    // The id is made once here and sent along, so the projectile has the same name on every peer.
    SendToAll<&State_MC_Shoot::RpcFire>(Position(), dirToShoot, ViewId(), barrel.position, barrel.rotation,
                                        shooter.NextId(*this));
}

void State_MC_Shoot::TakeDamage() {
    // A hit costs the charge built up so far, but leaves a gun that is not charging alone.
    if (const Ref<Gun> gun = CurrentGun(); gun && gun->hasCharge && gun->chargeStarted) gun->ResetCharge();
}

void State_MC_Shoot::RpcLookAt(Vec3 position) {
    if (!NetChecks::Accept(NetChecks::InWorld(position), "a point outside the world")) return;
    Self().LookAt(position);
}

void State_MC_Shoot::RpcPlayShootAnim(int sector, bool aimOnly) {
    if (!NetChecks::Accept(NetChecks::IsIndex(sector, kSectors.size()), "no such sector")) return;
    if (!animator || sector < 0 || sector >= std::ssize(kSectors)) return;
    const std::string clip = aimOnly ? kSectors.at(sector).aim : kSectors.at(sector).shoot;
    // The walk has its own variants of the clips: sector 1 with aimOnly plays "static_aim_l_blend"
    // here and "static_aim_l" when standing.
    if (IsWalking())
        animator->Play(clip + "_blend", 1, 0);
    else
        animator->Replay(clip);
}

void State_MC_Shoot::RpcFire(Vec3 position, Vec3 direction, int /*playerViewId*/, Vec3 barrelPosition,
                             Quat barrelRotation, const std::string& projectileId) {
    // A shot leaves this fighter's own barrel: another peer's shot may not start beside somebody else.
    const bool honest = NetChecks::Near(*this, position) && NetChecks::Near(*this, barrelPosition) &&
                        NetChecks::IsOffset(direction) && NetChecks::IsRotation(barrelRotation);
    if (!NetChecks::Accept(honest, "a shot that does not leave the fighter's gun")) return;
    const Ref<Gun> gun = CurrentGun();
    // Both tests come before OverrideBarrel, so a refused shot leaves the gun's barrel untouched.
    if (!gun || !IsPlausibleShot(*this, position, direction, barrelPosition)) return;
    gun->OverrideBarrel(barrelPosition, barrelRotation);
    const bool fired =
        gun->Fire({.startPos = position, .dirToShoot = direction, .ownerView = View(), .projectileId = projectileId});
    if (fired && IsMine()) HUDManager::Statics().ammoCount = gun->ammoCount;
}

}  // namespace Tavrisk
