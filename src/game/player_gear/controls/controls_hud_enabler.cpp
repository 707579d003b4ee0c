/*
 * Decides each frame whether its group of controls should be visible, and switches the joystick
 * and objects only when the answer changes. The decision combines the control mode flags with
 * dialogs, cinematics, mecha piloting and puzzles, all read from shared state that other code
 * sets.
 */
#include "game/player_gear/controls/controls_hud_enabler.h"

#include "engine/ui/controls.h"
#include "game/core/utils.h"
#include "game/levels/dialogs/dialog_ai.h"
#include "game/player/puzzles/state_mc_block_move.h"
#include "game/player/puzzles/state_mc_rotator_move.h"
#include "game/player_gear/camera/camera_follow.h"
#include "game/player_gear/controls/controls_manager.h"
#include "game/player_gear/mecha/mecha_interactible.h"

namespace Tavrisk {

const Register<ControlsHUDEnabler> types;

void ControlsHUDEnabler::Describe(Type<ControlsHUDEnabler>& type) {
    using T = ControlsHUDEnabler;
    type.Fields<&T::controlsType, &T::objects, &T::joystick, &T::enabledControls>();
}

void ControlsHUDEnabler::OnFrame() {
    if (IsWanted() != enabledControls) Apply(!enabledControls);
}

bool ControlsHUDEnabler::IsWanted() const {
    const ControlsManager::Shared& mode = ControlsManager::Statics();
    if (controlsType == CONTROLS_TYPE::GESTURE_MOVE) return mode.gestureMove;
    // Gesture groups depend on the mode alone and return before the dialog and cinematic test,
    // which therefore hides only the pad groups. In mode 1, for instance, the move pad and the
    // secondary gestures are shown together.
    if (controlsType == CONTROLS_TYPE::GESTURE_SECONDARY) return mode.gestureSecondaryControls;

    if (DialogAI::Statics().playingDialog || CameraFollow::Statics().playingCinematic) return false;
    const Mecha_Interactible::Shared& mecha = Mecha_Interactible::Statics();
    if (controlsType == CONTROLS_TYPE::PAD_MOVE) return !mode.gestureMove && !mecha.mechaPilotingStatic;
    const bool atPuzzle = State_MC_BlockMove::Statics().movingBlock || State_MC_RotatorMove::Statics().movingBlock;
    // What remains is the secondary pad, which also gives way while a block or rotator is being
    // moved.
    return !mode.gestureSecondaryControls && !mecha.mechaPiloting && !atPuzzle;
}

void ControlsHUDEnabler::Apply(bool shown) {
    enabledControls = shown;
    if (joystick) joystick->SetEnabled(shown);
    for (const Ref<Object>& member : objects) Utils::SetActive(member, shown);
}

}  // namespace Tavrisk
