/*
 * Takes the charger's damage from armour while it has any and otherwise from health, then shows
 * the hit, without a change of state.
 */
#include "game/enemies/charger/state_ecc_hit.h"

namespace Tavrisk {
namespace {

const Register<State_ECC_Hit> types;

constexpr float kHitFade = 0.5f;

}  // namespace

State_ECC_Hit::State_ECC_Hit() : FadingHitState(kHitFade) {}

void State_ECC_Hit::TakeDamage(const Hit& hit) {
    if (!Admits(hit)) return;
    impactEffect = hit.effect;
    int amount = hit.amount;
    if (health->hasArmor) {
        // A shot of 3 on armour becomes 0, and that 0 is also the number shown.
        if (hit.type == DamageType::GUN || hit.type == DamageType::DASH) amount = 0;
        LowerArmor(amount);
        PlayPackSound(&EnemySoundPack::armorBlockAudio);
    } else {
        LowerHealth(amount);
        CreditCombo(hit);
        PlayPackSound(&EnemySoundPack::swordHitAudio);
    }
    SendHitEffect(hit);
    SendNumber(amount);
    BlinkWhite();
}

void State_ECC_Hit::OnEnter() {
    SendToAll<&FadingHitState::RpcPlayAnim>("hit");
    // Cleared as it is read, so one impact pushes only once.
    Push(std::exchange(impactEffect, kZero));
}

void State_ECC_Hit::OnUpdate() {
    if (!IsPlaying("hit")) Exit();
}

}  // namespace Tavrisk
