#include "engine/ui/canvas.h"
#include "game/core/game_manager.h"
#include "game/core/state_machine.h"
#include "game/levels/dialogs/dialog_ai.h"

namespace Tavrisk {
namespace {

/// Of the whole way, each second.
constexpr float kFadeSpeed = 6;

/// Fades the `UiGroup` beside it away while a dialog is open or the fighter is otherwise occupied.
class SuperButtonFade : public Component {
public:
    /// Ids of the fighter's states that last long and allow no super. Brief ones would make the button flicker.
    std::vector<std::string> hiddenIn;

    static void Describe(Type<SuperButtonFade>& type) { type.Fields<&SuperButtonFade::hiddenIn>(); }

private:
    void OnFrame() override {
        const Ref<UiGroup> group = Get<UiGroup>();
        const bool shown = !IsOccupied();
        group->takesTouches = shown;
        group->interactable = shown;
        group->alpha = Clamp01(group->alpha + (shown ? kFadeSpeed : -kFadeSpeed) * Engine::kFrameTime);
    }

    bool IsOccupied() const {
        const Ref<StateMachine> fighter = GameManager::LocalPlayer<StateMachine>();
        const auto isCurrent = [&](const std::string& state) { return fighter->IsIn(state); };
        return DialogAI::Statics().playingDialog || (fighter && std::ranges::any_of(hiddenIn, isCurrent));
    }
};

const Register<SuperButtonFade> types;

}  // namespace
}  // namespace Tavrisk
