/*
 * Dresses the character on show and leaves the result in Shared, where later levels can read it.
 * OnCreate loads the catalogue and the save, then ApplyInitialState restores the saved look. Later
 * choices enter through SetCurrent, SetCurrentCharacter or SetCurrentUpgrade and end in Present,
 * which raises itemShown. Colours and cloths change layers of the TextureChooser, whose finished
 * texture comes back through OnTextureBuildEnd, while weapons, masks and bracelets are models hung
 * on bones. Dress reads colours and cloth from Shared, so the current item has to be stored before
 * it is called.
 */
#include "game/meta/customization_manager.h"

#include <algorithm>

#include "game/core/data_manager.h"
#include "game/core/utils.h"
#include "game/meta/items/item_carriers.h"
#include "game/meta/texture_chooser.h"
#include "game/player_gear/inventory/fake_inventory.h"

namespace Tavrisk {
namespace {

const Register<CustomizationManager> types;

/// -1 when the list lacks the item.
int IndexOf(const ItemList& items, const ItemPtr& item) {
    // Compares pointers, not ids, so an equal item from an earlier reading of the catalogue isn't
    // found.
    const auto found = std::ranges::find(items, item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

/// Unlocks the record when the save lists it, and tells whether it is owned.
bool SettleOwnership(const ItemKindInfo& kind, Purchasable& item) {
    // The flag is only cleared here, not set: an item absent from the saved list, such as a
    // "default" one, keeps the flag it came with.
    if (ContainsId(DataManager::CurrentCharacter().*kind.ownedIds, item.id)) item.locked = false;
    return !item.locked;
}

/// The worn item of a kind; the "default" one when the save names an item that is gone.
ItemPtr SavedItem(const ItemKindInfo& kind, const CharacterInfo& character) {
    const ItemList items = kind.items(character);
    const ItemPtr item = FindItem(items, DataManager::CurrentCharacter().*kind.wornId);
    // When the save names no listed item, the kind must have a "default" one, as ApplyInitialState
    // dereferences the result.
    return item ? item : FindItem(items, kDefaultItemId);
}

void ShowSprite(Ref<Image> icon, const Sprite& sprite) {
    if (icon) icon->sprite = sprite;
}

}  // namespace

void CustomizationManager::Describe(Type<CustomizationManager>& type) {
    using T = CustomizationManager;
    using S = Shared;
    type.Fields<&T::displays, &T::upgradeTransform, &T::superTransform, &T::moneyText, &T::curSuperIcon,
                &T::curCombo1Icon, &T::curCombo2Icon, &T::noUI, &T::OnTextureBuilt>()
        .SharedFields<&S::nextLevelToLoad, &S::curHealthLevel, &S::curDashLevel, &S::curSpeedLevel,
                      &S::curShieldLevel>()
        .Operations<&T::ApplyInitialState, &T::ShowCharacter, &T::RefreshMoney, &T::CompleteUpgradeTutorial>();
}

int CustomizationManager::CurHealthLevel() {
    const FakeInventory* loadout = FakeInventory::Imposed();
    return loadout ? loadout->healthLevel : Statics().curHealthLevel;
}

int CustomizationManager::CurDashLevel() {
    const FakeInventory* loadout = FakeInventory::Imposed();
    return loadout ? loadout->dashLevel : Statics().curDashLevel;
}

int CustomizationManager::CurSpeedLevel() {
    const FakeInventory* loadout = FakeInventory::Imposed();
    return loadout ? loadout->speedLevel : Statics().curSpeedLevel;
}

// A loadout names its super by id, so it is looked up in the catalogue entry of the saved
// character; the answer is null when that index has no entry.
std::shared_ptr<CharSuperAttack> CustomizationManager::CurSuperAttack() {
    const FakeInventory* loadout = FakeInventory::Imposed();
    if (!loadout) return Statics().curSuperAttack;
    const auto character = CharacterAt(DataManager::Statics().curCharacterId);
    return character ? character->GetSuper(loadout->superId) : nullptr;
}

std::shared_ptr<CharacterInfo> CustomizationManager::CharacterAt(int index) {
    const ListOf<CharacterInfo>& known = Statics().staticCharacters;
    return index >= 0 && index < std::ssize(known) ? known[index] : nullptr;
}

bool CustomizationManager::ArrayHasPrevious(const ItemList& items, const ItemPtr& item) {
    return IndexOf(items, item) > 0;
}

bool CustomizationManager::ArrayHasNext(const ItemList& items, const ItemPtr& item) {
    // The signed size matters: a missing item gives -1, which is below 2 in a list of three, while
    // in an empty list -1 < -1 fails. An unsigned size would turn -1 into a huge number.
    return IndexOf(items, item) < std::ssize(items) - 1;
}

ItemPtr CustomizationManager::ArrayGetPrevious(const ItemList& items, const ItemPtr& item) {
    return ArrayHasPrevious(items, item) ? items[IndexOf(items, item) - 1] : item;
}

ItemPtr CustomizationManager::ArrayGetNext(const ItemList& items, const ItemPtr& item) {
    // For a missing item the index is -1 + 1 = 0, so the walk begins at the first item.
    return ArrayHasNext(items, item) ? items[IndexOf(items, item) + 1] : item;
}

void CustomizationManager::OnCreate() {
    ItemCatalogue catalogue = ItemCatalogue::ReadFresh();
    characters = std::move(catalogue.characters);
    upgrades = std::move(catalogue.upgrades);
    for (std::size_t i = 0; i < std::min(characters.size(), displays.size()); ++i) characters[i]->display = displays[i];

    Shared& shared = Statics();
    shared.staticCharacters = characters;
    // Shared may still hold the images of an earlier screen's catalogue, so they are dropped
    // before the new ones go in.
    shared.weaponPerkImagesDic.clear();
    for (const WeaponPerkImage& image : catalogue.weaponPerkImages) shared.weaponPerkImagesDic[image.type] = image;

    // Must come before ApplyInitialState, which reads the saved character index and worn ids.
    DataManager::Initialize();
    ApplyInitialState(true);
    RefreshMoney();
}

void CustomizationManager::TakeLevelsOf(const CharacterInfo& character) {
    for (const UpgradeTrack& track : UpgradeTracks()) {
        // An initial level of 3 and two bought upgrades give 5; the maximum isn't applied here.
        track.level() = character.*track.initial + DataManager::CurrentCharacter().*track.count;
    }
}

void CustomizationManager::ApplyInitialState(bool build) {
    const std::shared_ptr<CharacterInfo> character = characters.at(DataManager::Statics().curCharacterId);
    Statics().currentCharacter = character;
    TakeLevelsOf(*character);

    // Every call listens once more, to whichever builder it finds.
    const Ref<Object> body = character->display.gameObject;
    textureChooser = body ? body->GetBelow<TextureChooser>(true) : nullptr;
    if (textureChooser) textureChooser->OnBuildEnd.Add(this, &CustomizationManager::OnTextureBuildEnd);

    for (const ItemKindInfo& kind : ItemKinds()) {
        if (!kind.wornId) continue;
        const ItemPtr item = SavedItem(kind, *character);
        SettleOwnership(kind, *item);
        kind.setCurrent(item);
        // Builds are held back here so that the single Build at the end covers both colours and
        // the cloth.
        Dress(kind.kind, item, false);
    }
    ShowSprite(curSuperIcon, Statics().curSuperAttack->icon);
    RefreshComboIcons();
    if (build && textureChooser) textureChooser->Build();
}

void CustomizationManager::SetCurrent(ItemKind kind, const ItemPtr& item, bool build) {
    if (!item) return;
    const ItemKindInfo& info = InfoOf(kind);
    const bool showcased = kind == ItemKind::Combo || kind == ItemKind::Super;
    // Compared before setCurrent, as afterwards the two would be equal.
    const bool changed = info.current() != item;
    info.setCurrent(item);
    const bool owned = SettleOwnership(info, *item);

    if (showcased) SpawnUpgrade(item->templateId, superTransform);
    if (changed) Dress(kind, item, build);
    if (owned && kind == ItemKind::Super) ShowSprite(curSuperIcon, Statics().curSuperAttack->icon);
    // A super that was first shown locked and is chosen again once owned has not changed; the
    // showcased test still gets its id saved.
    if (owned && info.wornId && (changed || showcased)) {
        DataManager::CurrentCharacter().*info.wornId = item->id;
        DataManager::SaveData();
    }
    if (info.ordered) ApplyUnlockOrder(info, item);
    Present(item);
}

void CustomizationManager::SetCurrentCharacter(const std::shared_ptr<CharacterInfo>& character) {
    const int index = IndexOf(ItemList(characters.begin(), characters.end()), character);
    DataManager::Shared& data = DataManager::Statics();
    if (index < 0 || index >= std::ssize(data.characterConfigs)) return;
    if (Statics().currentCharacter != character) {
        character->locked = !data.characterConfigs[index].unlocked;
        if (!character->locked) {
            // Set before ApplyInitialState, which finds the character by this index and not by the
            // argument. A locked character leaves the saved index as it was.
            data.curCharacterId = index;
            DataManager::SaveData();
        }
        ApplyInitialState(true);
    }
    Present(character);
}

void CustomizationManager::SetCurrentUpgrade(const std::shared_ptr<CharUpgrade>& upgrade) {
    if (!upgrade) return;
    Statics().curUpgrade = upgrade;
    SpawnUpgrade(upgrade->templateId, upgradeTransform);
    if (const UpgradeTrack* track = FindUpgradeTrack(upgrade->id)) {
        const int bought = DataManager::CurrentCharacter().*track->count;
        // Three bought make the factor 6; with none bought the factor isn't touched.
        if (bought >= 1) upgrade->costFactor = 2 * bought;
        if (track->level() >= (*Statics().currentCharacter).*track->maximum) upgrade->canBuy = false;
    }
    Present(upgrade);
}

void CustomizationManager::Dress(ItemKind kind, const ItemPtr& item, bool build) {
    const Shared& worn = Statics();
    if (kind == ItemKind::Color) ApplyColorTint(kColorLayer, worn.curColor->color, build);
    if (kind == ItemKind::TieColor) ApplyColorTint(kTieLayer, worn.curTieColor->color, build);
    if (kind == ItemKind::Cloth) ApplyTexture(kClothLayer, worn.curCloth->texture, build);
    if (InfoOf(kind).bone) ApplyModel(kind, *item);
}

void CustomizationManager::ApplyUnlockOrder(const ItemKindInfo& info, const ItemPtr& item) {
    const ItemPtr previous = ArrayGetPrevious(info.items(*Statics().currentCharacter), item);
    // ArrayGetPrevious answers the item itself when nothing precedes it, so the first of a list
    // always shows its price. With the first owned and the rest locked, the second shows its price
    // and the third doesn't.
    item->showPrice = previous == item || SettleOwnership(info, *previous);
    const Ref<Object> model = ModelOf(info.kind);
    if (item->showPrice || !model) return;
    // An item that is not yet within reach shows only as a silhouette.
    const Color tint = item->locked ? kBlack : kWhite;
    if (info.kind == ItemKind::Mask) {
        // A mask darkens only the main material of its first renderer.
        if (const Ref<Renderer> first = model->GetBelow<Renderer>()) first->SetColor(tint);
        return;
    }
    for (const Ref<Renderer>& renderer : model->GetAllBelow<Renderer>()) renderer->SetAllColors(tint);
}

void CustomizationManager::Present(const ItemPtr& item) {
    // Set before the event, so listeners that read curPurchasable find the new item.
    curPurchasable = item;
    itemShown(item);
}

void CustomizationManager::ApplyColorTint(int layerId, Color color, bool build) {
    TextureLayer* layer = textureChooser ? textureChooser->LayerAt(layerId) : nullptr;
    // An unchanged tint skips the rebuild. With build false a new tint waits on the layer for a
    // later Build.
    if (!layer || layer->tintColor == color) return;
    layer->tintColor = color;
    if (build) textureChooser->Build();
}

void CustomizationManager::ApplyTexture(int layerId, const Asset<Texture>& texture, bool build) {
    TextureLayer* layer = textureChooser ? textureChooser->LayerAt(layerId) : nullptr;
    if (!layer || layer->texture == texture) return;
    layer->texture = texture;
    if (build) textureChooser->Build();
}

Ref<Object> CustomizationManager::ApplyModel(ItemKind kind, const Purchasable& item) {
    const CharacterDisplay& display = Statics().currentCharacter->display;
    const auto bone = InfoOf(kind).bone;
    // A reference into the array, so the replacement lands in the slot that ModelOf and
    // ComputedStat read.
    Ref<Object>& model = models[static_cast<int>(kind)];
    ReplaceOnBone(model, item.templateId, bone ? display.*bone : nullptr);
    if (const Ref<Mask> mask = model ? model->Get<Mask>() : nullptr) {
        mask->FitEars(display.leftEarBone, display.rightEarBone);
    }
    return model;
}

void CustomizationManager::SpawnUpgrade(const TemplateId& source, Ref<Object> target) {
    // Upgrades, combos and supers share this one instance, so showing one removes the other;
    // without a target none is left.
    if (upgradeInstance) upgradeInstance->Destroy();
    upgradeInstance = target ? Instantiate(source, target->Position(), target->Rotation()) : nullptr;
}

void CustomizationManager::ShowCharacter(bool show) {
    const Ref<Object> body = Statics().currentCharacter->display.gameObject;
    if (body) body->SetLocalPosition(show ? kZero : Utils::POSITION_HIDDEN);
}

void CustomizationManager::RefreshMoney() {
    if (moneyText) moneyText->SetText(std::to_string(DataManager::Statics().money));
}

void CustomizationManager::RefreshComboIcons() {
    const IdList& selected = DataManager::CurrentCharacter().selectedComboIds;
    const std::array icons{curCombo1Icon, curCombo2Icon};
    // With a single combo selected the second icon stays as it was, and an id that matches no
    // combo leaves its icon unchanged too.
    for (std::size_t slot = 0; slot < std::min(icons.size(), selected.size()); ++slot) {
        if (const auto combo = Statics().currentCharacter->GetCombo(selected[slot]))
            ShowSprite(icons[slot], combo->image);
    }
}

int CustomizationManager::GetComputedHealth() const {
    // Takes the level from Shared, not from CurHealthLevel, so an imposed loadout has no effect
    // here.
    return ComputedStat(PerkStat::Life, Statics().curHealthLevel, Statics().currentCharacter->maxHealth);
}

int CustomizationManager::GetComputedDash() const {
    return ComputedStat(PerkStat::Dash, Statics().curDashLevel, Statics().currentCharacter->maxDash);
}

// Adds the bonuses of the models on show, worn or merely tried on, and keeps the result between 1
// and the maximum: level 4 with bonuses 2 and 3 gives 9, cut to 8 when the maximum is 8.
int CustomizationManager::ComputedStat(PerkStat stat, int level, int maximum) const {
    for (const Ref<Object>& model : models) {
        if (const Ref<PerkCarrier> carrier = model ? model->Get<PerkCarrier>() : nullptr) level += carrier->Bonus(stat);
    }
    return level <= 0 ? 1 : std::min(level, maximum);
}

void CustomizationManager::CompleteUpgradeTutorial() {
    DataManager::Statics().isTutorialDiamondsCompleted = true;
    DataManager::SaveData();
}

// Until something has been presented curPurchasable is null, and then only noUI lets the texture
// through to curTexture.
void CustomizationManager::OnTextureBuildEnd(std::shared_ptr<const Texture> texture) {
    // A look that is only being tried on must not follow the player into a level.
    if (noUI || (curPurchasable && !curPurchasable->locked)) Statics().curTexture = std::move(texture);
    OnTextureBuilt();
}

}  // namespace Tavrisk
