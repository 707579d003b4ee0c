/*
 * Sets a destructible prop up and handles the hits it takes. The idle state marks the health as a
 * prop's, stores its path and registers the object; the hit state listens for damage, and lowers
 * health if the kind of hit is allowed.
 */
#include "game/enemies/props/state_ed_hit.h"

#include "game/core/utils.h"
#include "game/encounters/destructible_manager.h"

namespace Tavrisk {
namespace {

const Register<State_ED_Idle, State_ED_Hit> types;

constexpr float kBlastEffectLead = 0.5f;

}  // namespace

/// At creation, since a `Health` that starts first would otherwise register itself as an actor.
void State_ED_Idle::OnCreate() {
    if (const Ref<Health> own = Get<Health>()) own->isDestructible = true;
}

void State_ED_Idle::OnInit() {
    if (health) health->path = Utils::GetObjectPath(Self());
    AllowEach({EnemyStateId::PROP_HIT, EnemyStateId::PROP_DEATH});
    if (DestructibleManager::Find()) DestructibleManager::Register(Self());
}

void State_ED_Hit::Describe(Type<State_ED_Hit>& type) {
    using T = State_ED_Hit;
    type.Base<DamageIntake>()
        .Fields<&T::allowGun, &T::allowDash, &T::allowSword, &T::allowSuper, &T::allowExplosion, &T::hitClip>();
}

void State_ED_Hit::OnInit() {
    Listen();
    AllowEach({EnemyStateId::PROP_HIT, EnemyStateId::PROP_DEATH});
}

void State_ED_Hit::TakeDamage(const Hit& hit) {
    if (!health->IsAlive() || !Admits(hit)) return;
    sourceId = hit.sourceId;
    // The flags guard just the combo credit and the health; a refused hit still shows its effect,
    // blinks and sounds.
    if (IsHurtBy(hit)) {
        CreditCombo(hit);
        LowerHealth(hit.amount);
    }
    ShowHit(hit);
    BlinkWhite();
    PlayOneShot(hitClip);
}

bool State_ED_Hit::IsHurtBy(const Hit& hit) const {
    switch (hit.type) {
        case DamageType::GUN: return allowGun;
        case DamageType::DASH: return allowDash;
        case DamageType::SUPER: return allowSuper;
        case DamageType::EXPLOSION: return allowExplosion;
        // The sword types and `FINISHER` share one flag.
        default: return allowSword;
    }
}

void State_ED_Hit::ShowHit(const Hit& hit) {
    // A blast's effect moves straight towards the camera, height included, and ignores
    // `swordHitDelta`.
    if (hit.type == DamageType::EXPLOSION)
        ShowEffect(swordHitFX, Position() + kBlastEffectLead * TowardsCamera(Position()));
    else
        ShowEffect(hit.type == DamageType::SUPER ? swordHitFX : EffectOf(KindOf(hit)), EffectPoint(hit));
}

}  // namespace Tavrisk
