#pragma once

#include "game/core/flow/home_state_manager.h"
#include "game/meta/items/item_kinds.h"

namespace Tavrisk {

class Button;
class CustomizationManager;
class PurchaseMaker;

/// The sub-screens, numbered as the sections of the scene's `HomeStateManager`.
enum class CUSTOMIZATION_STATE {
    NONE = -1,
    CHARACTER,
    STYLE,
    INVENTORY,
    UPGRADES,
    COLOR,
    TIE_COLOR,
    CLOTHS,
    SWORD,
    GUN,
    MASK,
    COMBO,
    SUPER,
    BRACELET,
    FULL_VIEW,
};

/// The item interface of the `CustomizationManager` beside it: sub-screens, arrows, purchases and the choice of combos.
class CustomizationScreen : public HomeStateObserver {
public:
    Ref<HomeStateManager> homeStateManager;
    Ref<PurchaseMaker> purchaseMaker;
    Ref<Button> leftButton;
    Ref<Button> rightButton;
    SoundId arrowSound;
    Ref<Object> chestGoal;
    Ref<Object> dailyRewardBtn;
    Ref<Object> bgFader;

    Ref<Text> selectedComboText;
    Ref<Object> selectComboButton;
    Ref<Object> comboReplaceScreen;
    /// The picture and the text of each combo slot on the replace screen.
    Ref<Image> comboReplaceButton1;
    Ref<Image> comboReplaceButton2;
    Ref<Text> comboReplaceText1;
    Ref<Text> comboReplaceText2;
    SoundId comboSelectionClip;

    CUSTOMIZATION_STATE currentState = CUSTOMIZATION_STATE::NONE;

    void OnStateEnter(int stateId) override;
    void OnStateExit(int stateId) override;
    void RefreshState() { OnStateEnter(static_cast<int>(currentState)); }
    void GoToPrevious();
    void GoToNext();
    void ShowPerkDescription(int perkId);
    /// The sub-screen on which another screen can ask to show that item; `NONE` for colours, cloths and upgrades.
    static CUSTOMIZATION_STATE GetActiveStateFromItem(const ItemPtr& item);

    /// Selects the combo on show when a slot is free, and otherwise asks which one it replaces.
    void ShowComboReplaceScreen();
    void ReplaceCombo(int index);
    void SetCurrentComboByIndex(int index);

    /// Shows the character in full view and, a second later, leaves through the boot scene.
    void OpenNextScene();
    void OpenNext();

    static void Describe(Type<CustomizationScreen>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    void EnterMainView();
    void EnterUpgrades(bool again);
    void EnterItems(ItemKind kind, bool again);
    void ShowSkillIcons(bool shown);
    void Show(const ItemPtr& item);
    void FillPanel(const ItemPtr& item);
    std::string TextOf(const Purchasable& item) const;

    void ShowComboSelection(const Purchasable& combo);
    bool IsSelectableComboOnShow() const;
    void CommitComboSelection();

    void OnPurchaseDone(const ItemPtr& item);
    void BuyUpgrade();
    void BuyItem(ItemKind kind, std::string_view event, const std::string& parameter);

    Ref<CustomizationManager> manager;
    /// What the arrows walk.
    ItemList curPurchasableList;
};

}  // namespace Tavrisk
