/*
 * Runs the sand worm's fight: the default state turns to its opponent and picks an attack by
 * distance and countdown, and the attack plays its clip on every peer. While attacking, the worm
 * goes on turning until a clip event sets stopLookAt. Poison is thrown on a computed arc when its
 * clip asks for it, and death is played on every peer as the body sinks and is removed.
 */
#include "game/encounters/bosses/worm/worm_states.h"

#include "engine/physics/physics.h"
#include "game/encounters/bosses/attack_countdown.h"

namespace Tavrisk {
namespace {

const Register<State_ESW_Default, State_ESW_Atk_Rush, State_ESW_Atk_Tail, State_ESW_Atk_Poison, State_ESW_Hit,
               State_ESW_Death>
    types;

constexpr const char* kHitState = "State_ESW_Hit";
constexpr const char* kDeathState = "State_ESW_Death";
constexpr const char* kRushState = "State_ESW_Atk_Rush";
constexpr const char* kTailState = "State_ESW_Atk_Tail";
constexpr const char* kPoisonState = "State_ESW_Atk_Poison";

constexpr float kRushRange = 7;
constexpr float kTailRange = 9;
constexpr float kSpitFlightTime = 1;
constexpr float kSinkingTime = 5;

}  // namespace

void State_ESW_Default::Describe(Type<State_ESW_Default>& type) {
    using T = State_ESW_Default;
    type.Base<GiantIdleState>()
        .Fields<&T::rotationSpeed, &T::timerBeforeRush, &T::timerBeforeTail, &T::timerBeforePoison>();
}

void State_ESW_Default::OnInit() { AllowEach({kHitState, kDeathState, kRushState, kPoisonState, kTailState}); }

void State_ESW_Default::OnUpdate() {
    if (!target) return target.TakeClosest();
    TurnTowards(Self(), target->Position(), rotationSpeed);
    const float distance = target.Distance();
    // The distance is tested first, so a countdown out of range keeps its value instead of
    // advancing. At a distance of 8 the rush timer stands still while the tail timer counts; at 5
    // both can advance, with the rush checked first.
    if (distance < kRushRange && CountTowardsAttack(curRushTimer, timerBeforeRush, CountdownPace::Erratic))
        stateMachine->Set(kRushState);
    else if (distance < kTailRange && CountTowardsAttack(curTailTimer, timerBeforeTail, CountdownPace::Erratic))
        stateMachine->Set(kTailState);
    else if (IsSpitDue(distance))
        stateMachine->Set(kPoisonState);
}

bool State_ESW_Default::IsSpitDue(float distance) {
    // From 9 units on, neither rush nor tail can be chosen, so the spit is due at once, whatever
    // its timer says. The step added below stays in the timer and shortens a later wait at closer
    // range.
    if (distance < kTailRange) return CountTowardsAttack(curPoisonTimer, timerBeforePoison, CountdownPace::Erratic);
    curPoisonTimer += CountdownStep(CountdownPace::Erratic);
    return true;
}

void WormAttack::Describe(Type<WormAttack>& type) {
    type.Base<State>().Fields<&WormAttack::rotationSpeed>().Operations<&WormAttack::StopLookAt>();
}

void WormAttack::OnInit() { AllowEach({kHitState, kDeathState}); }

void WormAttack::OnEnter() {
    // An attack cut short may not reach the event that frees its aim. Without this reset the next
    // one of the same kind would start with its aim held.
    stopLookAt = false;
    BossClipAttack::OnEnter();
    StartRetargeting();
}

void WormAttack::OnUpdate() {
    // Holding the aim stops the turning alone; the base's update runs either way.
    if (!stopLookAt && HasLivingTarget()) TurnTowards(Self(), target->Position(), rotationSpeed);
    BossClipAttack::OnUpdate();
}

void State_ESW_Atk_Rush::Describe(Type<State_ESW_Atk_Rush>& type) {
    type.Base<WormAttack>().OwnerRemotes<&State_ESW_Atk_Rush::RpcPlayWormRush>();
}

void State_ESW_Atk_Tail::Describe(Type<State_ESW_Atk_Tail>& type) {
    type.Base<WormAttack>().OwnerRemotes<&State_ESW_Atk_Tail::RpcPlayWormTail>();
}

void State_ESW_Atk_Poison::Describe(Type<State_ESW_Atk_Poison>& type) {
    using T = State_ESW_Atk_Poison;
    // The shooter is a plain member, so its remote is described through the state that owns it.
    type.Base<WormAttack>()
        .Fields<&T::projectileTemplate, &T::mouthTransform, &T::projectileDamage>()
        .OwnerRemotes<&T::RpcPlayWormPoison>()
        .MemberRemotes<&Shooter::RPCDestroyBullet>();
}

void State_ESW_Atk_Poison::FirePoison() {
    if (!HasLivingTarget() || !mouthTransform) return;
    const Vec3 origin = mouthTransform->Position();
    const Ref<E_Projectile> spit = Shooter::Fire(
        projectileTemplate,
        {.position = origin, .id = shooter.NextId(*this), .ownerView = View(), .damage = projectileDamage});
    // Solves the arc for a landing after one second: the distance over the time, less half of what
    // gravity adds in that time. For a level target 6 units ahead and a gravity of 10 downwards,
    // the speed is 6 forward and 5 up, and after one second the rise and fall cancel out. The
    // target's position is taken at firing, so a moving opponent can get away.
    if (const Ref<Body> body = spit ? spit->Get<Body>() : nullptr)
        body->velocity = (target->Position() - origin) / kSpitFlightTime - Physics::kGravity * (kSpitFlightTime / 2);
}

void State_ESW_Hit::OnInit() {
    GiantHitState::OnInit();
    AllowEach({kHitState, kDeathState});
}

void State_ESW_Death::Describe(Type<State_ESW_Death>& type) {
    using T = State_ESW_Death;
    type.Base<EnemyDeathState>().Fields<&T::deathFX, &T::deathFXdeltaY>().OwnerRemotes<&T::RpcOnDeath>();
}

// The remote plays the death on every peer, while the blink and the pickups are started from here
// and are not part of it.
void State_ESW_Death::Die() {
    health->Blink(Health::BLINK_WHITE);
    SendToAll<&State_ESW_Death::RpcOnDeath>();
    DropPickups();
}

void State_ESW_Death::RpcOnDeath() {
    MakePassable();
    FadeInSeconds(anim, "Death", BossState::CLIP_FADE);
    // Once kinematic, the body no longer answers to gravity or collisions, which would otherwise
    // work against the sinking.
    if (rigidbody) rigidbody->isKinematic = true;
    isSinking = true;
    Self().DestroyAfter(kSinkingTime);
    Instantiate(deathFX, Position() + deathFXdeltaY * kUp);
    PlayClip(deathClip);
}

void State_ESW_Death::OnUpdate() {
    // Does nothing until RpcOnDeath has set the flag, so the worm does not sink before its death
    // is played.
    if (isSinking) Sink();
}

}  // namespace Tavrisk
