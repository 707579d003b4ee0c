#include "game/core/hud_manager.h"
#include "playtest/autopilot/pilot.h"

namespace Tavrisk {
namespace {

bool IsShowing(const Ref<Object>& screen) { return screen && screen->IsActive(); }

/// After a fall: turns the revival down, so that no gem is spent, and retries until the scene starts again.
void RetryAfterDeath(Pilot& pilot) {
    constexpr float kGlance = 0.5f;
    constexpr int kGlances = 20;
    const Ref<HUDManager> hud = HUDManager::Find();
    if (!hud) return;
    const auto playsOn = [&] { return !IsShowing(hud->revival) && !IsShowing(hud->gameOver); };
    if (playsOn()) return;
    pilot.touch.ReleaseAll();
    pilot.Insist(
        "the game-over screen", playsOn,
        [&] {
            pilot.Wait(kGlance);
            if (!pilot.TapButton("Revival/Close")) pilot.TapButton("GameOver/Retry");
        },
        kGlances);
}

const RegisterReflex retry(Urgency::Screen, RetryAfterDeath);

}  // namespace
}  // namespace Tavrisk
