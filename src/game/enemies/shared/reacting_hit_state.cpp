/*
 * Takes a hit through a fixed course: filters, shield, damage rules, effect and number, then the
 * reaction. One Outcome passes through the steps, each of which may change what the later ones do.
 * Entering the state is just one part of a reaction, so hits are handled whether or not it is
 * current. Once current, it has all peers play the clip and leaves when the clip has ended.
 */
#include "game/enemies/shared/reacting_hit_state.h"

#include "engine/render/renderer.h"
#include "game/core/game_manager.h"
#include "game/core/hexa_shield.h"
#include "game/levels/network/player_network.h"

namespace Tavrisk {
namespace {

// The count is tested before it is raised, so ten hits react as usual and the eleventh starts the
// escape.
constexpr int kHitsBeforeEscape = 10;
constexpr float kKillPush = 8;

}  // namespace

void ReactingHitState::Describe(Type<ReactingHitState>& type) {
    using T = ReactingHitState;
    type.Base<EnemyHitState>()
        .Fields<&T::reactToHit, &T::onlyIfVisible, &T::hexaShield, &T::onHit, &T::hitCount>()
        .OwnerRemotes<&T::RpcPlayHit>();
}

void ReactingHitState::OnInit() {
    serverOnly = true;
    Listen();
    AllowEach({EnemyStateId::HIT, EnemyStateId::DEATH});
}

void ReactingHitState::TakeDamage(const Hit& hit) {
    if (IsFriendly(hit) || IsOutOfSight() || !Admits(hit)) return;
    Outcome outcome{.amount = hit.amount, .effect = KindOf(hit), .effectPoint = EffectPoint(hit)};
    // Must come before the damage rules, which read the amount and the shielded flag that it sets.
    if (hexaShield) MeetShield(hit, outcome);
    ApplyDamage(hit, outcome);
    SendHitEffect(outcome.effect, outcome.effectPoint);
    // Sent after the rules, so that a deflected hit shows 0 and not its first amount.
    SendNumber(outcome.amount);
    if (outcome.reacting) React(hit, outcome);
    // Asked even when the hit did not react. It follows the reaction, so its push adds to that of
    // the hit.
    if (!health->IsAlive()) FallToKiller(hit);
}

bool ReactingHitState::IsOutOfSight() const {
    // An actor without a renderer counts as visible.
    return onlyIfVisible && health->renderer && !health->renderer->IsVisible();
}

void ReactingHitState::MeetShield(const Hit& hit, Outcome& outcome) {
    // A shot sparks on the shield, which stands in front.
    if (outcome.effect == HitKind::Gun) outcome.effectPoint += Forward();
    // True lets the hit through with its full amount, and opens the guard.
    if (hexaShield->TakeDamage(hit)) {
        hexaShield->OpenGuard(true);
        return;
    }
    hexaShield->Protect();
    // The damage rules still run for a stopped hit, but with 0 to deal: a shot at an enemy without
    // armour plays its sound and shows 0.
    outcome.amount = 0;
    outcome.reacting = false;
    // Matters only if an heir's damage rule turns the reaction on again.
    outcome.keepsState = true;
    outcome.shielded = true;
}

void ReactingHitState::ApplyDamage(const Hit& hit, Outcome& outcome) {
    switch (KindOf(hit)) {
        case HitKind::Gun: return ApplyShot(outcome);
        case HitKind::Dash: return ApplyDash(outcome);
        case HitKind::Blast: return ApplyBlast(outcome);
        case HitKind::Blade: return ApplyBlade(outcome);
    }
}

void ReactingHitState::Deflect(Outcome& outcome) {
    PlayPackSound(&EnemySoundPack::armorBlockAudio);
    outcome.amount = 0;
    outcome.reacting = false;
}

void ReactingHitState::ApplyShot(Outcome& outcome) {
    if (health->hasArmor) return Deflect(outcome);
    LowerHealth(outcome.amount);
    PlayPackSound(&EnemySoundPack::swordHitAudio);
}

void ReactingHitState::ApplyDash(Outcome& outcome) {
    if (health->hasArmor) return Deflect(outcome);
    // A dash that the shield stopped must not stun. Returning here also leaves keepsState as the
    // shield set it.
    if (outcome.shielded) return;
    // The stun is entered below, and keepsState then stops the reaction from replacing it with
    // this state. An enemy that has no stun reacts as to any other hit.
    outcome.keepsState = stateMachine->Has(EnemyStateId::STUNNED);
    if (outcome.keepsState)
        stateMachine->Set(EnemyStateId::STUNNED);
    else
        PlayPackSound(&EnemySoundPack::swordHitAudio);
    LowerHealth(outcome.amount);
}

void ReactingHitState::ApplyBlast(Outcome& outcome) {
    if (health->hasArmor) {
        LowerArmorWithOverflow(outcome.amount);
        BlinkWhite();
        // Armour takes the blow without a flinch; the blink above stands in for the one that the
        // reaction would give.
        outcome.reacting = false;
    } else {
        LowerHealth(outcome.amount);
    }
    PlayPackSound(&EnemySoundPack::swordHitAudio, SOFT_VOLUME);
}

void ReactingHitState::ApplyBlade(Outcome& outcome) {
    if (health->hasArmor) {
        LowerArmor(outcome.amount);
        BlinkWhite();
        PlayPackSound(&EnemySoundPack::swordHitArmorAudio, SOFT_VOLUME);
        outcome.reacting = false;
    } else {
        LowerHealth(outcome.amount);
        PlayPackSound(&EnemySoundPack::swordHitAudio, SOFT_VOLUME);
    }
}

void ReactingHitState::React(const Hit& hit, const Outcome& outcome) {
    // A killing blow may start the escape too: the enemy falls once it is back in its default state.
    if (hitCount >= kHitsBeforeEscape && stateMachine->Has(EnemyStateId::AVOID)) {
        // The escape takes the place of the whole reaction: no event, combo credit, blink or push.
        // The count starts over, so the next escape needs ten more reacting hits.
        hitCount = 0;
        stateMachine->Set(EnemyStateId::AVOID);
        return;
    }
    onHit();
    CreditCombo(hit);
    if (!outcome.keepsState) EnterReaction();
    BlinkWhite();
    Push(hit.effect);
    ++hitCount;
}

void ReactingHitState::EnterReaction() {
    if (reactToHit) Set();
}

void ReactingHitState::FallToKiller(const Hit& hit) {
    if (hexaShield) hexaShield->Self().Destroy();
    // Away from the killer at a fixed speed, however far off it stands: a killer at x 0 and an
    // enemy at x 3 give a push of 8 along x. A source that is no player gives none.
    if (const Ref<PlayerNetwork> killer = GameManager::FindPlayerNetwork(hit.sourceId))
        Push(kKillPush * Normalized(Position() - killer->Position()));
}

void ReactingHitState::OnEnter() {
    clip.Reset();
    EnableAgent(true);
    SendToAll<&ReactingHitState::RpcPlayHit>();
}

void ReactingHitState::RpcPlayHit() { PlayAnimation(hitAnimation); }

void ReactingHitState::OnUpdate() {
    if (clip.HasEnded(anim, hitAnimation)) Exit();
}

void ReactingHitState::OnExit() {
    EnableAgent(false);
    // A living enemy keeps its handler, since the next hit may come while another state is
    // current.
    if (!health->IsAlive()) SendToAll<&EnemyHitState::RpcCleanHandler>();
}

}  // namespace Tavrisk
