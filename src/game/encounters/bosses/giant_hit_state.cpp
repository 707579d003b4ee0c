/*
 * Adapts the shared hit handling to a giant: shots can be made to bounce off, dashes do damage
 * without a stun, and the rest goes through the base rules before the reaction is decided.
 */
#include "game/encounters/bosses/giant_hit_state.h"

namespace Tavrisk {

void GiantHitState::Describe(Type<GiantHitState>& type) {
    type.Base<ReactingHitState>().Fields<&GiantHitState::noGunEffect>();
}

void GiantHitState::OnInit() {
    serverOnly = true;
    hitAnimation = "Hit";
    // Without a body at hand, neither a blow nor the killer pushes it.
    rigidbody = nullptr;
    Listen();
}

void GiantHitState::ApplyDamage(const Hit& hit, Outcome& outcome) {
    const HitKind kind = KindOf(hit);
    // Read before the base applies the damage, so a blast that takes the last armour still counts
    // as one on armour and not as one on the bare body.
    const bool armored = health->hasArmor;
    reactToHit = armored && kind == HitKind::Blast;
    if (kind == HitKind::Gun && noGunEffect) return Deflect(outcome);
    if (kind == HitKind::Dash) return ApplyDashWithoutStun(outcome);
    ReactingHitState::ApplyDamage(hit, outcome);
    if (kind == HitKind::Gun) return;
    outcome.reacting = !outcome.shielded || (kind == HitKind::Blast && !armored);
}

void GiantHitState::ApplyDashWithoutStun(Outcome& outcome) {
    if (health->hasArmor) return Deflect(outcome);
    // A shielded giant takes nothing from a dash, not even the sound.
    if (outcome.shielded) return;
    PlayPackSound(&EnemySoundPack::swordHitAudio);
    LowerHealth(outcome.amount);
}

}  // namespace Tavrisk
