#include "game/enemies/shield/shield_states.h"

#include "engine/physics/body.h"

namespace Tavrisk {
namespace {

const Register<State_ESC_Hit, State_ES_Stunned> types;

constexpr float kHitFade = 0.2f;
/// Degrees off its front beyond which a blow makes it turn.
constexpr float kShieldArc = 80;

bool IsStunningDash(const Hit& hit, const Health& bearer) {
    return hit.type == DamageType::DASH && !bearer.hasArmor && bearer.stateMachine->Has(EnemyStateId::STUNNED);
}

}  // namespace

State_ESC_Hit::State_ESC_Hit() : FadingHitState(kHitFade) {}

void State_ESC_Hit::Describe(Type<State_ESC_Hit>& type) {
    using T = State_ESC_Hit;
    type.Base<FadingHitState>().Fields<&T::shieldFXTransform, &T::shieldBlockFX>().OwnerRemotes<&T::RpcLookAt>();
}

void State_ESC_Hit::TakeDamage(const Hit& hit) {
    if (!Admits(hit)) return;
    if (IsStunningDash(hit, *health)) {
        blockedHit = false;
        return Stagger(hit, EnemyStateId::STUNNED);
    }
    const HitKind kind = KindOf(hit);
    blockedHit = kind != HitKind::Blast;
    if (!blockedHit) TakeBlastBehindShield(hit.amount);
    if (kind != HitKind::Dash || !health->hasArmor) SendHitEffect(hit);
    SendNumber(blockedHit ? 0 : hit.amount);
    const bool reacting = blockedHit ? kind != HitKind::Blade || hit.type == DamageType::SWORD_UP : !health->hasArmor;
    if (reacting) Stagger(hit, EnemyStateId::HIT);
    if (blockedHit) ShowBlock(hit.point);
}

void State_ESC_Hit::Stagger(const Hit& hit, std::string_view stateId) {
    stateMachine->Set(stateId);
    if (!blockedHit) CreditCombo(hit);
    if (rigidbody && !Near(hit.effect, kZero)) rigidbody->velocity = hit.effect;
}

void State_ESC_Hit::ShowBlock(Vec3 hitPoint) {
    PlayPackSound(&EnemySoundPack::shieldBlockAudio, BLOCK_VOLUME);
    if (shieldFXTransform) {
        const Pose shield = shieldFXTransform->WorldPose();
        Instantiate(shieldBlockFX,
                    {.position = shield.position, .rotation = shield.rotation, .parent = shieldFXTransform});
    }
    if (Angle(Flat(Forward()), Flat(hitPoint - Position())) > kShieldArc)
        SendToAll<&State_ESC_Hit::RpcLookAt>(hitPoint);
}

void State_ESC_Hit::OnEnter() {
    EnableAgent(true);
    ShowReaction("hit_shield");
}

/// It does not wait for the cross-fade, so the bearer walks on while the clip plays: shots cannot pin it down.
void State_ESC_Hit::OnUpdate() {
    // A copy that popped would mirror that to the owner, whatever the owner is doing by then.
    if (IsMine() && !IsPlaying(blockedHit ? "hit_shield" : "hit")) Exit();
}

void State_ES_Stunned::Describe(Type<State_ES_Stunned>& type) {
    using T = State_ES_Stunned;
    type.Base<StunState>().Fields<&T::weakSpotHealth, &T::onWeakSpotHit>();
}

void State_ES_Stunned::OnInit() {
    StunState::OnInit();
    if (weakSpotHealth) weakSpotHealth->Damaged.Add(this, &State_ES_Stunned::TakeDamageWeakSpot);
}

void State_ES_Stunned::TakeDamage(const Hit& hit) {
    if (!Admits(hit)) return;
    // Unlike the shield's own handler, it does not ask whether a stun is there to enter.
    if (hit.type == DamageType::DASH && !health->hasArmor) return stateMachine->Set(EnemyStateId::STUNNED);
    const HitKind kind = KindOf(hit);
    if (kind == HitKind::Blast)
        TakeBlastBehindShield(hit.amount);
    else
        PlayPackSound(&EnemySoundPack::shieldBlockAudio, BLOCK_VOLUME);
    if (kind != HitKind::Dash) SendHitEffect(hit);
    SendNumber(kind == HitKind::Blast ? hit.amount : 0);
}

void State_ES_Stunned::TakeDamageWeakSpot(const Hit& hit) {
    // The bearer's health is lowered only where it is owned.
    if (IsRepeat(hit) || !IsMine()) return;
    previousHitID = hit.id;
    LowerHealth(hit.amount);
    SendHitEffect(hit, EFFECT_SUFFIX);
    if (hit.type == DamageType::DASH) stunTimer = duration;
    // Not through `TakeDamage`: a stroke that touched the shield too has just opened the invulnerability window.
    health->SetLifeIndicators();
    if (!health->IsAlive()) health->Kill();
    PlayPackSound(&EnemySoundPack::swordHitAudio);
    weakSpotHealth->Blink(Health::BLINK_WHITE);
    SendNumber(hit.amount);
    Push(hit.effect);
    CreditCombo(hit);
    const Ref<State> hitState = stateMachine->Find(EnemyStateId::HIT);
    if (health->IsAlive() && hitState && hitState->IsAllowed()) onWeakSpotHit();
}

}  // namespace Tavrisk
