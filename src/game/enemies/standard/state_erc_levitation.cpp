/*
 * Holds an enemy in the air during an aerial combo, and lays it on the ground afterwards. While it
 * is held, two objects set its position in every frame, and physics and navigation are kept off
 * it. Hits lower its health, but a lethal one leaves it at 1, and `UpdateLife` later turns that
 * into the real death. The landing is a state of its own, which keeps the colliders off until the
 * enemy stands.
 */
#include "game/enemies/standard/state_erc_levitation.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/hexa_shield.h"

namespace Tavrisk {
namespace {

const Register<State_ERC_Levitation, State_ERC_Down> types;

/// How far below the fighter a lifted enemy hangs.
constexpr float kHang = 0.5f;
constexpr float kFallFade = 0.2f;
constexpr float kLandingFade = 0.5f;

}  // namespace

void State_ERC_Levitation::Describe(Type<State_ERC_Levitation>& type) {
    using T = State_ERC_Levitation;
    type.Base<DamageIntake>()
        .Fields<&T::levitationTarget, &T::playerTransform, &T::hexaShield>()
        .Operations<&T::StartFall, &T::UpdateLife>()
        .OwnerRemotes<&T::RpcPlayHitLevitation, &T::RpcPlayLevitationFall>()
        .OwnerRemotes<&T::RpcInstantiateSwordHitLevitation, &T::RpcCleanHandlerLevitation>();
}

void State_ERC_Levitation::OnInit() {
    serverOnly = true;
    // Listening begins with the enemy and not with the hold, so `TakeDamage` has to turn away hits
    // while another state is current.
    Listen();
}

void State_ERC_Levitation::OnEnter() {
    falling = false;
    SetHeld(true);
    SendToAll<&State_ERC_Levitation::RpcPlayHitLevitation>();
    BlinkWhite();
}

void State_ERC_Levitation::OnUpdate() {
    if (!levitationTarget || !playerTransform) return;
    // The place on the ground comes from one object and the height from the other: with the
    // fighter at a height of 3, the enemy hangs at 2.5.
    Self().SetPosition(Flat(levitationTarget->Position()) + (playerTransform->Position().y - kHang) * kUp);
}

void State_ERC_Levitation::OnExit() { SetHeld(false); }

void State_ERC_Levitation::SetHeld(bool held) {
    // The two switches are opposites: a held body is kinematic and has no agent, as either would
    // pull it away from the position set in `OnUpdate`.
    if (rigidbody) rigidbody->isKinematic = held;
    EnableAgent(!held);
}

void State_ERC_Levitation::StartFall() {
    falling = true;
    SendToAll<&State_ERC_Levitation::RpcPlayLevitationFall>();
}

void State_ERC_Levitation::UpdateLife() {
    // `TakeDamage` leaves a beaten enemy at 1, so 1 counts as dead here.
    if (health->currentHealth > 1) return;
    // Not through a hit of 0, which the window after the combo's last blow would swallow along with `onDeath`.
    health->currentHealth = 0;
    health->SetLifeIndicators();
    health->Kill();
    SendToAll<&State_ERC_Levitation::RpcCleanHandlerLevitation>();
}

void State_ERC_Levitation::TakeDamage(const Hit& hit) {
    if (!IsCurrent() || !Admits(hit)) return;
    if (hexaShield) hexaShield->OpenGuard(true);
    // This is settled before any damage is dealt, so a blow that uses up the armor is still an
    // armor hit, with no combo credit and no blink.
    const bool reachesHealth = !health->hasArmor;
    if (reachesHealth) {
        PlayPackSound(&EnemySoundPack::swordHitAudio);
        LowerHealth(hit.amount);
    } else {
        LowerArmor(hit.amount);
    }
    // The death is put off until `UpdateLife`: an enemy with 5 health that takes a blow of 8 goes
    // on with 1, its life indicator already hidden.
    if (!health->IsAlive()) {
        health->ActivateLifeIndicator(false);
        health->currentHealth = 1;
    }
    SendToAll<&State_ERC_Levitation::RpcInstantiateSwordHitLevitation>(EffectPoint());
    SendNumber(hit.amount);
    if (!reachesHealth) return;
    CreditCombo(hit);
    // Once the fall has begun, the hit clip would break off the fall loop.
    if (!falling) SendToAll<&State_ERC_Levitation::RpcPlayHitLevitation>();
    BlinkWhite();
}

void State_ERC_Levitation::RpcPlayHitLevitation() { PlayAnimation("hit_levitation"); }

void State_ERC_Levitation::RpcPlayLevitationFall() { CrossFade("fall_loop", kFallFade); }

void State_ERC_Levitation::RpcCleanHandlerLevitation() {
    if (health) health->playDeathAnimation = false;
    StopListening();
}

void State_ERC_Down::Describe(Type<State_ERC_Down>& type) {
    type.Base<State>().OwnerRemotes<&State_ERC_Down::RpcPlayDown>();
}

void State_ERC_Down::OnInit() {
    serverOnly = true;
    Allow(EnemyStateId::DEATH);
}

void State_ERC_Down::OnEnter() {
    SendToAll<&State_ERC_Down::RpcPlayDown>();
    EnableColliders(false);
}

void State_ERC_Down::OnUpdate() {
    // Without an animator no clip would ever report its end, so the state leaves at the first
    // update and the colliders come back on.
    if (!anim || anim->HasFinished("fall_to_stand")) Exit();
}

void State_ERC_Down::OnExit() { EnableColliders(true); }

void State_ERC_Down::RpcPlayDown() { CrossFade("fall_down", kLandingFade); }

void State_ERC_Down::EnableColliders(bool on) {
    if (const Ref<CapsuleCollider> capsule = Get<CapsuleCollider>()) capsule->SetEnabled(on);
    if (const Ref<SphereCollider> sphere = Get<SphereCollider>()) sphere->SetEnabled(on);
}

}  // namespace Tavrisk
