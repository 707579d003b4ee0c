#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class Joystick;

/// Shows a group of on-screen controls in the control modes and situations that it serves.
class ControlsHUDEnabler : public Component {
public:
    enum class CONTROLS_TYPE { GESTURE_MOVE, GESTURE_SECONDARY, PAD_MOVE, PAD_SECONDARY };

    CONTROLS_TYPE controlsType = CONTROLS_TYPE::GESTURE_MOVE;
    std::vector<Ref<Object>> objects;
    Ref<Joystick> joystick;
    /// What was last applied.
    bool enabledControls = true;

    static void Describe(Type<ControlsHUDEnabler>& type);

private:
    void OnStart() override { Apply(IsWanted()); }
    void OnFrame() override;

    bool IsWanted() const;
    void Apply(bool shown);
};

}  // namespace Tavrisk
