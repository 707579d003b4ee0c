/*
 * Runs the dash from its request to the damage it deals. The button and the double tap check
 * permission and points, spend one point and pass a target on to `DashTowardTarget`, which scripts
 * may also call directly. Entering the state resets the distance, the hit list and the hit id and
 * switches on a contact sphere; the owner then moves the fighter frame by frame until the distance
 * is used up. Contacts are noticed by the owner of the dash, but damage to an enemy is sent to all
 * machines and applied where `OwnedHealth` finds that enemy.
 */
#include "game/player/movement/state_mc_dash.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/core/health.h"
#include "game/core/network_checks.h"
#include "game/core/utils.h"
#include "game/player/blow_check.h"
#include "game/player/movement/state_mc_move.h"
#include "game/player/strikes.h"
#include "game/player/sword/state_mc_slash.h"
#include "game/player/touch_ray.h"
#include "game/player_gear/camera/camera_follow.h"
#include "game/player_gear/controls/controls_manager.h"

namespace Tavrisk {
namespace {

const Register<State_MC_Dash> types;

constexpr float kStartShake = 0.025f;
constexpr float kContactShake = 0.03f;
constexpr float kDashVolume = 3;

}  // namespace

void State_MC_Dash::Describe(Type<State_MC_Dash>& type) {
    using T = State_MC_Dash;
    type.Base<State>()
        .Fields<&T::damage, &T::maxDashDistance, &T::dashSpeed, &T::dashFX, &T::deltaDashFXPos>()
        .Fields<&T::dustFX, &T::dustDeltaX, &T::dustDeltaY, &T::dashAudio>()
        .Operations<&T::ForceDash, &T::DashTowardTarget>()
        .OwnerRemotes<&T::RpcPlayFx, &T::RpcPlayDashFx, &T::RPCDamageEnemyDash>();
}

void State_MC_Dash::OnInit() {
    burst.Create(dashFX, Self());
    dust.Create(dustFX, Self(), /*attached=*/true);
    AllowEach({"State_MC_Hit", "State_MC_Death", "State_MC_Super_Charge", "State_MC_Slash", "State_MC_Shoot",
               "State_MC_Slash_Charge"});
}

// The burst is created unattached, so it does not go with the fighter as the attached dust does.
void State_MC_Dash::OnDestroy() { burst.Destroy(); }

void State_MC_Dash::ForceDash() {
    // The button and the double tap exclude each other: this one works only while the secondary
    // controls are not gestures, the other only while they are.
    if (!IsAllowed() || health->currentDashCount <= 0 || ControlsManager::Statics().gestureSecondaryControls) return;
    const Ref<Health> foe = IsJoystickHeld() ? nullptr : GetClosestHealth(Utils::TAG_FOE, 0, kInfinity, false);
    // Any point ahead will do, since only the direction counts; the length comes from
    // `maxDashDistance`.
    SpendAndDash(foe ? foe->Position() : Position() + Forward());
}

void State_MC_Dash::ProcessDoubleTapGesture(const GestureRecognizer& gesture, const Touches& touches) {
    if (!IsMine() || !IsAllowed() || !ControlsManager::Statics().gestureSecondaryControls) return;
    if (gesture.State() != GestureState::Ended) return;
    // With no points left, the double tap is handled as an ordinary walking tap.
    if (health->currentDashCount <= 0) {
        if (const Ref<State_MC_Move> walk = Get<State_MC_Move>()) walk->ProcessTapGesture(gesture, touches);
        return;
    }
    const Touch touch = Utils::FirstTouch(touches);
    if (!touch.IsValid()) return;
    if (const std::optional<RayHit> floor = CastTouchRay(touch.position, {"Floor"})) SpendAndDash(floor->point);
}

void State_MC_Dash::SpendAndDash(Vec3 target) {
    health->AddDashPoints(-1);
    // The target is brought to the fighter's own height to keep the dash level: from the origin, a
    // floor point at (3, 1.5, 4) becomes (3, 0, 4), which gives the direction (0.6, 0, 0.8).
    DashTowardTarget({target.x, Position().y, target.z});
}

void State_MC_Dash::DashTowardTarget(Vec3 target) {
    // Must come before the direction is worked out, because `OnEnter` sets it to straight ahead.
    // In a running dash nothing is reset, so a turn gains no extra distance and no second hit on
    // the same enemy.
    if (!IsCurrent()) Set();
    dashDirection = Normalized(target - Position());
    // A target on the very spot gives no direction. A zero one would never use up the distance,
    // and the receivers accept only unit vectors.
    if (dashDirection == kZero) dashDirection = Forward();
    SendToAll<&State_MC_Dash::RpcPlayDashFx>(dashDirection);
    OnDash();
}

void State_MC_Dash::OnEnter() {
    CameraFollow::ShakeMain(kStartShake);
    hitIds.clear();
    currentDashDistance = 0;
    --currentHitID;
    dashDirection = Forward();
    SendToAll<&State_MC_Dash::RpcPlayFx>(true);
    SwitchContactSphere(true);
    startPosition = Position();
    if (navMeshAgent && IsMine()) {
        // Kept on purpose: only an enabled agent holds the dash at a ledge, and a ground combo leaves it off.
        navMeshAgent->SetEnabled(true);
        // Stopped, so that an old path does not pull against the steps made in `OnUpdate`.
        navMeshAgent->Stop();
    }
    stateMachine->TriggerEnter.Add(this, &State_MC_Dash::TriggerEnter);
    PlayOnce(dashAudio, kDashVolume);
}

void State_MC_Dash::OnUpdate() {
    if (!IsMine()) return;
    // Adds up the steps asked for, not the ground gained, so a dash held by an obstacle still
    // ends. With the default values and frames of 0.03 seconds each step is 0.3: the seventh
    // brings the sum to 2.1, and the eighth update leaves the state.
    if (currentDashDistance > maxDashDistance) {
        const Ref<State_MC_Slash> slash = Get<State_MC_Slash>();
        if (slash && slash->CanExecutePendingSlashes())
            slash->Set();
        else
            stateMachine->Pop();
        return;
    }
    const Vec3 step = dashDirection * Clock::Delta() * dashSpeed;
    Self().Move(step);
    currentDashDistance += Length(step);
    // Trims the overshoot of the last step, here from 2.1 back to 2.
    if (Distance(Position(), startPosition) > maxDashDistance)
        Self().SetPosition(startPosition + dashDirection * maxDashDistance);
}

void State_MC_Dash::OnExit() {
    SwitchTrail(false);
    dashDirection = kZero;
    SendToAll<&State_MC_Dash::RpcPlayFx>(false);
    SwitchContactSphere(false);
    // `OnEnter` subscribes anew for each dash; without this, one contact would be reported several
    // times.
    stateMachine->TriggerEnter.RemoveAll(this);
}

void State_MC_Dash::SwitchContactSphere(bool on) const {
    if (const Ref<SphereCollider> sphere = Get<SphereCollider>()) sphere->SetEnabled(on);
}

void State_MC_Dash::TriggerEnter(Collider& other) {
    const Ref<Health> target = other.Get<Health>();
    if (!target || !IsMine()) return;
    const int amount = damage + health->dashBonusDamages;
    // Props are struck by path and are not entered in `hitIds`; enemies are found by network id on
    // every machine.
    if (target->isDestructible) {
        StrikeProp(target->path, {.amount = amount,
                                  .point = other.Position(),
                                  .type = DamageType::DASH,
                                  .id = currentHitID,
                                  .sourceId = ViewId()});
    } else if (std::ranges::find(hitIds, target->netId) == hitIds.end()) {
        hitIds.push_back(target->netId);
        SendToAll<&State_MC_Dash::RPCDamageEnemyDash>(target->netId, amount, currentHitID, ViewId());
    }
    if (const Ref<CameraFollow> camera = CameraFollow::Main()) {
        // The shake from the start of the dash may still be running, so it is ended before the
        // contact's own.
        camera->ShakeStop();
        camera->Shake(kContactShake);
    }
}

void State_MC_Dash::RPCDamageEnemyDash(int enemyNetId, int amount, int hitID, int sourceId) {
    const Ref<Health> enemy = OwnedHealth(enemyNetId);
    if (!enemy) return;
    const Hit hit{
        .amount = amount, .point = enemy->Position(), .type = DamageType::DASH, .id = hitID, .sourceId = sourceId};
    // The numbers come from the sender, so the receiver weighs them against its own view of both
    // fighters before any health is lost.
    if (IsPlausibleBlow(BlowKind::Dash, *this, *enemy, hit)) enemy->TakeDamage(hit);
}

void State_MC_Dash::RpcPlayFx(bool on) {
    if (!on) {
        dust.Stop();
        return;
    }
    if (animator) animator->Play("Run_w");
    dust.PlaceBehind(Self(), dustDeltaX, dustDeltaY);
    dust.Play();
}

void State_MC_Dash::RpcPlayDashFx(Vec3 direction) {
    if (!NetChecks::Accept(NetChecks::IsUnit(direction), "a dash direction that is not a unit vector")) return;
    // Turn first: the burst is placed from the new forward and rotation.
    Self().SetForward(direction);
    burst.Place(Position() + Forward() * deltaDashFXPos, Rotation());
    burst.Restart();
}

}  // namespace Tavrisk
