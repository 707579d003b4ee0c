/*
 * Turns damage to a fighter into lost health, a flinch and numbers on the screen, with a separate
 * path while it is stunned. Both states listen to the health's Damaged event, work out the loss
 * after shields, and send that result to the peers, which check it before showing it. In the
 * ordinary path a positive loss also enters the hit state, whose Flinch applies the knock-back;
 * the stunned path shows the damage without a flinch.
 */
#include "game/player/damage/state_mc_hit.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/render/renderer.h"
#include "game/core/health.h"
#include "game/core/hud/hud_widgets.h"
#include "game/core/hud_manager.h"
#include "game/core/utils.h"
#include "game/enemies/shared/stun_look.h"
#include "game/levels/level_manager.h"
#include "game/meta/perks/perk.h"
#include "game/player/blow_check.h"
#include "game/player_gear/camera/camera_follow.h"
#include "game/player_gear/combo_manager.h"
#include "game/player_gear/controls/action_buttons.h"

namespace Tavrisk {
namespace {

const Register<State_MC_Hit, State_MC_Stunned> types;

constexpr Color kHurt{1, 0, 0, 1};
constexpr Color kUnhurt{1, 0.92f, 0.016f, 1};
constexpr float kHurtShake = 0.05f;
constexpr float kArmorVolume = 0.6f;

}  // namespace

// The perk stops gun damage alone, and only while it is started; sword blows pass through it.
bool HurtState::IsShielded(DamageType type) const {
    const Ref<ShieldPerk> shield = Get<ShieldPerk>();
    return type == DamageType::GUN && shield && shield->started;
}

// Copies of another peer's fighter return at once. A zero, as left by a shield or armour, brings
// no red flash and no local number, but is still sent to the others in the second colour.
void HurtState::ShowDamage(int amount) const {
    if (!IsMine()) return;
    if (amount > 0) {
        if (const Ref<HUDManager> hud = HUDManager::Find()) hud->DisplayDamage(Position(), amount, kHurt, true);
        if (const Ref<DamageImage> flash = DamageImage::Find()) flash->Flash();
    }
    // Kept on purpose: this reaches the other peers by itself; were each copy to call it, they would show the number
    // once for every peer.
    HUDManager::DisplayDamageNetwork(ViewId(), Position(), amount, amount > 0 ? kHurt : kUnhurt, true);
}

void State_MC_Hit::Describe(Type<State_MC_Hit>& type) {
    using T = State_MC_Hit;
    type.Base<State>().Fields<&T::hitAudio, &T::swordHitArmorAudio>().OwnerRemotes<&T::RpcTakeDamage>();
}

void State_MC_Hit::OnInit() {
    health->Damaged.Add(this, &State_MC_Hit::TakeDamage);
    AllowEach({"State_MC_Hit", "State_MC_Stunned", "State_MC_Death"});
}

void State_MC_Hit::TakeDamage(const Hit& hit) {
    // Kept on purpose: zones, traps and the slash super touch the copy on every peer, and a copy that took the hit
    // would make the owner flinch at damage it never took. Only the owner's counts.
    if (IsMine() && IsAllowed()) SendToAll<&State_MC_Hit::RpcTakeDamage>(Absorb(hit), hit.effect);
}

// Runs on the owner before the call goes out, so health and armour are charged once and the peers
// receive the result. The shield is asked first, then armour, then health: a 30-point hit with 2
// armour left takes 1 armour and returns 0, while without armour it takes 30 health and returns
// 30.
int State_MC_Hit::Absorb(const Hit& hit) {
    if (IsShielded(hit.type)) return 0;
    if (health->hasArmor && health->currentArmorLife > 0) {
        --health->currentArmorLife;
        if (const Ref<HUDManager> hud = HUDManager::Find()) hud->DisplayDamage(Position(), 1, kWhite, true);
        PlayOnce(swordHitArmorAudio, kArmorVolume);
        return 0;
    }
    health->currentHealth -= hit.amount;
    // A zero-point hit, such as the one that settles a death, does not mark the player as hit.
    if (hit.amount > 0) LevelManager::Statics().playerHit = true;
    return hit.amount;
}

void State_MC_Hit::RpcTakeDamage(int amount, Vec3 effect) {
    // Only the owner tells of its fighter's hits; no other peer may make it flinch.
    if (IsMine() && FromAnotherPeer()) return RefuseCall("a hit on the fighter told by another peer");
    if (!IsPlausibleHurt(amount, effect)) return;
    if (IsMine() && amount > 0) CameraFollow::ShakeMain(kHurtShake);
    ShowDamage(amount);
    // Stored before Set, because Flinch reads it on entry. A hit of zero stores its effect too but
    // starts no flinch, and the next accepted hit overwrites it.
    impactEffect = effect;
    if (amount > 0) Set();
}

void State_MC_Hit::OnEnter() {
    // A fighter that is no longer alive skips the sound, the clip and the knock-back, but the
    // camera still shakes.
    if (health->IsAlive()) Flinch();
    CameraFollow::ShakeMain();
}

void State_MC_Hit::Flinch() {
    PlayOnce(hitAudio);
    animator->SetTrigger("Hit");
    // Taken and cleared on every copy, so that one push is not applied again by a later flinch;
    // only the owner adds it to the body's velocity.
    const Vec3 knockBack = std::exchange(impactEffect, kZero);
    if (!IsMine()) return;
    // Being hit costs the player the charge built up on the sword button as well as the combo
    // count.
    ControlsSwordButton::Statics().chargeLevel = 0;
    ControlsSwordButton::Statics().startTime = Clock::Time();
    ComboManager::Reset();
    if (body) body->velocity += knockBack;
}

void State_MC_Hit::OnUpdate() {
    if (!animator->IsIn("hit")) stateMachine->Pop();
}

void State_MC_Stunned::Describe(Type<State_MC_Stunned>& type) {
    using T = State_MC_Stunned;
    type.Base<State>()
        .Fields<&T::duration, &T::renderer>()
        .OwnerRemotes<&T::RpcSetOutlineColor, &T::RpcTakeDamageStunned>();
}

void State_MC_Stunned::OnInit() {
    serverOnly = true;
    AllowEach({"State_MC_Death", "State_MC_Dash"});
}

void State_MC_Stunned::OnEnter() {
    SendToAll<&State_MC_Stunned::RpcSetOutlineColor>(Utils::GetArrayFromColor(kWhite), true);
    // Listens only for the length of the stun. OnExit must remove the listener, or each further
    // stun would add another and one hit would be charged several times.
    health->Damaged.Add(this, &State_MC_Stunned::TakeDamage);
    // Refilled on each entry, so a new stun lasts its full duration whatever was left of the last
    // one.
    stunTimer = duration;
}

void State_MC_Stunned::OnUpdate() {
    stunTimer -= Clock::Delta();
    if (stunTimer <= 0) stateMachine->Pop();
}

void State_MC_Stunned::OnExit() {
    SendToAll<&State_MC_Stunned::RpcSetOutlineColor>(Utils::GetArrayFromColor(kBlack), false);
    health->Damaged.RemoveAll(this);
}

void State_MC_Stunned::TakeDamage(const Hit& hit) { CmdTakeDamage(hit.amount, hit.effect, hit.type); }

void State_MC_Stunned::CmdTakeDamage(int amount, Vec3 effect, DamageType damageType) {
    if (!IsAllowed()) return;
    // The shield perk works here as in the hit state, but armour is neither asked nor spent. A
    // shielded shot is still sent, as 0, so that it is shown.
    const int lost = IsShielded(damageType) ? 0 : amount;
    health->currentHealth -= lost;
    SendToAll<&State_MC_Stunned::RpcTakeDamageStunned>(lost, effect);
}

// The same call starts and ends the look: white and frozen on entry, black and released on exit.
void State_MC_Stunned::RpcSetOutlineColor(const std::vector<float>& color, bool playStun) {
    StunLook& look = StunLook::Of(Self());
    look.SetOutline(color, renderer);
    look.SetFrozen(playStun);
}

void State_MC_Stunned::RpcTakeDamageStunned(int amount, Vec3 effect) {
    if (IsMine() && FromAnotherPeer()) return RefuseCall("a hit on the fighter told by another peer");
    // The effect is checked along with the amount but moves nothing, since a stunned fighter is
    // not knocked back here.
    if (IsPlausibleHurt(amount, effect)) ShowDamage(amount);
}

}  // namespace Tavrisk
