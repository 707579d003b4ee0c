#pragma once

#include "engine/ui/controls.h"

// The on-screen buttons that drive the local fighter.
namespace Tavrisk {

class Animator;

/// Strikes when released; held, it charges the stroke.
class ControlsSwordButton : public Button {
public:
    /// A hit on the fighter restarts the charge by writing both.
    struct Shared {
        /// The game time of the current press.
        float startTime = 0;
        /// 0 to 2.
        int chargeLevel = 0;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }

    Ref<Animator> buttonFx;

    void Slash();

    static void Describe(Type<ControlsSwordButton>& type);

private:
    void OnStart() override { Statics().chargeLevel = 0; }
    void OnFrame() override;
    void OnDisable() override;
    void OnPressed(const Pointer& pointer) override;
    void OnReleased(const Pointer& pointer) override;
    static void LeaveCharge();

    bool pressed = false;
};

/// Fires while held; a quick second press picks the next target.
class ControlsGunButton : public Button {
public:
    /// Seconds within which a second press switches target.
    float tapSpeed = 0.3f;
    Ref<Animator> buttonFx;

    void ForceFire(bool released);
    static void SwitchTarget();

    static void Describe(Type<ControlsGunButton>& type);

private:
    void OnFrame() override;
    void OnDisable() override;
    void OnPressed(const Pointer& pointer) override;
    void OnReleased(const Pointer& pointer) override;

    bool pressed = false;
    float lastTapTime = -100;
};

/// Makes the button beside it dash, for as long as the fighter has dash points.
class ControlsDashButton : public Component {
public:
    Ref<Animator> buttonFx;

    void Dash();

    static void Describe(Type<ControlsDashButton>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Button> button;
};

/// Makes the button beside it play one of the selected combos, and hides it when that slot is empty.
class ControlsComboButton : public Component {
public:
    /// The slot, 0 or 1.
    int comboId = 0;
    /// The id of the combo in that slot.
    std::string slashName;
    bool activated = true;
    Ref<Image> picture;
    Ref<Animator> buttonFx;

    void Combo();

    static void Describe(Type<ControlsComboButton>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Button> button;
};

}  // namespace Tavrisk
