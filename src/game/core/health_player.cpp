// `Health`: the fighter's side, with its maxima, item perks, bars and pick-ups.
#include <algorithm>

#include "game/core/health.h"
#include "game/core/hud/status_bar.h"
#include "game/core/hud_manager.h"
#include "game/core/utils.h"
#include "game/levels/checkpoints/checkpoint.h"
#include "game/levels/pickups/score_manager.h"
#include "game/meta/customization_manager.h"
#include "game/meta/items/item_carriers.h"
#include "game/meta/perks/perk.h"
#include "game/player_gear/inventory/player_inventory.h"
#include "game/player_gear/weapons/gun.h"
#include "game/player_gear/weapons/sword.h"

namespace Tavrisk {
namespace {

// Upper limit for health and dash points once the perks are added.
constexpr int kMaxPoints = 10;
constexpr float kMoneyVolume = 0.5f;

/// The equipped items, any of which may be absent.
struct Loadout {
    std::vector<Ref<PerkCarrier>> items;

    // Sums the stat over the items; an absent item counts 0, so an empty loadout gives 0.
    int Bonus(PerkStat stat) const {
        int sum = 0;
        for (const Ref<PerkCarrier>& item : items) sum += item ? item->Bonus(stat) : 0;
        return sum;
    }
    // Factors multiply, so an absent item counts 1: 1.5 and 2 together give 3.
    float DashSpeedFactor() const {
        float factor = 1;
        for (const Ref<PerkCarrier>& item : items) factor *= item ? item->DashSpeedFactor() : 1;
        return factor;
    }
};

// Keeps a penalty from taking damage to zero or below: 3 with -5 gives 1, while 3 with -1 gives 2.
// Without a bonus the damage passes unchanged, even when it is 0.
float Boosted(float damage, int bonus) {
    const float boosted = damage + static_cast<float>(bonus);
    return bonus != 0 && boosted <= 0 ? 1 : boosted;
}

// Assigns rather than adds, so a rerun with the same bracelet gives the same values.
void TakeBraceletBonuses(Health& health, const Bracelet& bracelet) {
    health.comboBonusDuration = bracelet.Bonus(PerkStat::ComboDuration);
    health.comboBonusDamages = bracelet.Bonus(PerkStat::ComboDamage);
    health.comboBonusSuperDamages = bracelet.Bonus(PerkStat::SuperDamage);
    health.summonBonusCount = bracelet.Bonus(PerkStat::SummonCount);
    health.dashBonusDamages = bracelet.Bonus(PerkStat::DashDamage);
}

// Touches a maximum only when its bar is present. Health and dash stay within 1 to 10: 8 with a
// bonus of 4 gives 10, and 2 with -3 gives 1. The super cost has a lower limit only.
void RaiseMaxima(Health& health, const Loadout& loadout) {
    if (health.healthBar)
        health.startingHealth = std::clamp(health.startingHealth + loadout.Bonus(PerkStat::Life), 1, kMaxPoints);
    if (health.dashBar)
        health.startingDashCount = std::clamp(health.startingDashCount + loadout.Bonus(PerkStat::Dash), 1, kMaxPoints);
    if (!health.superBar) return;
    const Ref<PlayerInventory> inventory = health.inventory;
    // The inventory's own super sets the cost only when it is both enabled and present; otherwise
    // `startingSuper` is the base.
    const bool ownSuper = inventory && inventory->useLocalSuper && inventory->currentSuper;
    const int cost = ownSuper ? inventory->currentSuper->cost : health.startingSuper;
    health.startingSuper = std::max(1, cost + loadout.Bonus(PerkStat::Karma));
}

}  // namespace

// Remembers an item's damage from before its bonus, because the caller writes the boosted value
// back into the item. A gun of 4 with a bonus of 2 becomes 6; on a rerun this still returns 4, so
// the result is 6 again and not 8. Another item replaces the record.
float Health::BaseDamage::Of(Ref<Component> current, float currentDamage) {
    if (item != current) *this = {current, currentDamage};
    return damage;
}

void Health::CreatePlayer() {
    teamId = IsMine() ? 1 : 0;
    // Recorded before `LoadFromInventory` scales the speed, which starts from this value on each
    // run.
    baseDashRecoverSpeed = dashRecoverSpeed;
    CreateReadySuperFX();
    inventory = Get<PlayerInventory>();
    // On other peers the set-up ends here: the levels and bars below belong to the owner's copy.
    if (!IsMine()) return;
    // Must precede the armour tests below, as it sets `currentArmorLife`.
    InitProperties();
    FindBars();
    armorBar = FindWithTag<StatusBar>("ArmorBar");
    if (currentArmorLife > 0) hasArmor = true;
    ShowArmorBar(currentArmorLife > 0);
}

void Health::StartPlayer() {
    if (IsMine()) HandOverCamera();
    FindPerks();
    // Restored perks are added silently: no sound and no `OnAdd`.
    for (const CollectibleType kind : perksToRestore) AddPerk(kind, true);
}

void Health::StepPlayer() {
    FollowBars();
    // The armour bar's maximum includes `startingHealth`, so its value must too. With 5 health and
    // 3 armour it holds 8 slots; losing 2 armour leaves 6, and its strip never withdraws below the
    // 5 of health.
    if (armorBar) armorBar->SetCurValue(currentArmorLife + startingHealth);
    // Read before `RecoverDash` and `AddDashPoints` can change the state, so the frame that ends
    // the recovery still updates the stamina text.
    const bool recovering = IsDashRecovering();
    if (RecoverDash()) AddDashPoints(1);
    if (hudManager && (recovering || currentDashCount > 0))
        Utils::SetActive(hudManager->staminaTxtObj, currentDashCount == 0);
}

/// The armour bar lies behind the health bar's strip and is longer, so it stands in for that bar's own frame.
void Health::ShowArmorBar(bool shown) {
    Utils::SetActive(armorBar, shown);
    // The health bar's frame is hidden only if an armour bar exists to replace it.
    if (healthBar && healthBar->backgroundImage) healthBar->backgroundImage->SetEnabled(!shown || !armorBar);
}

// Takes the maxima from the customization and fills the current points up to them. Without a
// chosen super attack `startingSuper` keeps its value.
void Health::InitProperties() {
    startingHealth = CustomizationManager::CurHealthLevel();
    startingDashCount = CustomizationManager::CurDashLevel();
    if (const auto superAttack = CustomizationManager::CurSuperAttack()) startingSuper = superAttack->orbCost;
    startingArmorLife = CustomizationManager::Statics().curShieldLevel;
    currentHealth = startingHealth;
    currentDashCount = startingDashCount;
    currentArmorLife = startingArmorLife;
}

// Applies the equipped items in a fixed order: speed and damages from their bases, then the
// maxima, then the armour bar, whose length depends on the raised health. The checkpoint follows,
// and the bars are refreshed last.
void Health::LoadFromInventory(Ref<Gun> gunAI, Ref<Sword> swordAI, Ref<Mask> maskAI, Ref<Bracelet> braceletAI,
                               bool applyCheckpoint) {
    const Loadout loadout{{gunAI, swordAI, maskAI, braceletAI}};
    // Computed from the values before any perk: a rerun for a replaced item would otherwise apply them again.
    dashRecoverSpeed = baseDashRecoverSpeed * loadout.DashSpeedFactor();
    if (braceletAI) TakeBraceletBonuses(*this, *braceletAI);
    if (gunAI) {
        const float base = baseGunDamage.Of(gunAI, static_cast<float>(gunAI->damage));
        // Gun damage is a whole number, so it goes through `float` for `Boosted` and back; sword
        // damage is a `float` already.
        gunAI->damage = static_cast<int>(Boosted(base, loadout.Bonus(PerkStat::Gun)));
    }
    if (swordAI)
        swordAI->damage = Boosted(baseSwordDamage.Of(swordAI, swordAI->damage), loadout.Bonus(PerkStat::Sword));
    RaiseMaxima(*this, loadout);
    if (armorBar) {
        ShowOnBar(armorBar, startingHealth + startingArmorLife, startingHealth + startingArmorLife);
        currentArmorLife = startingArmorLife;
    }
    if (applyCheckpoint) Checkpoint::LoadHealthState(*this);
    RefreshStatusBars();
}

// Refills the points as well as the bars. Health and dash are refilled only where their bar
// exists, so a health without bars keeps its points.
void Health::RefreshStatusBars() {
    if (healthBar) currentHealth = startingHealth;
    if (dashBar) currentDashCount = startingDashCount;
    ShowOnBar(healthBar, startingHealth, startingHealth);
    ShowOnBar(superBar, startingSuper, startingSuper);
    ShowOnBar(dashBar, startingDashCount, startingDashCount);
    if (!armorBar || startingArmorLife <= 0) return;
    currentArmorLife = startingArmorLife;
    // Set before `ShowArmorPieces`, which shows the pieces by this flag.
    hasArmor = true;
    ShowArmorBar(true);
    ShowOnBar(armorBar, startingHealth + startingArmorLife, startingHealth + startingArmorLife);
    ShowArmorPieces();
}

void Health::AddSuperPoints(int points) {
    GainSuper(points);
    Play(addSuperAudio);
}

void Health::AddDashPoints(int points) {
    GainDash(points);
    // Spending dash points, or adding 0, makes no sound.
    if (points > 0) Play(addDashAudio);
}

void Health::AddMoney(int moneyPoints) {
    // The score is shared by the whole process, so only the owner's copy of the fighter may add to
    // it.
    if (!IsMine()) return;
    ScoreManager::Statics().score += moneyPoints * moneyBonus;
    Play(addMoneyAudio, kMoneyVolume);
}

void Health::AddAmmo(CollectibleType type) {
    // Relies on the ammo kinds standing together in `CollectibleType`, from small to big. Other
    // kinds are ignored.
    if (inventory && type >= CollectibleType::AMMO_SMALL && type <= CollectibleType::AMMO_BIG) inventory->AddAmmo(type);
}

// False when this is no player or `HoldPerk` yields no perk, so the caller can tell whether it was
// taken.
bool Health::AddPerk(CollectibleType perkType, bool silent) {
    const Ref<Perk> perk = isPlayer ? HoldPerk(perkType) : nullptr;
    if (!perk) return false;
    if (!silent) {
        Play(addPerkAudio);
        perk->OnAdd();
    }
    return true;
}

// An index without a held perk does nothing, not even the sound.
void Health::TriggerPerk(int index) {
    const Ref<Perk> perk = HeldPerk(index);
    if (!perk) return;
    Play(usePerkAudio);
    perk->StartPerk();
}

}  // namespace Tavrisk
