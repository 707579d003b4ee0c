// The screens that stand between levels, and the offer of a bonus as one begins.
#include "game/core/flow/transition_screen_manager.h"
#include "playtest/autopilot/pilot.h"

namespace Tavrisk {
namespace {

/// Lets a panel finish popping in, and keeps the pilot from tapping on every frame.
constexpr float kReadingTime = 0.3f;

void CloseTransitionScreens(Pilot& pilot) {
    if (Engine::Current().SceneName() != TransitionScreenManager::kSceneName) return;
    pilot.Wait(kReadingTime);
    if (!pilot.TapButton("Continue")) pilot.TapButton("Close");
}

/// Takes no bonus, so that a level is proven with the fighter as it is.
void DeclineBonus(Pilot& pilot) {
    const Ref<Object> blocker = FindWithTag("BonusOffer");
    if (!blocker) return;
    pilot.Halt();
    const auto closed = [&] { return !blocker || !blocker->IsActive(); };
    const auto decline = [&] {
        pilot.Wait(kReadingTime);
        pilot.TapButton("NoBonus");
    };
    constexpr int kTries = 20;
    pilot.Insist("the bonus dialog does not close", closed, decline, kTries);
}

const RegisterReflex transitions(Urgency::Screen, CloseTransitionScreens);
const RegisterReflex bonuses(Urgency::Screen, DeclineBonus);

}  // namespace
}  // namespace Tavrisk
