// `Health`: the damage filter, death and revival. Its looks are in health_looks.cpp, the fighter's side in
// health_player.cpp.
#include "game/core/health.h"

#include "engine/animation/animator.h"
#include "engine/net/net_view.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/core/game_manager.h"
#include "game/core/hud_manager.h"
#include "game/core/state.h"
#include "game/encounters/waves/enemy_wave.h"
#include "game/enemies/enemy_sound_pack.h"
#include "game/player_gear/mecha/mecha_interactible.h"

namespace Tavrisk {
namespace {

const Register<Health> types;

// Stretches the pause after a combo hit: the default 0.03 s becomes 0.045 s.
constexpr float kComboWindowFactor = 1.5f;
constexpr float kRevivalGrace = 3;
/// How far below the local player a wave's enemy counts as fallen.
constexpr float kFatalDrop = 1;

}  // namespace

void Hit::Describe(Type<Hit>& description) {
    description.Fields<&Hit::amount, &Hit::point, &Hit::type, &Hit::id, &Hit::effect, &Hit::sourceId, &Hit::info>();
}

void Health::Describe(Type<Health>& type) {
    using T = Health;
    type.Base<Vitals>()
        .Fields<&T::onDeath, &T::onAutoDeath, &T::isPlayer, &T::teamId, &T::isDead, &T::invincible>()
        .Fields<&T::unvulnerabilityDuration, &T::parentHealth, &T::autoDeathTimeout>()
        .Fields<&T::hasArmor, &T::startingArmorLife, &T::currentArmorLife, &T::armorPieces>()
        .Fields<&T::armorFXBreakTemplate, &T::hasShield, &T::isDestructible, &T::path>()
        .Fields<&T::autoAim, &T::skipFoe, &T::allowsHit, &T::radius, &T::extraRange, &T::canLevitate>()
        .Fields<&T::playDeathAnimation, &T::soundPack, &T::renderer, &T::renderers, &T::blinkingTime>()
        .Fields<&T::lifeIndicatorTemplate, &T::armorIndicatorTemplate, &T::moneyBonus, &T::perksToRestore>()
        .Fields<&T::addHealthAudio, &T::addMoneyAudio, &T::addDashAudio, &T::addSuperAudio>()
        .Fields<&T::addPerkAudio, &T::usePerkAudio>()
        .Operations<&T::TakeDamage, &T::ForceDamage, &T::Kill, &T::Revive, &T::ResetHealth, &T::AutoDeath>()
        .Operations<&T::StopInvincible, &T::AddHealthPoints, &T::AddSuperPoints, &T::AddDashPoints, &T::AddMoney>()
        .Operations<&T::AddAmmo, &T::AddPerk, &T::TriggerPerk, &T::Blink, &T::ResetColor, &T::ActivateLifeIndicator>()
        .OwnerRemotes<&T::RpcHealthSetMaterialColor, &T::RpcHealthUpdateLifeIndicators, &T::RpcHealthRespawn>();
}

void Health::OnCreate() {
    audioSource = Get<AudioSource>();
    stateMachine = Get<StateMachine>();
    // A sound pack assigned beforehand takes precedence over one found on the object.
    if (!soundPack) soundPack = Get<EnemySoundPack>();
    currentHealth = startingHealth;
    currentArmorLife = startingArmorLife;
    // Before the rings are added, which are renderers too.
    FindRenderer();
    CreateRings();
    if (isPlayer) CreatePlayer();
    ShowArmorPieces();
}

void Health::OnStart() {
    // Props and actors without a view stay out of the registries, so they cannot be found by view
    // id.
    if (!isDestructible && HasView()) {
        netId = ViewId();
        Register();
    }
    hudManager = HUDManager::Find();
    if (isPlayer) StartPlayer();
    // The wave is told after registration, so it receives an actor that can already be looked up.
    if (wave) wave->OnSpawn(*this);
    if (autoDeathTimeout != -1) CallAfter<&Health::Kill>(static_cast<float>(autoDeathTimeout));
}

void Health::OnFrame() {
    // Only the owner counts a blink down, or the local copy when there is no view.
    if (currentBlinkingTimer > 0 && (!HasView() || IsMine())) CountDownBlink();
    if (isPlayer && IsMine()) StepPlayer();
    if (!isPlayer && wave) DieWhenFallen();
    if (unvulnerabilityTimer > 0) unvulnerabilityTimer -= Clock::Delta();
}

void Health::OnDestroy() {
    // The entry may belong to another actor that claimed the id first, or be gone since `Kill`.
    // Only this actor's own entry is removed.
    if (GameManager::FindHealth(netId) == this) GameManager::UnregisterHealth(netId);
    // While the scene unloads, the wave is not told, as the actor was not lost in play.
    if (wave && !Engine::Current().IsUnloading()) wave->OnUnSpawn(*this);
}

void Health::OnStream(NetStream& stream) {
    // Local copies take the incoming values, so both can be checked before either one is stored.
    int health = currentHealth;
    int armor = currentArmorLife;
    stream.Sync(health);
    stream.Sync(armor);
    // What no owner can hold is dropped, as a pose out of the world is.
    if (stream.IsWriting() || !CanHold(health, startingHealth) || !CanHold(armor, startingArmorLife)) return;
    currentHealth = health;
    currentArmorLife = armor;
}

// Also called on revival, because `Kill` takes the actor out of the registries. An id of -1 means
// there is no view to register under.
void Health::Register() {
    if (!isDestructible && netId != -1) GameManager::RegisterHealth(netId, *this);
}

void Health::DieWhenFallen() {
    if (!wave->autoKillIfBellow || !IsAlive()) return;
    const Ref<Health> player = GameManager::LocalPlayerHealth();
    // Only the owner decides on a fall; other peers get the health through the stream.
    if (!player || !IsMine()) return;
    // A pilot sits high above the floor that its enemies stand on.
    const Ref<Mecha_Interactible> mecha = player->GetAbove<Mecha_Interactible>();
    const float floor = mecha ? mecha->Position().y : player->Position().y;
    // With the floor at 10, an enemy at 8.9 falls to 0 points, while one at exactly 9 lives on.
    // `Kill` is not called here, so `isDead` and `onDeath` are left for later.
    if (Position().y < floor - kFatalDrop) currentHealth = 0;
}

void Health::TakeDamage(const Hit& hit) {
    // Tested before the hit is passed on, so an invincible part shields its parent from hits that
    // land on the part.
    if (invincible) return;
    // Kept on purpose: a health that is its own parent takes the hit itself instead of recursing for ever.
    if (parentHealth && parentHealth != this) {
        parentHealth->TakeDamage(hit);
        return;
    }
    // Shotgun hits ignore the pause, so several can count at nearly the same moment. They still
    // have to pass the id check in `Accepts`.
    if (unvulnerabilityTimer > 0 && hit.info != Hit::INFO_SHOTGUN) return;
    if (Accepts(hit)) {
        // The pause and the id are set before the event is raised, so a receiver that sends the
        // same identified hit back does not have it counted twice.
        unvulnerabilityTimer = unvulnerabilityDuration * (hit.info == Hit::INFO_COMBO ? kComboWindowFactor : 1);
        prevDamageId = hit.id;
        Damaged(hit);
        Flash(healthBar);
    }
    if (HasView()) SetLifeIndicators();
    // Reached after a refused hit too, so an actor whose points are already 0 dies at this call.
    if (!IsAlive()) Kill();
}

bool Health::Accepts(const Hit& hit) const {
    // Only the last accepted id is remembered. Of hits 7, 7 and 8 the second is refused, but in 7,
    // 8, 7 all three count. An id of -1 is never treated as a repeat.
    return !Damaged.IsEmpty() && hit.amount >= 1 && (hit.id == -1 || hit.id != prevDamageId);
}

// Despite its name it goes through the same filter, so invincibility, the pause or a missing
// receiver can still stop it.
void Health::ForceDamage(int amount) { TakeDamage({.amount = amount}); }

void Health::Kill() {
    if (isDead) return;
    currentHealth = 0;
    // Set before the event, so a listener that calls `Kill` again returns at once.
    isDead = true;
    onDeath();
    // Tested again because a listener may have revived the actor, which registers it anew.
    // Unregistering then would hide a living actor.
    if (isDead && netId != -1) GameManager::UnregisterHealth(netId);
}

void Health::Revive() {
    ResetHealth();
    isDead = false;
    Register();
    currentBlinkingTimer = 0;
    invincible = true;
    CallAfter<&Health::StopInvincible>(kRevivalGrace);
}

// The message carries only the health. Super and dash points are reset on the calling peer alone.
void Health::Respawn() {
    SendToAll<&Health::RpcHealthRespawn>(startingHealth);
    ResetHealth();
}

void Health::RpcHealthRespawn(int curHealth) {
    // Only the owner of the view may put its fighter back into play; calls from others are
    // dropped.
    if (!isPlayer || Sender() != View()->Owner()) return;
    if (curHealth < 1 || !CanHold(curHealth, startingHealth)) return RefuseCall("a respawn with health out of range");
    // The stream comes later; until then a copy at 0 health would walk straight back into its death state.
    currentHealth = curHealth;
    isDead = false;
    // Death took the fighter out of the registries, so each peer has to enter it again before it
    // can be found.
    Register();
    for (const Ref<Collider>& collider : Self().GetAll<Collider>()) collider->SetEnabled(true);
    if (const Ref<Animator> animator = GetBelow<Animator>()) animator->SetBool("IsDead", false);
    if (!lifeIndicator) CreateRings();
    Respawned();
}

// Armour is not refilled. Super starts again from 0, while health and dash return to their
// starting values.
void Health::ResetHealth() {
    currentSuper = 0;
    currentHealth = startingHealth;
    currentDashCount = startingDashCount;
    SetLifeIndicators();
}

void Health::AutoDeath(float deathTimeout) {
    // If the actor is already dead when the time is up, `Kill` returns without raising `onDeath`
    // again.
    CallAfter<&Health::Kill>(deathTimeout);
    onAutoDeath();
}

// Armour blocks the actor's own ability to be lifted, but not the stunned state: a stunned actor
// can levitate even with armour on.
bool Health::CanLevitate() const {
    if (canLevitate && !hasArmor) return true;
    const Ref<State> state = stateMachine ? stateMachine->currentState : nullptr;
    return state && state->GetType().IsA("State_ERC_Stunned");
}

void Health::AddHealthPoints(int points) {
    GainHealth(points, isPlayer);
    Healed(points);
    // Called directly rather than sent, so only this peer's rings change here. `SetLifeIndicators`
    // is the way to refresh them everywhere.
    RpcHealthUpdateLifeIndicators(currentHealth, currentArmorLife);
    if (isPlayer) Play(addHealthAudio);
}

/// Only the owner hears pick-ups.
void Health::Play(const SoundId& sound, float volume) {
    if (audioSource && IsMine()) audioSource->PlayOneShot(sound, volume);
}

}  // namespace Tavrisk
