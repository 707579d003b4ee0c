#include "game/enemies/swordsman/sword_attacks.h"

#include "engine/physics/collider.h"
#include "engine/render/lines.h"
#include "game/core/hud_manager.h"
#include "game/core/utils.h"
#include "game/encounters/area_damage.h"
#include "game/player_gear/camera/camera_follow.h"

namespace Tavrisk {
namespace {

const Register<State_EBC_Attack, State_EBC_Vanish, State_EBC_Repulse> types;

constexpr float kSwordReach = 2;
constexpr float kClipStartTime = 0.1f;
constexpr float kTrailTime = 0.3f;

constexpr float kWarningTime = 3.9f;
constexpr float kTimeAway = 4;
constexpr float kWarningHeight = 2;
constexpr float kPuffHeight = 0.5f;
constexpr float kVanishVolume = 3;
constexpr float kLandingVolume = 2;
constexpr float kLandingShake = 0.04f;

constexpr float kRepulseDelay = 0.1f;
constexpr float kRepulseTime = 1;
constexpr float kRepulseRange = 5;

/// A trail that is switched on goes off again by itself.
void EmitTrail(Ref<WeaponTrail> trail, bool emit) {
    if (!trail) return;
    constexpr std::string_view kEndCall = "EndTrail";
    trail->emit = emit;
    trail->CancelCalls(kEndCall);
    if (emit) trail->CallAfter(kTrailTime, [trail] { trail->emit = false; }, kEndCall);
}

}  // namespace

State_EBC_Attack::State_EBC_Attack() {
    minAttackDistance = kSwordReach;
    damageType = DamageType::SWORD;
}

void State_EBC_Attack::Describe(Type<State_EBC_Attack>& type) {
    using T = State_EBC_Attack;
    type.Base<MeleeAttackState>()
        .Fields<&T::swordTrail>()
        .Operations<&T::StartTrail, &T::Attack>()
        .OwnerRemotes<&T::RpcPlayAttack, &T::RpcEmitTrail, &T::RPCAttack>();
}

void State_EBC_Attack::OnInit() {
    id = EnemyStateId::ATTACK;
    serverOnly = true;
    RpcEmitTrail(false);
    AllowEach({EnemyStateId::HIT, EnemyStateId::DEATH, EnemyStateId::IDLE});
}

bool State_EBC_Attack::IsPlayerInRange() {
    target.KeepOrReplace();
    return target.Distance() <= minAttackDistance;
}

void State_EBC_Attack::OnEnter() {
    EnableAgent(true);
    WarnOfAttack();
    SendToAll<&State_EBC_Attack::RpcPlayAttack>();
}

void State_EBC_Attack::OnUpdate() {
    if (startCheckAnim && !IsPlaying("scratch1")) ReturnToGuard();
}

void State_EBC_Attack::OnExit() {
    EnableAgent(false);
    startCheckAnim = false;
    timer = 0;
    SendToAll<&State_EBC_Attack::RpcEmitTrail>(false);
}

void State_EBC_Attack::StartTrail() { SendToAll<&State_EBC_Attack::RpcEmitTrail>(true); }

void State_EBC_Attack::Attack() {
    if (CanStrike()) SendToAll<&State_EBC_Attack::RPCAttack>(target->ViewId(), StrikePoint());
}

void State_EBC_Attack::RpcPlayAttack() {
    SetAnimatorTrigger("Attack1");
    CallAfter<&State_EBC_Attack::StartCheckAnim>(kClipStartTime);
}

void State_EBC_Attack::RpcEmitTrail(bool emit) { EmitTrail(swordTrail, emit); }

void State_EBC_Vanish::Describe(Type<State_EBC_Vanish>& type) {
    using T = State_EBC_Vanish;
    type.Base<State>()
        .Fields<&T::timeBetweenAttacks, &T::attackDamage, &T::damageRange, &T::swordTrail, &T::renderer, &T::sword>()
        .Fields<&T::vanishFX, &T::earthquakeFX, &T::vanishClip, &T::earthquakeClip>()
        .Operations<&T::StartTrail, &T::Earthquake>()
        .OwnerRemotes<&T::RpcPlayVanish, &T::RpcEndVanish, &T::RpcEmitTrailVanish>();
}

void State_EBC_Vanish::OnInit() {
    serverOnly = true;
    RpcEmitTrailVanish(false);
    AllowEach({EnemyStateId::DEATH, EnemyStateId::IDLE});
}

bool State_EBC_Vanish::IsValid() {
    timer += Clock::Delta();
    return timer >= timeBetweenAttacks;
}

void State_EBC_Vanish::OnEnter() {
    EnableAgent(false);
    SendToAll<&State_EBC_Vanish::RpcPlayVanish>();
}

void State_EBC_Vanish::OnExit() {
    EnableAgent(false);
    timer = 0;
    SendToAll<&State_EBC_Vanish::RpcEmitTrailVanish>(false);
    SendToAll<&State_EBC_Vanish::RpcEndVanish>();
}

void State_EBC_Vanish::RpcPlayVanish() {
    away = true;
    Instantiate(vanishFX, Position() + kPuffHeight * kUp);
    PlayOneShot(vanishClip, kVanishVolume);
    SetVisible(false);
    SetTangible(false);
    CallAfter<&State_EBC_Vanish::ShowWarning>(kWarningTime);
    CallAfter<&State_EBC_Vanish::FlyingAttack>(kTimeAway);
}

void State_EBC_Vanish::RpcEndVanish() {
    away = false;
    CancelAllCalls();
    SetVisible(true);
    if (health->IsAlive()) SetTangible(true);
}

void State_EBC_Vanish::ShowWarning() {
    target.TakeClosest();
    if (target) Self().SetPosition(target->Position());
    if (const Ref<HUDManager> hud = HUDManager::Find()) hud->DisplayWarning(Position(), kWarningHeight);
}

void State_EBC_Vanish::FlyingAttack() {
    PlayOneShot(vanishClip, kVanishVolume);
    health->Blink(Health::BLINK_RED);
    SetVisible(true);
    EmitTrail(swordTrail, true);
    PlayAnimation("atk_vanish");
}

void State_EBC_Vanish::StartTrail() { SendToAll<&State_EBC_Vanish::RpcEmitTrailVanish>(true); }

void State_EBC_Vanish::RpcEmitTrailVanish(bool emit) { EmitTrail(swordTrail, emit); }

void State_EBC_Vanish::Earthquake() {
    if (!std::exchange(away, false) || !health->IsAlive()) return;
    Instantiate(earthquakeFX, Position());
    PlayOneShot(earthquakeClip, kLandingVolume);
    SetTangible(true);
    if (IsMine()) Exit();
    CameraFollow::ShakeMain(kLandingShake);
    // Whoever stands near is hurt, of either side, and the shock carries no point.
    const auto isOther = [this](const Health& victim) { return health != &victim; };
    DamageAreaAsIs({.center = Position(), .radius = damageRange, .props = false, .accepts = isOther},
                   {.amount = attackDamage, .type = DamageType::EXPLOSION, .sourceId = ViewId()});
}

void State_EBC_Vanish::SetVisible(bool on) {
    if (renderer) renderer->SetEnabled(on);
    Utils::SetActive(sword, on);
}

void State_EBC_Vanish::SetTangible(bool on) {
    if (const Ref<CapsuleCollider> capsule = Get<CapsuleCollider>()) capsule->SetEnabled(on);
    health->ActivateLifeIndicator(on);
    health->autoAim = on;
}

void State_EBC_Repulse::Describe(Type<State_EBC_Repulse>& type) {
    using T = State_EBC_Repulse;
    type.Base<State>().Fields<&T::repulseFX>().OwnerRemotes<&T::RpcPlayRepulseFX>();
}

void State_EBC_Repulse::OnInit() {
    serverOnly = true;
    target.TakeClosest();
}

void State_EBC_Repulse::OnEnter() {
    health->Blink(Health::BLINK_RED);
    SendToAll<&State_EBC_Repulse::RpcPlayRepulseFX>();
    target.KeepOrReplace();
    CallAfter<&State_EBC_Repulse::RepulsePlayer>(kRepulseDelay);
    CallAfter<&State::Exit>(kRepulseTime);
}

void State_EBC_Repulse::RepulsePlayer() {
    // A sword fighter that died in the meantime stuns nobody.
    if (health->IsAlive() && target.Distance() <= kRepulseRange) StunFighter(*target.playerHealth);
}

}  // namespace Tavrisk
