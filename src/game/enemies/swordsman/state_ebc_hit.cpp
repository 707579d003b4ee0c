#include "game/enemies/swordsman/state_ebc_hit.h"

namespace Tavrisk {
namespace {

const Register<State_EBC_Hit> types;

constexpr float kHitFade = 0.1f;
constexpr float kReelTime = 0.5f;
constexpr float kSparkLead = 0.5f;

bool TossCoin() { return Random().Range(0, 2) == 1; }

bool IsSideStroke(const Hit& hit) { return hit.type == DamageType::SWORD_LEFT || hit.type == DamageType::SWORD_RIGHT; }

}  // namespace

State_EBC_Hit::State_EBC_Hit() : FadingHitState(kHitFade) {}

void State_EBC_Hit::Describe(Type<State_EBC_Hit>& type) {
    using T = State_EBC_Hit;
    type.Base<FadingHitState>()
        .Fields<&T::stopBullets, &T::canRandomlyStopBullets, &T::stopAtk, &T::bufferHit, &T::warnAtk>();
}

void State_EBC_Hit::OnInit() {
    FadingHitState::OnInit();
    serverOnly = true;
    curBufferHit = bufferHit;
    Allow(EnemyStateId::VANISH);
}

void State_EBC_Hit::CmdTakeDamage(const Hit& hit) {
    if (!Admits(hit)) return;
    impactEffect = hit.effect;
    const Outcome outcome = Meet(hit);
    SendHitEffect(KindOf(hit),
                  IsSideStroke(hit) ? Position() + kSparkLead * TowardsCamera(Position()) : EffectPoint(hit));
    SendNumber(outcome.amount);
    if (outcome.reacting) Set();
    if (!blockedHit) CreditCombo(hit);
    if (bufferHit != -1) CountTowardsCounter();
}

State_EBC_Hit::Outcome State_EBC_Hit::Meet(const Hit& hit) {
    switch (KindOf(hit)) {
        case HitKind::Gun: return MeetShot(hit);
        case HitKind::Dash: return MeetDash(hit);
        case HitKind::Blast: return MeetBlast(hit);
        case HitKind::Blade: return MeetStroke(hit);
    }
    return {};
}

State_EBC_Hit::Outcome State_EBC_Hit::MeetShot(const Hit& hit) {
    if (health->hasArmor) return BounceOffArmor();
    return stopBullets || (canRandomlyStopBullets && TossCoin()) ? Guard(GuardType::HORIZONTAL) : Land(hit);
}

State_EBC_Hit::Outcome State_EBC_Hit::MeetStroke(const Hit& hit) {
    if (health->hasArmor) return DentArmor(hit);
    const GuardType parry = IsSideStroke(hit) ? GuardType::VERTICAL : GuardType::HORIZONTAL;
    if (IsFriendly(hit)) return Guard(parry);
    if (stopAtk || !IsAttacking()) return TossCoin() ? Land(hit) : Guard(parry);
    return {.amount = Land(hit).amount, .reacting = false};
}

State_EBC_Hit::Outcome State_EBC_Hit::MeetDash(const Hit& hit) {
    if (health->hasArmor) return BounceOffArmor();
    if (IsFriendly(hit)) return {};
    const bool stuns = stateMachine->Has(EnemyStateId::STUNNED);
    if (stuns) stateMachine->Set(EnemyStateId::STUNNED);
    return {.amount = Land(hit).amount, .reacting = !stuns};
}

State_EBC_Hit::Outcome State_EBC_Hit::MeetBlast(const Hit& hit) {
    if (health->hasArmor) return DentArmor(hit);
    return IsFriendly(hit) ? Guard(GuardType::HORIZONTAL) : Land(hit);
}

State_EBC_Hit::Outcome State_EBC_Hit::Guard(GuardType type) {
    blockedHit = true;
    guardtype = type;
    PlayPackSound(&EnemySoundPack::shieldBlockAudio, BLOCK_VOLUME);
    return {.amount = 0, .reacting = true};
}

State_EBC_Hit::Outcome State_EBC_Hit::Land(const Hit& hit) {
    blockedHit = false;
    LowerHealth(hit.amount);
    PlayPackSound(&EnemySoundPack::swordHitAudio);
    return {.amount = hit.amount, .reacting = true};
}

State_EBC_Hit::Outcome State_EBC_Hit::DentArmor(const Hit& hit) {
    LowerArmorWithOverflow(hit.amount);
    PlayPackSound(&EnemySoundPack::swordHitArmorAudio, SOFT_VOLUME);
    return {.amount = hit.amount, .reacting = false};
}

State_EBC_Hit::Outcome State_EBC_Hit::BounceOffArmor() {
    PlayPackSound(&EnemySoundPack::armorBlockAudio);
    return {};
}

bool State_EBC_Hit::IsAttacking() const {
    return stateMachine->IsIn(EnemyStateId::GUARD) || stateMachine->IsIn(EnemyStateId::ATTACK);
}

void State_EBC_Hit::CountTowardsCounter() {
    if (--curBufferHit > 0) return;
    curBufferHit = bufferHit;
    if (IsAttacking() || !stateMachine->Has(EnemyStateId::GUARD) || !stateMachine->Has(EnemyStateId::ATTACK)) return;
    PlayOneShot(warnAtk);
    stateMachine->Set(EnemyStateId::GUARD);
}

void State_EBC_Hit::OnEnter() {
    EnableAgent(true);
    StopRoutine<&State_EBC_Hit::ExitState>();
    ShowReaction(guardtype == GuardType::VERTICAL ? "hit_sword_vert" : "hit_sword_horiz");
    Push(std::exchange(impactEffect, kZero));
    StartRoutine<&State_EBC_Hit::ExitState>();
}

Routine State_EBC_Hit::ExitState() {
    co_await Seconds(kReelTime);
    Exit();
}

}  // namespace Tavrisk
