#pragma once

#include "engine/ui/controls.h"

namespace Tavrisk {

/// The page of the pause menu that chooses the control mode and recalls the selected combos.
class ControlsPauseMenu : public Component {
public:
    /// Both by mode.
    std::vector<Ref<Button>> modeButtons;
    std::vector<Ref<Object>> modeScreens;
    Ref<Image> combo1Img;
    Ref<Image> combo2Img;
    Ref<Text> combo1Desc;
    Ref<Text> combo2Desc;

    void SetCurrentMode(int modeId);

    static void Describe(Type<ControlsPauseMenu>& type);

private:
    void OnStart() override;
};

}  // namespace Tavrisk
