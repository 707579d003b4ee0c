/*
 * Runs the sub-screens where characters, looks, equipment, skills and upgrades are browsed and
 * bought. Entering a state fills the list that the arrows walk and shows one item through the
 * CustomizationManager, whose itemShown event comes back to FillPanel. A finished purchase is
 * charged, entered in the character's record or upgrade track, and saved once at the end.
 * currentState steers nearly every step, so it has to be set before an item is shown. The items on
 * show live in the manager's shared data, not in this component.
 */
#include "game/meta/shop/customization_screen.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "game/core/analytics_events.h"
#include "game/core/data_manager.h"
#include "game/core/flow/intro_loading_manager.h"
#include "game/core/game_manager.h"
#include "game/core/own_sound.h"
#include "game/core/utils.h"
#include "game/meta/customization_manager.h"
#include "game/meta/shop/item_texts.h"
#include "game/meta/shop/perk_badges.h"
#include "game/meta/shop/purchase_maker.h"
#include "game/meta/texture_chooser.h"
#include "services/analytics.h"

namespace Tavrisk {
namespace {

using enum CUSTOMIZATION_STATE;
using Events = AnalyticsEvents;

const Register<CustomizationScreen> types;

using Manager = CustomizationManager;

// Tied to the two buttons and two captions of the replace screen: a higher count would run past
// those arrays.
constexpr int kComboSlots = 2;
constexpr float kLeaveDelay = 1;

/// A sub-screen that sells one kind of item, and how its sales are reported.
struct Shelf {
    CUSTOMIZATION_STATE state;
    ItemKind kind;
    // The manager's setter for this kind, which Show calls, so a new kind of item needs a row here
    // rather than another branch there.
    void (Manager::*show)(const ItemPtr&);
    const char* event;
    const char* parameter;
};

constexpr Shelf kShelves[] = {
    {COLOR, ItemKind::Color, &Manager::SetCurrentColor, Events::UNLOCK_STYLE, Events::PARAM_COLOR},
    {TIE_COLOR, ItemKind::TieColor, &Manager::SetCurrentTieColor, Events::UNLOCK_STYLE, Events::PARAM_TIE_COLOR},
    {CLOTHS, ItemKind::Cloth, &Manager::SetCurrentCloth, Events::UNLOCK_STYLE, Events::PARAM_CLOTHES},
    {SWORD, ItemKind::Sword, &Manager::SetCurrentSword, Events::UNLOCK_INVENTORY, Events::PARAM_SWORD},
    {GUN, ItemKind::Gun, &Manager::SetCurrentGun, Events::UNLOCK_INVENTORY, Events::PARAM_GUN},
    {MASK, ItemKind::Mask, &Manager::SetCurrentMask, Events::UNLOCK_INVENTORY, Events::PARAM_MASK},
    {BRACELET, ItemKind::Bracelet, &Manager::SetCurrentBracelet, Events::UNLOCK_INVENTORY, Events::PARAM_BRACELET},
    {COMBO, ItemKind::Combo, &Manager::SetCurrentCombo, Events::UNLOCK_SKILLS, Events::PARAM_COMBOS},
    {SUPER, ItemKind::Super, &Manager::SetCurrentSuperAttack, Events::UNLOCK_SKILLS, Events::PARAM_SUPER},
};

// Null for states that sell no item kind, such as CHARACTER, FULL_VIEW and UPGRADES. Callers use
// that to choose their other branches.
const Shelf* ShelfOf(CUSTOMIZATION_STATE state) {
    const auto* found = std::ranges::find(kShelves, state, &Shelf::state);
    return found == std::end(kShelves) ? nullptr : found;
}

// Entering and leaving a state both ask here, so a fighter hidden on the way in is brought back on
// the way out.
bool HidesCharacter(CUSTOMIZATION_STATE state) { return state == UPGRADES || state == COMBO || state == SUPER; }

bool IsBodyLayer(ItemKind kind) {
    return kind == ItemKind::Color || kind == ItemKind::TieColor || kind == ItemKind::Cloth;
}

/// Analytics know the upgrades by the words that the player sees.
std::string ReportedName(const UpgradeTrack& track) {
    if (track.id == "health") return "life";
    return std::string(track.id == "dash" ? "stamina" : track.id);
}

CustomizationManager::Shared& Worn() { return CustomizationManager::Statics(); }

// A reference into the saved record, so changes take effect in place. The order counts: the
// position is the slot number shown to the player.
IdList& SelectedCombos() { return DataManager::CurrentCharacter().selectedComboIds; }

}  // namespace

void CustomizationScreen::Describe(Type<CustomizationScreen>& type) {
    using T = CustomizationScreen;
    type.Fields<&T::homeStateManager, &T::purchaseMaker, &T::leftButton, &T::rightButton, &T::arrowSound, &T::chestGoal,
                &T::dailyRewardBtn, &T::bgFader, &T::selectedComboText, &T::selectComboButton, &T::comboReplaceScreen,
                &T::comboReplaceButton1, &T::comboReplaceButton2, &T::comboReplaceText1, &T::comboReplaceText2,
                &T::comboSelectionClip>()
        .Operations<&T::RefreshState, &T::GoToPrevious, &T::GoToNext, &T::ShowPerkDescription,
                    &T::ShowComboReplaceScreen, &T::ReplaceCombo, &T::SetCurrentComboByIndex, &T::OpenNextScene,
                    &T::OpenNext>();
}

void CustomizationScreen::OnCreate() {
    manager = Get<CustomizationManager>();
    manager->itemShown.Add(this, &CustomizationScreen::FillPanel);
    purchaseMaker->OnPurchaseDone.Add(this, &CustomizationScreen::OnPurchaseDone);
}

// Reading the arrows' state from the list and the current item each frame spares the other methods
// from updating them after a change.
void CustomizationScreen::OnFrame() {
    leftButton->interactable = CustomizationManager::ArrayHasPrevious(curPurchasableList, manager->curPurchasable);
    rightButton->interactable = CustomizationManager::ArrayHasNext(curPurchasableList, manager->curPurchasable);
}

void CustomizationScreen::OnStateEnter(int stateId) {
    // Keeps the state that was current before. When it equals the new one, this is a refresh, and
    // the sub-screen stays on the item it was showing instead of starting over.
    const CUSTOMIZATION_STATE left = std::exchange(currentState, static_cast<CUSTOMIZATION_STATE>(stateId));
    // Everything optional is switched off first, and each Enter method turns on only what it
    // needs. Otherwise parts of the sub-screen before would stay visible.
    Utils::SetActive(purchaseMaker->weaponPerkObj, false);
    ShowSkillIcons(false);
    Utils::SetActive(chestGoal, false);
    Utils::SetActive(selectedComboText, false);
    Utils::SetActive(selectComboButton, false);

    if (HidesCharacter(currentState)) manager->ShowCharacter(false);
    if (const Shelf* shelf = ShelfOf(currentState))
        EnterItems(shelf->kind, left == currentState);
    else if (currentState == UPGRADES)
        EnterUpgrades(left == currentState);
    else if (currentState == CHARACTER || currentState == FULL_VIEW)
        EnterMainView();
}

void CustomizationScreen::OnStateExit(int stateId) {
    // A locked item was only being tried on, so the fighter goes back to the saved look.
    if (manager->curPurchasable && manager->curPurchasable->locked) manager->ApplyInitialState(true);
    if (!HidesCharacter(static_cast<CUSTOMIZATION_STATE>(stateId))) return;
    manager->ShowCharacter(true);
    // The spawned model stood in for the hidden fighter and would otherwise remain beside it.
    if (manager->upgradeInstance) manager->upgradeInstance->Destroy();
}

void CustomizationScreen::EnterMainView() {
    manager->SetCurrentCharacter(Worn().currentCharacter);
    curPurchasableList.assign(manager->characters.begin(), manager->characters.end());
    ShowSkillIcons(true);
    Utils::SetActive(chestGoal, true);
    if (Engine::Current().SceneName() == "Character") {
        // A focused item opens its own sub-screen at once. It is not cleared in that case, because
        // EnterItems still needs it to pick the item; it is dropped here only when no sub-screen
        // fits.
        const CUSTOMIZATION_STATE wanted = GetActiveStateFromItem(Worn().currentFocusedItem);
        if (wanted == NONE)
            Worn().currentFocusedItem = nullptr;
        else
            homeStateManager->SetHomeState(static_cast<int>(wanted));
    }
    Utils::SetActive(dailyRewardBtn, true);
}

void CustomizationScreen::EnterUpgrades(bool again) {
    curPurchasableList.assign(manager->upgrades.begin(), manager->upgrades.end());
    // Protects the call of front() below.
    if (manager->upgrades.empty()) return;
    // After a purchase or another refresh the same upgrade stays on show; a fresh entry begins
    // with the first.
    manager->SetCurrentUpgrade(again && Worn().curUpgrade ? Worn().curUpgrade : manager->upgrades.front());
}

// Chooses the opening item in rising priority: the current one, then the defaults for combos,
// masks and bracelets, then a focused item. A focused sword therefore wins over the one being
// worn.
void CustomizationScreen::EnterItems(ItemKind kind, bool again) {
    const ItemKindInfo& info = InfoOf(kind);
    curPurchasableList = info.items(*Worn().currentCharacter);
    if (curPurchasableList.empty()) return;

    ItemPtr item = info.current();
    // A fresh visit begins with the first combo. A refresh keeps the combo on show, so selecting
    // or replacing one does not jump back to the start of the list.
    if (kind == ItemKind::Combo && (!again || !item)) item = curPurchasableList.front();
    // The first mask and the first bracelet are "none", so these sub-screens open on something to look at.
    const bool startsBare = kind == ItemKind::Mask || kind == ItemKind::Bracelet;
    if (startsBare && item == curPurchasableList.front())
        item = CustomizationManager::ArrayGetNext(curPurchasableList, item);
    // Taking the focus clears it even if its id is not in this list, so it influences one entry
    // only. The body looks neither use nor clear it.
    if (const ItemPtr focused = IsBodyLayer(kind) ? nullptr : std::exchange(Worn().currentFocusedItem, nullptr)) {
        // The focused record belongs to the catalogue of an earlier scene.
        if (const ItemPtr own = FindItem(curPurchasableList, focused->id)) item = own;
    }

    // Made current beforehand, an item that the player did not pick is shown without being saved as worn.
    if (info.bone && item != info.current()) {
        info.setCurrent(item);
        manager->ApplyModel(kind, *item);
    }
    Show(item);
    Utils::SetActive(purchaseMaker->weaponPerkObj, info.bone != nullptr);
}

// With one selected combo only the first icon appears; the second needs both slots filled.
void CustomizationScreen::ShowSkillIcons(bool shown) {
    Utils::SetActive(manager->curSuperIcon, shown);
    Utils::SetActive(manager->curCombo1Icon, shown && !SelectedCombos().empty());
    Utils::SetActive(manager->curCombo2Icon, shown && std::ssize(SelectedCombos()) >= kComboSlots);
}

// Swords and guns share one type, so the weapon's own type field separates them. A null item fails
// all the casts and gives NONE, as do looks, upgrades and characters.
CUSTOMIZATION_STATE CustomizationScreen::GetActiveStateFromItem(const ItemPtr& item) {
    if (const auto* weapon = dynamic_cast<CharWeapon*>(item.get()))
        return weapon->type == WeaponManager::WEAPON_TYPE::Sword ? SWORD : GUN;
    if (dynamic_cast<CharMask*>(item.get())) return MASK;
    if (dynamic_cast<CharSuperAttack*>(item.get())) return SUPER;
    if (dynamic_cast<CharBracelet*>(item.get())) return BRACELET;
    if (dynamic_cast<CharCombo*>(item.get())) return COMBO;
    return NONE;
}

void CustomizationScreen::GoToPrevious() {
    PlayBeside(*this, arrowSound);
    Show(CustomizationManager::ArrayGetPrevious(curPurchasableList, manager->curPurchasable));
}

void CustomizationScreen::GoToNext() {
    PlayBeside(*this, arrowSound);
    Show(CustomizationManager::ArrayGetNext(curPurchasableList, manager->curPurchasable));
}

// The common way to an item for the arrows, for entering a shelf and for a purchase. FULL_VIEW
// matches no branch and shows nothing.
void CustomizationScreen::Show(const ItemPtr& item) {
    if (const Shelf* shelf = ShelfOf(currentState))
        std::invoke(shelf->show, *manager, item);
    else if (currentState == UPGRADES)
        manager->SetCurrentUpgrade(std::dynamic_pointer_cast<CharUpgrade>(item));
    else if (currentState == CHARACTER)
        manager->SetCurrentCharacter(std::dynamic_pointer_cast<CharacterInfo>(item));
}

// Called back by the manager for each item shown. The text and badges depend on currentState as
// well as on the item.
void CustomizationScreen::FillPanel(const ItemPtr& item) {
    purchaseMaker->SetPurchasable(item, TextOf(*item));
    if (const Shelf* shelf = ShelfOf(currentState))
        ShowPerkBadgesOf(purchaseMaker->perkImages, manager->ModelOf(shelf->kind));
    if (currentState == COMBO) ShowComboSelection(*item);
}

// The item's type is tested before the shelf, because supers and combos have shelves too and would
// otherwise get a weapon's text.
std::string CustomizationScreen::TextOf(const Purchasable& item) const {
    if (const auto* super = dynamic_cast<const CharSuperAttack*>(&item)) return SuperText(*super);
    if (const auto* combo = dynamic_cast<const CharCombo*>(&item)) return ComboText(*combo);
    if (const auto* upgrade = dynamic_cast<const CharUpgrade*>(&item)) return UpgradeText(*upgrade);
    if (const Shelf* shelf = ShelfOf(currentState)) return WeaponText(manager->ModelOf(shelf->kind));
    return CharacterText(manager->GetComputedHealth(), manager->GetComputedDash());
}

void CustomizationScreen::ShowPerkDescription(int perkId) {
    const auto& badges = purchaseMaker->perkImages;
    // The id is an index into the badges; one out of range or without a badge is ignored.
    if (perkId >= 0 && perkId < std::ssize(badges) && badges[perkId]) badges[perkId]->ShowPerkDescription();
}

void CustomizationScreen::ShowComboSelection(const Purchasable& combo) {
    const IdList& selected = SelectedCombos();
    const auto slot = std::ranges::find(selected, combo.id);
    Utils::SetActive(selectedComboText, !combo.locked && slot != selected.end());
    Utils::SetActive(selectComboButton, IsSelectableComboOnShow());
    // For the second of two selected combos this is 1 + 1, so "Combo 2". For one that is not
    // selected the position is the end of the list and the number means nothing, but the label is
    // hidden then.
    if (selectedComboText) selectedComboText->SetText(fmt::format("Combo {}", slot - selected.begin() + 1));
}

bool CustomizationScreen::IsSelectableComboOnShow() const {
    const auto& combo = Worn().curCombo;
    // Offered only for an unlocked combo that fills no slot yet, so the same combo cannot be
    // selected twice through this button.
    return currentState == COMBO && combo && !combo->locked && !ContainsId(SelectedCombos(), combo->id);
}

void CustomizationScreen::ShowComboReplaceScreen() {
    if (!Worn().curCombo) return;
    IdList& selected = SelectedCombos();
    // A free slot needs no question: with one combo selected, the new one becomes the second and
    // is saved at once. The replace screen opens only when both slots are taken, which also makes
    // both lookups below valid.
    if (std::ssize(selected) < kComboSlots) {
        selected.push_back(Worn().curCombo->id);
        return CommitComboSelection();
    }
    comboReplaceScreen->SetActive(true);
    const std::array pictures{comboReplaceButton1, comboReplaceButton2};
    const std::array captions{comboReplaceText1, comboReplaceText2};
    for (int slot = 0; slot < kComboSlots; ++slot) {
        const auto combo = Worn().currentCharacter->GetCombo(selected[slot]);
        // An id that the character's combos do not contain gives an empty picture and a caption
        // with no name, and its slot can still be replaced.
        pictures.at(slot)->sprite = combo ? combo->image : Sprite();
        captions.at(slot)->SetText(fmt::format("Combo {}\n{}", slot + 1, combo ? Localize(combo->name) : ""));
    }
}

void CustomizationScreen::ReplaceCombo(int index) {
    // Closed before the index is checked, so an answer that matches no slot simply cancels.
    comboReplaceScreen->SetActive(false);
    if (!Worn().curCombo || index < 0 || index >= std::ssize(SelectedCombos())) return;
    // Overwritten in place, so the other combo keeps its slot number.
    SelectedCombos()[index] = Worn().curCombo->id;
    CommitComboSelection();
}

void CustomizationScreen::CommitComboSelection() {
    PlayBeside(*this, comboSelectionClip);
    manager->RefreshComboIcons();
    DataManager::SaveData();
    RefreshState();
}

void CustomizationScreen::SetCurrentComboByIndex(int index) {
    const IdList& selected = SelectedCombos();
    std::shared_ptr<CharCombo>& shown = Worn().curCombo;
    // With fewer than two combos selected, or an index other than 0 or 1, the combo on show stays
    // as it is.
    if (std::ssize(selected) == kComboSlots && index >= 0 && index < kComboSlots)
        shown = Worn().currentCharacter->GetCombo(selected[index]);
    // Makes the next entry into COMBO look like a refresh, so EnterItems keeps the combo just
    // chosen instead of starting with the first.
    currentState = COMBO;
}

void CustomizationScreen::OnPurchaseDone(const ItemPtr& item) {
    DataManager::Shared& data = DataManager::Statics();
    // Read once, before BuyUpgrade raises the level, so the amount taken and the amount reported
    // are the same.
    const int price = item->Price();
    data.money -= price;
    // The event names the previous level, so a purchase made before there is one is not reported.
    if (data.previousLevelId >= kFirstLevel) {
        PerEngine<Analytics>().Send(Events::DIAMOND_SPEND, {{Events::PARAM_LEVEL_INDEX, data.previousLevelId.Code()},
                                                            {Events::PARAM_DIAMOND_SPEND_VALUE, price}});
    }
    manager->RefreshMoney();
    if (currentState == UPGRADES) BuyUpgrade();
    if (const Shelf* shelf = ShelfOf(currentState)) BuyItem(shelf->kind, shelf->event, shelf->parameter);
    // Comes after the charge and the new item or level, so one save holds both.
    DataManager::SaveData();
}

void CustomizationScreen::BuyUpgrade() {
    const auto upgrade = Worn().curUpgrade;
    if (const UpgradeTrack* track = FindUpgradeTrack(upgrade->id)) {
        // Raised before the report, so going from level 2 to 3 is sent as 3.
        track->Raise();
        PerEngine<Analytics>().Send(Events::UPGRADES, {{Events::PARAM_UPGRADE_NAME, ReportedName(*track)},
                                                       {Events::PARAM_UPGRADE_LEVEL, track->level()}});
    }
    // The same upgrade is set again so that the panel is filled anew after the raise.
    manager->SetCurrentUpgrade(upgrade);
}

void CustomizationScreen::BuyItem(ItemKind kind, std::string_view event, const std::string& parameter) {
    const ItemKindInfo& info = InfoOf(kind);
    // The purchase applies to the kind's current item, which is why showing an item has to make it
    // current first.
    const ItemPtr item = info.current();
    CharacterData& record = DataManager::CurrentCharacter();
    AddId(record.*info.ownedIds, item->id);
    // Not each kind has a single worn id; those without one are only added to the owned list.
    if (info.wornId) record.*info.wornId = item->id;
    // While a slot is free, a bought combo is put to use at once. With both filled, the player
    // decides through the replace screen.
    if (kind == ItemKind::Combo && std::ssize(record.selectedComboIds) < kComboSlots) {
        AddId(record.selectedComboIds, item->id);
        manager->RefreshComboIcons();
    }
    // Shown again only after the id is in the record, so that the item is no longer treated as one
    // being tried on.
    Show(item);
    // A look that was built while it was still locked has not been kept for the levels.
    if (IsBodyLayer(kind) && manager->textureChooser) Worn().curTexture = manager->textureChooser->texture.Made();
    PerEngine<Analytics>().Send(event, {{parameter, item->id}});
}

void CustomizationScreen::OpenNextScene() {
    manager->ApplyInitialState(false);
    const Ref<Object> body = Worn().currentCharacter->display.gameObject;
    if (const Ref<Animator> animator = body->Get<Animator>()) animator->CrossFade("Idle_fight", 1);
    homeStateManager->SetHomeState(static_cast<int>(FULL_VIEW));
    Utils::SetActive(bgFader, true);
    // Gives the fader time to cover the screen before the scene changes.
    CallAfter<&CustomizationScreen::OpenNext>(kLeaveDelay);
}

void CustomizationScreen::OpenNext() {
    // Leaving in the middle of a build would cut it off. The call repeats when the build ends and
    // tests again, so the scene loads only when no build is running.
    if (manager->textureChooser && manager->textureChooser->building) {
        return manager->textureChooser->OnBuildEnd.Add(this, [this](const auto&) { OpenNext(); });
    }
    // Written before the load, because these shared values carry the origin and the destination
    // over to the next scene.
    GameManager::Statics().previousLevel = Engine::Current().SceneName();
    IntroLoadingManager::Statics().nextLevel = GameManager::Statics().nextLevel;
    Engine::Current().LoadScene(Worn().nextLevelToLoad);
}

}  // namespace Tavrisk
