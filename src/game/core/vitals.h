#pragma once

#include "engine/net/net_component.h"
#include "game/levels/pickups/collectible_type.h"

namespace Tavrisk {

class HUDManager;
class ParticleSystem;
class Perk;
class PlayerInventory;
class StatusBar;

/// What `Health` and the older `PlayerHealth` share: health, super and dash points, their HUD bars and the perk slots.
class Vitals : public NetComponent {
public:
    int startingHealth = 5;
    /// 0 or less is dead.
    int currentHealth = 0;
    /// The super points that a super attack needs, and their cap.
    int startingSuper = 2;
    int currentSuper = 0;
    int startingDashCount = 2;
    int currentDashCount = 0;
    /// In bar units per second.
    float dashRecoverSpeed = 5;
    /// The id of the last accepted hit.
    int prevDamageId = -1;
    /// The view id, or -1 for what has none or is a destructible prop.
    int netId = -1;

    int maxPerksCount = 3;
    /// In pick-up order: the index is the slot on the perk bar.
    std::vector<Ref<Perk>> collectedPerks;
    std::map<CollectibleType, Ref<Perk>> availablePerks;

    TemplateId readySuperFX;
    Ref<Object> readySuperFXInstance;
    Ref<ParticleSystem> readySuperFXParticleSystem;

    /// The bars are found only by the peer that owns a player.
    Ref<StatusBar> healthBar;
    Ref<StatusBar> superBar;
    Ref<StatusBar> dashBar;
    Ref<HUDManager> hudManager;
    Ref<PlayerInventory> inventory;

    int GetHealth() const { return currentHealth; }
    bool IsAlive() const { return currentHealth > 0; }
    /// Points that the owner can hold: from below 0, after a blow that took more than was left, up to the maximum
    /// here or that of a fighter with every perk, which only its owner applies.
    static bool CanHold(int points, int maximum);

    bool HasPerk(CollectibleType perkType) const;
    /// Restarts the held perk of that kind when it is running, so that a second pickup does not cancel the first.
    void ResetPerk(CollectibleType perkType);
    /// Frees a slot; later perks move down. An index without a perk is ignored.
    void RemovePerk(int index);

    /// Loads the boot scene.
    static void RestartLevel();

    static void Describe(Type<Vitals>& type);

protected:
    void CreateReadySuperFX();
    void HandOverCamera();
    void FindBars();
    /// Brings the three bars to their values and makes a full super bar pulse.
    void FollowBars();
    bool IsDashRecovering() const;
    /// Advances the dash bar's regeneration strip; true when it has filled a slot.
    bool RecoverDash();

    void GainHealth(int points, bool showToPeers);
    void GainSuper(int points);
    void GainDash(int points);

    void FindPerks();
    /// Puts the perk of that kind into a slot and on the perk bar; absent when it is refused.
    Ref<Perk> HoldPerk(CollectibleType perkType);
    Ref<Perk> HeldPerk(int index) const;

    static void Flash(Ref<StatusBar> bar);
    static void ShowOnBar(Ref<StatusBar> bar, int max, int value);
};

}  // namespace Tavrisk
