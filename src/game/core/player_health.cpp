/*
 * Runs the player's health, super, dash, money and perks on top of Vitals. The owning peer takes
 * its starting values from the customization and fills its bars, while health reaches the other
 * peers through OnStream. Hits are passed on through the Damaged event.
 */
#include "game/core/player_health.h"

#include "engine/net/net_stream.h"
#include "game/core/hud_manager.h"
#include "game/levels/pickups/score_manager.h"
#include "game/meta/customization_manager.h"
#include "game/meta/perks/perk.h"
#include "game/player_gear/inventory/player_inventory.h"

namespace Tavrisk {
namespace {

const Register<PlayerHealth> types;

}  // namespace

void PlayerHealth::Describe(Type<PlayerHealth>& type) {
    using T = PlayerHealth;
    type.Base<Vitals>()
        .Fields<&T::deathClip>()
        .Operations<&T::TakeDamage, &T::AddHealthPoints, &T::AddSuperPoints, &T::AddDashPoints, &T::AddMoney>()
        .Operations<&T::AddPerk, &T::TriggerPerk>();
}

void PlayerHealth::OnCreate() {
    CreateReadySuperFX();
    netId = ViewId();
}

void PlayerHealth::OnStart() {
    inventory = Get<PlayerInventory>();
    if (IsMine()) StartOwned();
    FindPerks();
    hudManager = HUDManager::Find();
}

void PlayerHealth::StartOwned() {
    const CustomizationManager::Shared& character = CustomizationManager::Statics();
    startingHealth = character.curHealthLevel;
    startingDashCount = character.curDashLevel;
    // Without a chosen super attack, startingSuper keeps the value it had.
    if (character.curSuperAttack) startingSuper = character.curSuperAttack->orbCost;
    currentHealth = startingHealth;
    currentDashCount = startingDashCount;
    // The bars must be found before the first values can be shown on them.
    FindBars();
    ShowOnBar(healthBar, startingHealth, currentHealth);
    ShowOnBar(superBar, startingSuper, currentSuper);
    ShowOnBar(dashBar, startingDashCount, currentDashCount);
    HandOverCamera();
}

void PlayerHealth::OnFrame() {
    FollowBars();
    if (RecoverDash()) AddDashPoints(1);
}

void PlayerHealth::OnStream(NetStream& stream) {
    // Works on a copy, so a received value that CanHold rejects never reaches currentHealth.
    int health = currentHealth;
    stream.Sync(health);
    if (!stream.IsWriting() && CanHold(health, startingHealth)) currentHealth = health;
}

// Does not lower health itself: the listeners of Damaged get the hit, and without one the call
// does nothing. Only the last id is remembered, so ids 7, 7, 8 raise two hits, and -1 marks a hit
// that is never taken for a repeat.
void PlayerHealth::CmdTakeDamage(int amount, Vec3 effect, int damageId, DamageType damageType) {
    if (Damaged.IsEmpty() || (damageId != -1 && damageId == prevDamageId)) return;
    prevDamageId = damageId;
    Damaged(amount, effect, damageType);
    Flash(healthBar);
}

void PlayerHealth::AddMoney(int moneyPoints) {
    // The score is shared by the whole run, so copies of other players must not pay into it.
    if (IsMine()) ScoreManager::Statics().score += moneyPoints;
}

// Answers false, and skips OnAdd, when HoldPerk yields no perk.
bool PlayerHealth::AddPerk(CollectibleType perkType) {
    const Ref<Perk> perk = HoldPerk(perkType);
    if (perk) perk->OnAdd();
    return static_cast<bool>(perk);
}

// An index without a held perk does nothing.
void PlayerHealth::TriggerPerk(int index) {
    if (const Ref<Perk> perk = HeldPerk(index)) perk->StartPerk();
}

}  // namespace Tavrisk
