#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class CooldownHUD;
class Text;

/// The HUD panel that replaces the status bars while the mecha is piloted.
class MechaHUD : public Component {
public:
    Ref<Text> text;
    /// The value shown.
    int curLife = -1;
    Ref<Object> exitButton;
    Ref<CooldownHUD> cooldown;
    /// The number is red below the first, and orange below the second.
    int lifeMinRed = 10;
    int lifeMinOrange = 20;

    void SetText(float life);

    static void Describe(Type<MechaHUD>& type);
};

}  // namespace Tavrisk
