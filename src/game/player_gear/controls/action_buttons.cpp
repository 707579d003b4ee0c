/*
 * Turns presses on the on-screen buttons into actions of the local fighter. The handlers look the
 * fighter's states up anew each time and do nothing while there is none, so the buttons can
 * outlive a fighter. The sword and gun buttons track their own press and act on press, frame and
 * release, whereas the dash and combo components hook the click of a button on the same object and
 * update each frame whether it can be pressed. The sword's press time and charge level are shared
 * state, which other code may rewrite during a press.
 */
#include "game/player_gear/controls/action_buttons.h"

#include "engine/animation/animator.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/meta/items/items.h"
#include "game/player/combos/state_mc_combo.h"
#include "game/player/gun/state_mc_shoot.h"
#include "game/player/movement/state_mc_dash.h"
#include "game/player/sword/state_mc_slash.h"
#include "game/player/sword/state_mc_slash_charge.h"
#include "game/player_gear/camera/camera_follow.h"
#include "game/player_gear/controls/selected_combos.h"

namespace Tavrisk {
namespace {

const Register<ControlsSwordButton, ControlsGunButton, ControlsDashButton, ControlsComboButton> types;

/// Seconds of holding after which the charge begins, and after which it leaves level 0 and level 1.
constexpr float kChargeDelay = 0.3f;
// Indexed by the current level and measured from the press, not from the previous level. A hold
// passes to level 1 after 1.0 seconds and to level 2 after 1.7; at level 2 the size check fails
// and the charge stays there.
constexpr float kNextLevelAfter[] = {1.0f, 1.7f};
constexpr float kBurstShake = 0.015f;

void Highlight(Ref<Animator> buttonFx) {
    if (buttonFx) buttonFx->Replay("Highlight");
}

}  // namespace

void ControlsSwordButton::Describe(Type<ControlsSwordButton>& type) {
    using T = ControlsSwordButton;
    type.Base<Button>().Fields<&T::buttonFx>().SharedFields<&Shared::chargeLevel>().Operations<&T::Slash>();
}

void ControlsSwordButton::OnPressed(const Pointer& pointer) {
    Button::OnPressed(pointer);
    pressed = true;
    Statics() = {.startTime = Clock::Time(), .chargeLevel = 0};
}

void ControlsSwordButton::OnFrame() {
    const Ref<State_MC_Slash_Charge> charge = pressed ? GameManager::LocalPlayer<State_MC_Slash_Charge>() : nullptr;
    if (!charge) return;
    const float held = Clock::Time() - Statics().startTime;
    int& level = Statics().chargeLevel;
    // Levels rise only once the charge state is current. Until then each frame merely retries
    // entering it, so a fighter who is busy at 0.3 seconds can still begin charging later in the
    // same press.
    if (!charge->IsCurrent()) {
        if (held > kChargeDelay && charge->IsAllowed()) charge->Set();
    } else if (level < std::ssize(kNextLevelAfter) && held > kNextLevelAfter[level]) {
        charge->PlayChargeBurst(++level);
        CameraFollow::ShakeMain(kBurstShake);
    }
}

void ControlsSwordButton::OnReleased(const Pointer& pointer) {
    Button::OnReleased(pointer);
    // Strikes only if the press is still pending, since disabling the button cancels it. The slash
    // must come before the level is cleared, because it passes that level on.
    if (std::exchange(pressed, false)) Slash();
    Statics().chargeLevel = 0;
}

void ControlsSwordButton::Slash() {
    LeaveCharge();
    const Ref<State_MC_Slash> slash = GameManager::LocalPlayer<State_MC_Slash>();
    if (!slash) return;
    slash->ForceSlash("", Statics().chargeLevel, false);
    Highlight(buttonFx);
}

void ControlsSwordButton::LeaveCharge() {
    if (const Ref<State_MC_Slash_Charge> charge = GameManager::LocalPlayer<State_MC_Slash_Charge>()) charge->Exit();
}

void ControlsSwordButton::OnDisable() {
    // No release will come for a button that is hidden under the thumb, and the fighter would hold the pose for good.
    if (std::exchange(pressed, false) && !Engine::Current().IsUnloading()) LeaveCharge();
    Statics().chargeLevel = 0;
    Control::OnDisable();
}

void ControlsGunButton::Describe(Type<ControlsGunButton>& type) {
    using T = ControlsGunButton;
    type.Base<Button>().Fields<&T::tapSpeed, &T::buttonFx>().Operations<&T::ForceFire, &T::SwitchTarget>();
}

void ControlsGunButton::OnPressed(const Pointer& pointer) {
    Button::OnPressed(pointer);
    pressed = true;
    // The time of the previous press is compared before being overwritten, so a third quick press
    // switches target again. Its initial -100 keeps the first press from counting as a second tap.
    if (Clock::Time() - lastTapTime < tapSpeed)
        SwitchTarget();
    else
        ForceFire(false);
    lastTapTime = Clock::Time();
}

void ControlsGunButton::OnFrame() {
    if (pressed) ForceFire(false);
}

void ControlsGunButton::OnReleased(const Pointer& pointer) {
    Button::OnReleased(pointer);
    // Holding repeats the call with false every frame; the single call with true marks the end of
    // the press.
    if (std::exchange(pressed, false)) ForceFire(true);
}

void ControlsGunButton::OnDisable() {
    pressed = false;
    Control::OnDisable();
}

void ControlsGunButton::ForceFire(bool released) {
    const Ref<State_MC_Shoot> shoot = GameManager::LocalPlayer<State_MC_Shoot>();
    if (shoot && shoot->ForceFire(released)) Highlight(buttonFx);
}

void ControlsGunButton::SwitchTarget() {
    if (const Ref<State_MC_Shoot> shoot = GameManager::LocalPlayer<State_MC_Shoot>()) shoot->SwitchTarget();
}

void ControlsDashButton::Describe(Type<ControlsDashButton>& type) {
    type.Fields<&ControlsDashButton::buttonFx>().Operations<&ControlsDashButton::Dash>();
}

void ControlsDashButton::OnStart() {
    button = Get<Button>();
    if (button) button->onClick.Add(this, &ControlsDashButton::Dash);
}

void ControlsDashButton::OnFrame() {
    const Ref<Health> fighter = GameManager::LocalPlayerHealth();
    // With no fighter the button keeps its last state.
    if (fighter && button) button->interactable = fighter->currentDashCount > 0;
}

void ControlsDashButton::Dash() {
    const Ref<State_MC_Dash> dash = GameManager::LocalPlayer<State_MC_Dash>();
    if (!dash) return;
    dash->ForceDash();
    Highlight(buttonFx);
}

void ControlsComboButton::Describe(Type<ControlsComboButton>& type) {
    using T = ControlsComboButton;
    type.Fields<&T::comboId, &T::slashName, &T::activated, &T::picture, &T::buttonFx>().Operations<&T::Combo>();
}

void ControlsComboButton::OnStart() {
    button = Get<Button>();
    if (!button) return;
    const std::shared_ptr<CharCombo> combo = SelectedCombo(comboId);
    activated = combo != nullptr;
    // An empty slot hides the whole object and leaves the click unhooked. The frame update hides
    // it again should something else activate it.
    if (!activated) return Self().SetActive(false);
    button->onClick.Add(this, &ControlsComboButton::Combo);
    if (picture) picture->sprite = combo->image;
    slashName = combo->id;
}

void ControlsComboButton::OnFrame() {
    if (!activated) return Self().SetActive(false);
    const Ref<Health> fighter = GameManager::LocalPlayerHealth();
    if (!fighter || !button) return;
    const std::string& running = State_MC_Combo::Statics().comboInProgress;
    // Another combo in progress does not block the button unless it is the aerial one; pressing
    // then replaces the running combo.
    button->interactable = fighter->currentDashCount > 0 && running != slashName && running != State_MC_Combo::AERIAL;
}

void ControlsComboButton::Combo() {
    const Ref<State_MC_Slash> slash = GameManager::LocalPlayer<State_MC_Slash>();
    if (!slash) return;
    // The running combo state is popped first, so that the new slash starts from the state beneath
    // it.
    if (slash->stateMachine->IsIn("State_MC_Combo")) slash->stateMachine->Pop();
    slash->ForceSlash(slashName, 0, true);
    Highlight(buttonFx);
}

}  // namespace Tavrisk
