/*
 * Walks the charger to its closest target, winds up, rushes in a straight line and is dazed if it
 * meets a wall. The walk leaves steering to the nav agent, whereas the rush switches the agent off
 * and moves the body itself along a direction fixed on entry. The wind-up enters the rush by name,
 * and a wall hit enters the stun the same way; a rush that runs its distance or meets a ledge
 * simply exits. Animations, dust, outline and the damage to networked victims go out as remotes.
 */
#include "game/enemies/charger/charger_states.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/core/utils.h"
#include "game/enemies/shared/stun_look.h"
#include "game/player/strikes.h"
#include "game/player_gear/camera/camera_follow.h"

namespace Tavrisk {
namespace {

const Register<State_ECC_Move, State_ECC_ChargeInit, State_ECC_Charge, State_ECC_Stunned> types;

constexpr float kWalkFade = 1.5f;
constexpr float kFade = 0.5f;
/// The last seconds of the enter delay, in which it flashes red.
constexpr float kFlashTime = 0.1f;
constexpr float kStepVolume = 0.7f;
constexpr float kWallVolume = 0.4f;
constexpr float kCrashShake = 0.05f;
constexpr int kBadlyHurtPercent = 30;

// The ray starts above the point so that floor level with it is still struck. With a length of 2
// it reaches one unit below the point, so a low step passes as floor and a deeper drop does not.
bool HasFloorAt(Vec3 point) {
    return Physics::CastRay(point + kUp, -kUp, 2, {.layers = 1U << kFloorLayer}).has_value();
}

}  // namespace

void State_ECC_Move::Describe(Type<State_ECC_Move>& type) {
    using T = State_ECC_Move;
    type.Base<State>().Fields<&T::speed, &T::acceleration>().OwnerRemotes<&T::RpcPlayAnimChargerMove>();
}

void State_ECC_Move::OnInit() {
    id = EnemyStateId::MOVE;
    serverOnly = true;
    if (!IsMine()) EnableAgent(false);
    AllowEach({EnemyStateId::HIT, EnemyStateId::DEATH, "State_ECC_ChargeInit"});
}

void State_ECC_Move::OnEnter() {
    if (nav) {
        nav->speed = speed;
        nav->acceleration = acceleration;
    }
    EnableAgent(true);
    SendToAll<&State_ECC_Move::RpcPlayAnimChargerMove>("walk");
}

void State_ECC_Move::OnUpdate() {
    // The target is chosen again on each update, so the walk can change quarry midway. Without a
    // target the agent keeps its last destination.
    target.TakeClosest();
    if (target && nav) nav->SetDestination(target->Position());
}

void State_ECC_Move::RpcPlayAnimChargerMove(const std::string& name) { CrossFade(name, kWalkFade); }

void State_ECC_ChargeInit::Describe(Type<State_ECC_ChargeInit>& type) {
    type.Base<AimState>().OwnerRemotes<&State_ECC_ChargeInit::RpcPlayAnimInit>();
}

void State_ECC_ChargeInit::OnEnter() {
    target.TakeClosest();
    SendToAll<&State_ECC_ChargeInit::RpcPlayAnimInit>("charge_init");
    RestartTimers();
}

void State_ECC_ChargeInit::OnUpdate() {
    // A wind-up against a destroyed target would never end.
    if (!target) return Exit();
    // Upright, or a target on a step would send the charge into the air or the ground.
    LookAtObject(target.GetObject());
    // The timer has three stretches: above 0.1 s it only turns, from there down to 0 it also
    // blinks, and after that it waits for the clip to end. With a delay of 1 s the flash therefore
    // starts 0.9 s in.
    currentEnterTimer -= Clock::Delta();
    if (currentEnterTimer > kFlashTime) return;
    if (currentEnterTimer > 0)
        health->Blink(Health::BLINK_RED);
    else if (!IsPlaying("charge_init"))
        stateMachine->Set("State_ECC_Charge");
}

// Sent on any exit, so a wind-up that is broken off does not stay in its pose. The rush sends its
// own clip on entry.
void State_ECC_ChargeInit::OnExit() { SendToAll<&State_ECC_ChargeInit::RpcPlayAnimInit>("walk"); }

void State_ECC_ChargeInit::RpcPlayAnimInit(const std::string& name) { CrossFade(name, kFade); }

void State_ECC_Charge::Describe(Type<State_ECC_Charge>& type) {
    using T = State_ECC_Charge;
    type.Base<State>()
        .Fields<&T::damage, &T::damageToEnemy, &T::maxDistance, &T::chargeSpeed, &T::backwardOnHitFactor, &T::horns>()
        .Fields<&T::dustFX, &T::dustDeltaX, &T::dustDeltaY, &T::stepClip, &T::wallClip>()
        .Operations<&T::PlayStep>()
        .OwnerRemotes<&T::RpcPlayChargeFX, &T::RPCDamageToEnemyCharge>();
}

void State_ECC_Charge::OnInit() {
    serverOnly = true;
    // Created once and kept; the remote below only plays and stops it.
    dust.Create(dustFX, Self(), /*attached=*/true);
    dust.PlaceBehind(Self(), dustDeltaX, dustDeltaY);
    AllowEach({EnemyStateId::HIT, EnemyStateId::DEATH});
}

void State_ECC_Charge::OnEnter() {
    // Emptied for each rush, so a victim of the last one can be hurt again.
    hitsList.clear();
    // The agent must not steer while OnUpdate moves the body.
    EnableAgent(false);
    chargeDirection = Forward();
    distanceRun = 0;
    ++chargeId;
    SendToAll<&State_ECC_Charge::RpcPlayChargeFX>(true);
    // Added before the horns go on, or a contact reported at that moment would be missed.
    stateMachine->TriggerEnter.Add(this, &State_ECC_Charge::TriggerEnter);
    if (horns) horns->SetEnabled(true);
}

void State_ECC_Charge::OnUpdate() {
    // At a speed of 20 and a frame of 0.05 s the step is 1 unit, so the default 20 units take
    // about a second.
    const float step = chargeSpeed * Clock::Delta();
    // Beyond a ledge it would be out of everybody's reach, and its wave would never end.
    if (!HasFloorAt(Position() + chargeDirection * step)) return Exit();
    Self().Move(chargeDirection * step);
    distanceRun += step;
    // Tested after the move, so the rush can overrun the limit by less than one step.
    if (distanceRun >= maxDistance) Exit();
}

void State_ECC_Charge::OnExit() {
    SendToAll<&State_ECC_Charge::RpcPlayChargeFX>(false);
    // Without this, contacts outside a rush would still gore, and the next entry would add the
    // handler a second time.
    stateMachine->TriggerEnter.RemoveAll(this);
    if (horns) horns->SetEnabled(false);
}

// Health is looked for first: an object on the wall layer that has health is gored and does not
// stun the charger.
void State_ECC_Charge::TriggerEnter(Collider& other) {
    if (const Ref<Health> victim = other.Get<Health>())
        Gore(*victim);
    else if (other.Self().Layer() == kWallLayer)
        Crash();
}

// A victim without a view is hurt right here. One with a view is listed first, so that touching it
// again in the same rush sends no second remote.
void State_ECC_Charge::Gore(Health& victim) {
    if (!victim.HasView()) {
        victim.TakeDamage(
            {.amount = damageToEnemy, .point = Position() + kUp, .type = DamageType::SUPER, .id = chargeId});
    } else if (std::ranges::find(hitsList, victim.ViewId()) == hitsList.end()) {
        hitsList.push_back(victim.ViewId());
        SendToAll<&State_ECC_Charge::RPCDamageToEnemyCharge>(victim.ViewId(), chargeId);
    }
}

void State_ECC_Charge::Crash() {
    // With the default factor of 1 it lands one unit back from where it struck.
    Self().Move(-backwardOnHitFactor * Forward());
    PlayOneShot(wallClip, kWallVolume);
    stateMachine->Set("State_ECC_Stunned");
}

void State_ECC_Charge::PlayStep() { PlayOneShot(stepClip, kStepVolume); }

void State_ECC_Charge::RpcPlayChargeFX(bool on) {
    // Stopping leaves the clip alone, since the next state brings its own.
    if (!on) return dust.Stop();
    dust.Play();
    CrossFade("charge", kFade);
}

// The remote reaches all machines, but does nothing where OwnedHealth yields no victim.
void State_ECC_Charge::RPCDamageToEnemyCharge(int viewId, int hitId) {
    const Ref<Health> victim = OwnedHealth(viewId);
    if (!victim) return;
    victim->TakeDamage({.amount = damage, .point = victim->Position(), .type = DamageType::SUPER, .id = hitId});
}

void State_ECC_Stunned::Describe(Type<State_ECC_Stunned>& type) {
    using T = State_ECC_Stunned;
    type.Base<State>()
        .Fields<&T::stunnedDuration, &T::renderer>()
        .OwnerRemotes<&T::RpcPlayAnimChargerStunned, &T::RpcSetOutlineColor>();
}

void State_ECC_Stunned::OnInit() {
    serverOnly = true;
    AllowEach({EnemyStateId::HIT, EnemyStateId::DEATH});
}

void State_ECC_Stunned::OnEnter() {
    CameraFollow::ShakeMain(kCrashShake);
    SendToAll<&State_ECC_Stunned::RpcPlayAnimChargerStunned>("stunned");
    // Multiplying avoids a rounded quotient. With a starting health of 10, 3 left gives 300 <= 300
    // and cuts 4 s to 2 s; 4 left gives 400 and keeps the full time.
    const bool badlyHurt = health->currentHealth * 100 <= health->startingHealth * kBadlyHurtPercent;
    currentStunnedDuration = badlyHurt ? stunnedDuration / 2 : stunnedDuration;
    SendToAll<&State_ECC_Stunned::RpcSetOutlineColor>(Utils::GetArrayFromColor(kWhite));
}

void State_ECC_Stunned::OnUpdate() {
    currentStunnedDuration -= Clock::Delta();
    if (currentStunnedDuration <= 0) Exit();
}

// Runs when a hit or death cuts the stun short too, so the outline does not stay white.
void State_ECC_Stunned::OnExit() {
    SendToAll<&State_ECC_Stunned::RpcSetOutlineColor>(Utils::GetArrayFromColor(kBlack));
}

void State_ECC_Stunned::RpcPlayAnimChargerStunned(const std::string& name) { CrossFade(name, kFade); }

void State_ECC_Stunned::RpcSetOutlineColor(const std::vector<float>& colorArr) {
    StunLook::Of(Self()).SetOutline(colorArr, renderer);
}

}  // namespace Tavrisk
