/*
 * Brings the time scale back to normal after slow motion and runs the countdown on the HUD. Both
 * advance once per frame and stand still while the game is paused.
 */
#include "game/core/time_manager.h"

#include "engine/ui/graphics.h"
#include "game/core/hud_manager.h"
#include "game/core/utils.h"

namespace Tavrisk {
namespace {

const Register<TimeManager> types;

constexpr float kNormalPhysicsStep = 0.02f;
/// From this many seconds down the countdown is red.
constexpr int kLastSeconds = 9;

Ref<Text> TimerText() {
    const Ref<HUDManager> hud = HUDManager::Find();
    return hud ? hud->timerText : nullptr;
}

}  // namespace

void TimeManager::Describe(Type<TimeManager>& type) {
    using T = TimeManager;
    type.Fields<&T::slowdownFactor, &T::slowdownLength, &T::onTimerEnd, &T::timer, &T::duration>()
        .Operations<&T::DoSlowMotion, &T::ResetSlowMotion, &T::StartTimer, &T::StopTimer>();
}

void TimeManager::SetTimeScale(float scale) {
    Clock::SetScale(scale);
    // The step shrinks with the scale: at 0.5 it is 0.01, which keeps the number of physics steps
    // per real second unchanged.
    Clock::SetPhysicsStep(kNormalPhysicsStep * scale);
}

void TimeManager::StartTimer(float seconds) {
    duration = seconds;
    Utils::SetActive(TimerText(), true);
}

void TimeManager::StopTimer() {
    duration = NO_COUNTDOWN;
    Utils::SetActive(TimerText(), false);
}

void TimeManager::OnFrame() {
    if (HUDManager::Statics().gamePaused) return;
    // Measured in real time, as scaled time would slow the very recovery it drives.
    SetTimeScale(Clamp01(Clock::Scale() + Progress(Clock::RealDelta(), slowdownLength)));
    // Once timer reaches duration this fails, so onTimerEnd is not raised again on later frames.
    if (duration != NO_COUNTDOWN && timer < duration) CountDown();
}

void TimeManager::CountDown() {
    timer += Clock::Delta();
    const bool ended = timer >= duration;
    // Rounds so that 1 stays up until the end: with a duration of 10, a timer at 9.5 gives 1.5 and
    // shows 1.
    const int remaining = ended ? 0 : static_cast<int>(duration - timer + 1);
    if (const Ref<Text> text = TimerText())
        text->text =
            remaining <= kLastSeconds ? fmt::format("<color=red>{}</color>", remaining) : std::to_string(remaining);
    if (ended) onTimerEnd();
}

}  // namespace Tavrisk
