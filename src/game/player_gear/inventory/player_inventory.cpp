/*
 * Decides what the fighter carries, spawns those items on its bones and keeps the ids that
 * describe them. On the owner's peer `OnStart` spawns the current items, records their ids and
 * sends them; on the others `RPCInitInventory` looks the ids up in the named character and spawns
 * the same items. After a spawn, `BindUsers` lets the fighter's other components take up the new
 * sword and gun. The `Replace` methods swap single items during a run and store them in the shared
 * bonus set, which the `Cur` methods consult.
 */
#include "game/player_gear/inventory/player_inventory.h"

#include "engine/net/net_view.h"
#include "game/core/data_manager.h"
#include "game/core/health.h"
#include "game/core/hud_manager.h"
#include "game/levels/pickups/collectible_type.h"
#include "game/meta/customization_manager.h"
#include "game/meta/items/item_carriers.h"
#include "game/meta/texture_chooser.h"
#include "game/player_gear/inventory/fake_inventory.h"
#include "game/player_gear/weapons/gun.h"
#include "game/player_gear/weapons/sword.h"

namespace Tavrisk {
namespace {

const Register<PlayerInventory> types;

const CustomizationManager::Shared& Chosen() { return CustomizationManager::Statics(); }

template <class Item>
std::shared_ptr<Item> ForThisLevel(std::string FakeInventory::* imposedId, ListOf<Item> CharacterInfo::* list,
                                   const std::shared_ptr<Item>& lent, const std::shared_ptr<Item>& chosen) {
    // The member pointers pick which id of the loadout and which list of the character to use, so
    // one body serves all five kinds of item. An imposed id that the character's list lacks yields
    // null; it does not fall back to the lent or chosen item.
    const FakeInventory* loadout = FakeInventory::Imposed();
    if (!loadout) return lent ? lent : chosen;
    const auto character = CustomizationManager::CharacterAt(DataManager::Statics().curCharacterId);
    return character ? FindItem((*character).*list, loadout->*imposedId) : nullptr;
}

// No item becomes the empty id, which lets a missing item be compared and sent like any other.
std::string IdOf(const ItemPtr& item) { return item ? item->id : ""; }

/// Whether a game playing `character` here announces these fighting items: in a level that imposes a loadout, it
/// announces that loadout's items as this character has them, and none that the character lacks.
bool IsLoadoutForThisLevel(const CharacterInfo& character, std::string_view swordId, std::string_view gunId,
                           std::string_view maskId, std::string_view braceletId) {
    const FakeInventory* loadout = FakeInventory::Imposed();
    if (!loadout) return true;
    // The loadout's ids go through the character first, so an item it lacks is expected as an
    // empty id. If `GetGun` finds nothing for the imposed gun, only an empty `gunId` passes.
    return swordId == IdOf(character.GetSword(loadout->swordId)) && gunId == IdOf(character.GetGun(loadout->gunId)) &&
           maskId == IdOf(character.GetMask(loadout->maskId)) &&
           braceletId == IdOf(character.GetBracelet(loadout->braceletId));
}
// No item gives an unset template, which `SpawnWeapons` takes as leaving that item out.
TemplateId TemplateOf(const ItemPtr& item) { return item ? item->templateId : TemplateId(); }

template <class T>
Ref<T> ComponentOf(Ref<Object> model) {
    return model ? model->Get<T>() : nullptr;
}

// A missing layer or colour leaves the body's tint as it was.
void Tint(TextureChooser& body, int layerId, const std::shared_ptr<CharColor>& item) {
    TextureLayer* layer = body.LayerAt(layerId);
    if (layer && item) layer->tintColor = item->color;
}

}  // namespace

void PlayerInventory::Describe(Type<PlayerInventory>& type) {
    using T = PlayerInventory;
    type.Fields<&T::swordHandBone, &T::gunHandBone, &T::maskBone, &T::leftEarBone, &T::rightEarBone, &T::braceletBone,
                &T::hideSword, &T::fakeCharacter, &T::useLocalSuper, &T::currentSuperType>()
        .Fields<&T::curSwordId, &T::curGunId, &T::curMaskId, &T::curBraceletId>()
        .OwnerRemotes<&T::RPCInitInventory>();
}

std::shared_ptr<CharWeapon> PlayerInventory::CurSword() {
    // Swords and guns share the type `CharWeapon`; the right-hand list holds the swords and the
    // left-hand list the guns.
    return ForThisLevel(&FakeInventory::swordId, &CharacterInfo::weaponRight, Statics().curBonusSword,
                        Chosen().curSword);
}

std::shared_ptr<CharWeapon> PlayerInventory::CurGun() {
    return ForThisLevel(&FakeInventory::gunId, &CharacterInfo::weaponLeft, Statics().curBonusGun, Chosen().curGun);
}

std::shared_ptr<CharMask> PlayerInventory::CurMask() {
    return ForThisLevel(&FakeInventory::maskId, &CharacterInfo::masks, Statics().curBonusMask, Chosen().curMask);
}

std::shared_ptr<CharBracelet> PlayerInventory::CurBracelet() {
    return ForThisLevel(&FakeInventory::braceletId, &CharacterInfo::bracelets, Statics().curBonusBracelet,
                        Chosen().curBracelet);
}

std::shared_ptr<CharSuperAttack> PlayerInventory::CurSuper() {
    return ForThisLevel(&FakeInventory::superId, &CharacterInfo::supers, Statics().curBonusSuper,
                        Chosen().curSuperAttack);
}

void PlayerInventory::OnCreate() {
    health = Get<Health>();
    // The table must exist before `RecordLoadout`, which ends by looking up the current super in
    // it.
    if (!fakeCharacter) superCombos = MakeSuperCombos(Self());
    if (IsOwnedHere()) RecordLoadout();
}

void PlayerInventory::RecordLoadout() {
    curCharacterId = DataManager::Statics().curCharacterId;
    curSwordId = IdOf(CurSword());
    curGunId = IdOf(CurGun());
    curMaskId = IdOf(CurMask());
    curBraceletId = IdOf(CurBracelet());
    curColorId = IdOf(Chosen().curColor);
    curTieColorId = IdOf(Chosen().curTieColor);
    curClothId = IdOf(Chosen().curCloth);

    const std::shared_ptr<CharSuperAttack> equipped = CurSuper();
    // Without an equipped super, the fighter falls back on `currentSuperType`, as it does when
    // told to use its local one.
    SelectSuper(useLocalSuper || !equipped ? currentSuperType : equipped->type);
}

void PlayerInventory::OnStart() {
    // Another player's fighter stops here and gets its items from `RPCInitInventory`. A display
    // copy goes on without an owner, but leaves after spawning.
    if (!fakeCharacter && !IsOwnedHere()) return;
    WearCurrentTexture();
    SpawnWeapons(TemplateOf(CurSword()), TemplateOf(CurGun()), TemplateOf(CurMask()), TemplateOf(CurBracelet()));
    if (fakeCharacter) return;
    // A fresh run takes the lent items back between the fighter's creation and its start.
    RecordLoadout();
    // Both calls need the spawned items: the users fetch them from this inventory, and health
    // receives their components.
    BindUsers();
    LoadHealth(true);
    SendToOthersBuffered<&PlayerInventory::RPCInitInventory>(curCharacterId, curSwordId, curGunId, curMaskId,
                                                             curColorId, curTieColorId, curClothId, curBraceletId);
}

void PlayerInventory::RPCInitInventory(int charId, const std::string& swordId, const std::string& gunId,
                                       const std::string& maskId, const std::string& colorId,
                                       const std::string& tieColorId, const std::string& clothId,
                                       const std::string& braceletId) {
    // Only a fighter's owner says what it carries.
    if (!HasView() || Sender() != View()->Owner()) return;
    // Only ids are sent, so this peer finds the items in its own data for the character.
    const std::shared_ptr<CharacterInfo> character = CustomizationManager::CharacterAt(charId);
    if (!character) {
        RefuseCall("a loadout of a character that the game does not have");
        return;
    }
    // The damage that this fighter's blows may deal here follows from what it carries, so a rival cannot arm it
    // with more than the level hands everybody.
    if (FromAnotherPeer() && !IsLoadoutForThisLevel(*character, swordId, gunId, maskId, braceletId)) {
        RefuseCall("a loadout other than the one that the level imposes");
        return;
    }
    SpawnWeapons(TemplateOf(character->GetSword(swordId)), TemplateOf(character->GetGun(gunId)),
                 TemplateOf(character->GetMask(maskId)), TemplateOf(character->GetBracelet(braceletId)));
    // The users are rebound here as on the owner's peer, but health is not loaded.
    BindUsers();

    const Ref<TextureChooser> body = GetBelow<TextureChooser>(true);
    // The weapons are already in place by now; without a body only the colours and cloth are
    // skipped.
    if (!body) return;
    Tint(*body, CustomizationManager::kColorLayer, character->GetColor(colorId));
    Tint(*body, CustomizationManager::kTieLayer, character->GetTieColor(tieColorId));
    TextureLayer* clothLayer = body->LayerAt(CustomizationManager::kClothLayer);
    const std::shared_ptr<CharCloth> cloth = character->GetCloth(clothId);
    if (clothLayer && cloth) clothLayer->texture = cloth->texture;
    // Comes after both tints and the cloth, so that one build takes in all three changes.
    body->Build();
}

void PlayerInventory::SpawnWeapons(const TemplateId& swordTemplate, const TemplateId& gunTemplate,
                                   const TemplateId& maskTemplate, const TemplateId& braceletTemplate) {
    // Must come before the block below, which reads the `gunAI` of the new gun. The tutorial's
    // unlimited maximum is set before the counter is copied from it.
    SpawnGun(gunTemplate);
    if (gunAI) {
        if (Engine::Current().SceneName() == "Tutorial") gunAI->ammoMax = Gun::kUnlimitedAmmo;
        HUDManager::Statics().ammoCount = gunAI->ammoMax;
    }
    SpawnSword(swordTemplate);
    SpawnMask(maskTemplate);
    SpawnBracelet(braceletTemplate);
}

void PlayerInventory::SpawnSword(const TemplateId& source) {
    ReplaceOnBone(sword, source, swordHandBone);
    // Fetched again after each replacement, because the former reference belonged to the old
    // sword. It is null when no sword was spawned.
    swordAI = ComponentOf<Sword>(sword);
    if (swordAI) swordAI->player = Self();
    // Hiding by scale keeps the object and its `Sword` component, so `swordAI` still works.
    if (sword) sword->SetLocalScale(hideSword ? kZero : kOne);
}

void PlayerInventory::SpawnGun(const TemplateId& source) {
    ReplaceOnBone(gun, source, gunHandBone);
    if (gun) gun->SetLocalScale(kOne);
    gunAI = ComponentOf<Gun>(gun);
}

void PlayerInventory::SpawnMask(const TemplateId& source) {
    ReplaceOnBone(mask, source, maskBone);
    maskAI = ComponentOf<Mask>(mask);
    if (maskAI) maskAI->FitEars(leftEarBone, rightEarBone);
}

void PlayerInventory::SpawnBracelet(const TemplateId& source) {
    ReplaceOnBone(bracelet1, source, braceletBone);
    braceletAI = ComponentOf<Bracelet>(bracelet1);
}

// Null leaves the current sword alone. Otherwise the item is stored as lent before the spawn, so
// that `CurSword` already returns it when the users are rebound, unless the level imposes a
// loadout. Health is then reloaded without applying the checkpoint.
void PlayerInventory::ReplaceSword(const std::shared_ptr<CharWeapon>& item) {
    if (!item) return;
    Statics().curBonusSword = item;
    SpawnSword(item->templateId);
    BindUsers();
    LoadHealth(false);
}

void PlayerInventory::ReplaceGun(const std::shared_ptr<CharWeapon>& item) {
    if (!item) return;
    Statics().curBonusGun = item;
    SpawnGun(item->templateId);
    BindUsers();
    LoadHealth(false);
}

void PlayerInventory::ReplaceMask(const std::shared_ptr<CharMask>& item) {
    if (!item) return;
    Statics().curBonusMask = item;
    // No `BindUsers` here or for the bracelet: the users work with the sword and gun only.
    SpawnMask(item->templateId);
    if (mask) mask->SetLocalScale(kOne);
    LoadHealth(false);
}

void PlayerInventory::ReplaceBracelet(const std::shared_ptr<CharBracelet>& item) {
    if (!item) return;
    Statics().curBonusBracelet = item;
    SpawnBracelet(item->templateId);
    LoadHealth(false);
}

void PlayerInventory::ReplaceSuper(const std::shared_ptr<CharSuperAttack>& item) {
    if (!item) return;
    // A super has no model to spawn. If the table lacks this type, `currentSuper` becomes null
    // although the item is still recorded below.
    SelectSuper(item->type);
    currentCharSuper = item;
    currentSuperType = item->type;
    Statics().curBonusSuper = item;
    LoadHealth(false);
}

void PlayerInventory::AddAmmo(CollectibleType type) {
    if (!gunAI) return;
    if (type == CollectibleType::AMMO_SMALL) gunAI->ammoCount += gunAI->ammoCollectibleSmall;
    if (type == CollectibleType::AMMO_MEDIUM) gunAI->ammoCount += gunAI->ammoCollectibleMedium;
    if (type == CollectibleType::AMMO_BIG) gunAI->ammoCount += gunAI->ammoMax;
    const bool unlimited = gunAI->ammoMax == Gun::kUnlimitedAmmo;
    // With a maximum of 30, 20 rounds plus a small pickup of 15 make 35, cut to 30. A big pickup
    // adds a full maximum, so it fills the gun from any count of zero or more. An unlimited gun
    // has its count set back to the unlimited value whatever was added.
    if (unlimited || gunAI->ammoCount > gunAI->ammoMax) gunAI->ammoCount = gunAI->ammoMax;
    HUDManager::Statics().ammoCount = gunAI->ammoCount;
}

// The view is tested first, so a fighter without one, such as an offline copy, counts as not
// owned.
bool PlayerInventory::IsOwnedHere() const { return HasView() && IsMine(); }

void PlayerInventory::SelectSuper(SuperCombo::SUPER_TYPE type) {
    const auto found = superCombos.find(type);
    // An unknown type clears the current super instead of keeping the last one. A display copy has
    // an empty table, so it gets null here.
    currentSuper = found == superCombos.end() ? nullptr : found->second;
}

void PlayerInventory::BindUsers() {
    Self().ForEachComponent([](Component& component) {
        // The cast picks out those components that also implement `InventoryUser`; the rest are
        // passed over.
        if (auto* user = dynamic_cast<InventoryUser*>(&component)) user->LoadFromInventory();
    });
}

void PlayerInventory::LoadHealth(bool applyCheckpoint) {
    // Any of the four components may be null, when its item was left out.
    if (health) health->LoadFromInventory(gunAI, swordAI, maskAI, braceletAI, applyCheckpoint);
}

void PlayerInventory::WearCurrentTexture() {
    const Ref<TextureChooser> body = GetBelow<TextureChooser>(true);
    // Without a chosen texture the body keeps its present look, and a build under way is left to
    // finish.
    if (!body || !Chosen().curTexture) return;
    // A build begun at launch would end by painting the template's colours over the player's.
    body->AbandonBuild();
    body->SetTexture(Chosen().curTexture);
}

}  // namespace Tavrisk
