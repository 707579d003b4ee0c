#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class HUDManager;

/// Owns a level's slow motion, which it eases back to normal speed, and its HUD countdown.
class TimeManager : public Component {
public:
    static constexpr float NO_COUNTDOWN = -1;

    /// The manager of the scene, or absent.
    static Ref<TimeManager> Find() { return FindWithTag<TimeManager>("TimeManager"); }
    /// Sets the time scale and, with it, the physics step to 0.02 times the scale.
    static void SetTimeScale(float scale);

    float slowdownFactor = 0.05f;
    /// Real seconds to ease from a standstill back to normal speed.
    float slowdownLength = 2;
    SceneEvent onTimerEnd;
    /// Elapsed countdown time. It is never reset, on purpose: a second countdown goes on from the first.
    float timer = 0;
    float duration = NO_COUNTDOWN;

    void DoSlowMotion() const { SetTimeScale(slowdownFactor); }
    static void ResetSlowMotion() { SetTimeScale(1); }
    void StartTimer(float seconds);
    void StopTimer();

    static void Describe(Type<TimeManager>& type);

private:
    void OnFrame() override;
    void CountDown();
};

}  // namespace Tavrisk
