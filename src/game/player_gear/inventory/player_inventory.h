#pragma once

#include "engine/net/net_component.h"
#include "game/meta/items/items.h"

namespace Tavrisk {

class Bracelet;
class Gun;
class Health;
class Mask;
class Sword;
enum class CollectibleType;

/// A part of the fighter that works with its sword or gun, and is told when they have been replaced.
class InventoryUser {
public:
    virtual ~InventoryUser() = default;
    /// Runs on every peer. The items may be replaced again, so take them from the inventory each time.
    virtual void LoadFromInventory() = 0;
};

/// The fighter's loadout: it spawns the items on the bones and announces them to the other peers.
class PlayerInventory : public NetComponent {
public:
    /// Items lent for the current run.
    struct Shared {
        std::shared_ptr<CharWeapon> curBonusSword;
        std::shared_ptr<CharWeapon> curBonusGun;
        std::shared_ptr<CharMask> curBonusMask;
        std::shared_ptr<CharBracelet> curBonusBracelet;
        std::shared_ptr<CharSuperAttack> curBonusSuper;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }
    static void ClearBonusItems() { Statics() = {}; }

    // The level's own loadout outranks a lent item, which outranks the player's choice. Each may be none.
    static std::shared_ptr<CharWeapon> CurSword();
    static std::shared_ptr<CharWeapon> CurGun();
    static std::shared_ptr<CharMask> CurMask();
    static std::shared_ptr<CharBracelet> CurBracelet();
    static std::shared_ptr<CharSuperAttack> CurSuper();

    Ref<Object> swordHandBone;
    Ref<Object> gunHandBone;
    Ref<Object> maskBone;
    Ref<Object> leftEarBone;
    Ref<Object> rightEarBone;
    Ref<Object> braceletBone;
    /// The sword is there, at scale 0.
    bool hideSword = false;
    /// A copy on display: it has no supers and announces nothing.
    bool fakeCharacter = false;
    /// Uses `currentSuperType` instead of the equipped super.
    bool useLocalSuper = false;
    SuperCombo::SUPER_TYPE currentSuperType = SuperCombo::SUPER_TYPE::SLASH;

    // The spawned items and their components.
    Ref<Object> sword;
    Ref<Object> gun;
    Ref<Object> mask;
    Ref<Object> bracelet1;
    Ref<Sword> swordAI;
    Ref<Gun> gunAI;
    Ref<Mask> maskAI;
    Ref<Bracelet> braceletAI;

    SuperTable superCombos;
    std::shared_ptr<SuperCombo> currentSuper;
    /// The item last given by `ReplaceSuper`.
    std::shared_ptr<CharSuperAttack> currentCharSuper;

    // The owner's loadout, as announced.
    int curCharacterId = -1;
    std::string curSwordId;
    std::string curGunId;
    std::string curMaskId;
    std::string curBraceletId;
    std::string curColorId;
    std::string curTieColorId;
    std::string curClothId;

    Ref<Health> health;

    /// Replaces all four items; an unset template or bone leaves that item out.
    void SpawnWeapons(const TemplateId& swordTemplate, const TemplateId& gunTemplate, const TemplateId& maskTemplate,
                      const TemplateId& braceletTemplate);
    void RPCInitInventory(int charId, const std::string& swordId, const std::string& gunId, const std::string& maskId,
                          const std::string& colorId, const std::string& tieColorId, const std::string& clothId,
                          const std::string& braceletId);

    // Each lends one item for the rest of the run, on this peer only.
    void ReplaceSword(const std::shared_ptr<CharWeapon>& item);
    void ReplaceGun(const std::shared_ptr<CharWeapon>& item);
    void ReplaceMask(const std::shared_ptr<CharMask>& item);
    void ReplaceBracelet(const std::shared_ptr<CharBracelet>& item);
    void ReplaceSuper(const std::shared_ptr<CharSuperAttack>& item);

    void AddAmmo(CollectibleType type);

    static void Describe(Type<PlayerInventory>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    bool IsOwnedHere() const;
    void RecordLoadout();
    void SelectSuper(SuperCombo::SUPER_TYPE type);
    void SpawnSword(const TemplateId& source);
    void SpawnGun(const TemplateId& source);
    void SpawnMask(const TemplateId& source);
    void SpawnBracelet(const TemplateId& source);
    void BindUsers();
    void LoadHealth(bool applyCheckpoint);
    void WearCurrentTexture();
};

}  // namespace Tavrisk
