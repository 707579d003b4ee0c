/*
 * Lobs bombs at a target or at a fixed mark in the scene. Attack counts down and sends the throw
 * clip, which shows a bomb in the hand; ThrowBomb then hides it, picks a landing point and
 * launches the real projectile with the speed that brings it there in the set flight time.
 */
#include "game/enemies/gunners/bomber_states.h"

#include "engine/net/net_view.h"
#include "engine/physics/physics.h"
#include "game/core/utils.h"

namespace Tavrisk {
namespace {

const Register<State_EBC_Throw, State_EBC_IdleCar> types;

constexpr float kThrowFade = 0.3f;
constexpr float kLongestExtraWait = 1;
constexpr float kGreatestShortfall = 2;
constexpr int kBombDamage = 5;

}  // namespace

void State_EBC_Throw::Describe(Type<State_EBC_Throw>& type) {
    using T = State_EBC_Throw;
    type.Base<PosedAimState>()
        .Fields<&T::fakeBomb, &T::projectileTemplate, &T::handTransform, &T::landingFX>()
        .Fields<&T::rateTimer, &T::flightDuration, &T::targetForced>()
        .Operations<&T::ThrowBomb>()
        .OwnerRemotes<&T::RpcPlayShoot>();
}

void State_EBC_Throw::OnInit() {
    PosedAimState::OnInit();
    Utils::SetActive(fakeBomb, false);
    // Looked up once, so a mark that appears later is not found.
    if (targetForced) forcedTarget = FindWithTag("TargetForBomb");
}

void State_EBC_Throw::OnEnter() {
    PosedAimState::OnEnter();
    // The first attack after entering throws without a wait.
    currentRateTimer = 0;
}

void State_EBC_Throw::Attack() {
    currentRateTimer -= Clock::Delta();
    if (currentRateTimer > 0) return;
    SendToAll<&State_EBC_Throw::RpcPlayShoot>();
    // This wait holds until ThrowBomb launches, which restarts the count from `rateTimer`.
    currentRateTimer = rateTimer + Random().Range(0.0f, kLongestExtraWait);
}

void State_EBC_Throw::RpcPlayShoot() {
    Utils::SetActive(fakeBomb, true);
    LogInfo("Fire");
    CrossFade("throw_bomb", kThrowFade);
}

void State_EBC_Throw::ThrowBomb() {
    Utils::SetActive(fakeBomb, false);
    // A copy never steps this state: it aims at what it found at its start, and throws nothing once that is gone.
    const Ref<Object> mark = targetForced ? forcedTarget : target.GetObject();
    if (!mark || !handTransform) return;
    // The bomb falls up to 2 units short, on the thrower's side: with the mark 10 units away and a
    // draw of 1.5, it lands 8.5 units off.
    Lob(mark->Position() + Random().Range(0.0f, kGreatestShortfall) * Normalized(Position() - mark->Position()));
    currentRateTimer = rateTimer;
}

void State_EBC_Throw::Lob(Vec3 landing) {
    const Pose hand = handTransform->WorldPose();
    const Ref<E_Projectile> bomb = Shooter::Fire(projectileTemplate, {.position = hand.position,
                                                                      .rotation = hand.rotation,
                                                                      .id = shooter.NextId(*this),
                                                                      .ownerView = View(),
                                                                      .damage = kBombDamage});
    const Ref<Body> body = bomb ? bomb->Get<Body>() : nullptr;
    // Without a moving bomb no landing effect is shown either.
    if (!body) return;
    body->velocity = CalculateVelocity(landing, hand.position, flightDuration);
    Utils::SpawnEffect(landingFX, landing, kIdentity, flightDuration);
}

// The upward part cancels the fall over the flight. For 10 units on level ground in 2 s under a
// gravity of 10, it gives 5 forward and 10 up: 10 * 2 - 10 * 4 / 2 = 0 at the landing. The time
// must be above 0.
Vec3 State_EBC_Throw::CalculateVelocity(Vec3 target, Vec3 origin, float time) {
    return (target - origin) / time + std::abs(Physics::kGravity.y) * time / 2 * kUp;
}

void State_EBC_IdleCar::OnInit() {
    serverOnly = true;
    Allow(EnemyStateId::AIM);
}

}  // namespace Tavrisk
