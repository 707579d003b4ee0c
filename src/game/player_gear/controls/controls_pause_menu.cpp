/*
 * Fills the controls page and applies a change of mode. Opening it runs the stored mode through
 * the same method that a choice uses, then fills in the two combo slots. A choice updates the
 * buttons, screens and descriptions, and stores the mode for the rest of the game.
 */
#include "game/player_gear/controls/controls_pause_menu.h"

#include "game/core/data_manager.h"
#include "game/core/utils.h"
#include "game/meta/items/items.h"
#include "game/player_gear/controls/controls_manager.h"
#include "game/player_gear/controls/selected_combos.h"

namespace Tavrisk {
namespace {

const Register<ControlsPauseMenu> types;

/// Shows the picture and the gesture of the combo selected in `slot`; false when there is no picture or no combo.
bool ShowCombo(int slot, Ref<Image> picture, Ref<Text> description) {
    const std::shared_ptr<CharCombo> combo = SelectedCombo(slot);
    if (!picture || !combo) return false;
    picture->Self().SetActive(true);
    picture->sprite = combo->image;
    if (description) description->text = Localize(combo->gestureDesc);
    return true;
}

}  // namespace

void ControlsPauseMenu::Describe(Type<ControlsPauseMenu>& type) {
    using T = ControlsPauseMenu;
    type.Fields<&T::modeButtons, &T::modeScreens, &T::combo1Img, &T::combo2Img, &T::combo1Desc, &T::combo2Desc>()
        .Operations<&T::SetCurrentMode>();
}

void ControlsPauseMenu::OnStart() {
    SetCurrentMode(DataManager::Statics().controlsMode);
    ShowCombo(0, combo1Img, combo1Desc);
    // An empty second slot has its picture hidden and its text cleared.
    if (ShowCombo(1, combo2Img, combo2Desc)) return;
    Utils::SetActive(combo2Img, false);
    if (combo2Desc) combo2Desc->text = "";
}

void ControlsPauseMenu::SetCurrentMode(int modeId) {
    for (int mode = 0; mode < std::ssize(modeButtons); ++mode) {
        if (modeButtons[mode]) modeButtons[mode]->interactable = mode != modeId;
        if (mode < std::ssize(modeScreens)) Utils::SetActive(modeScreens[mode], mode == modeId);
    }
    // The exchange stores the new mode and yields the old one, so saving and switching happen only
    // on a real change. Opening the page passes the stored mode and merely refreshes the display.
    if (std::exchange(DataManager::Statics().controlsMode, modeId) != modeId) {
        DataManager::SaveControlsMode();
        ControlsManager::SetMode(modeId);
    }
    // Mode 0 uses no gestures, so the gesture descriptions are hidden there.
    Utils::SetActive(combo1Desc, modeId != 0);
    Utils::SetActive(combo2Desc, modeId != 0);
}

}  // namespace Tavrisk
