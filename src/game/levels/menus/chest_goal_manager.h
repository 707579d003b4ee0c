#pragma once

#include "engine/audio/audio_source.h"

namespace Tavrisk {

class Animator;
class Button;
class LevelResult;
class Rect;
class Text;

/// The chest that the gems of finished levels fill; a full one opens the reward box.
class ChestGoalManager : public Component {
public:
    Ref<Rect> progressBar;
    Ref<Text> progressPercent;
    int digitSpeed = 1;
    /// Shown while the chest is ready.
    Ref<Object> bgFx;
    Ref<Object> actionText;
    SoundId soundUnlocked;

    /// It counts up large and alone first, then hands over to `levelResult` and shows `nextButton`.
    bool fullScreenMode = false;
    Ref<Object> bgFullScreen;
    Ref<Animator> rootAnimator;
    Ref<LevelResult> levelResult;
    Ref<Object> nextButton;

    Ref<AudioSource> audioTickLoop;
    SoundId endProgressClip;
    /// Each chest needs this many points more than the one before.
    float lvlFactor = 35;
    int startTarget = 200;
    int targetGoalScore = 0;
    /// The points shown while counting.
    int oldChestScore = 0;
    /// Seconds between counting steps.
    float increaseSpeed = 0.05f;
    bool fullScreenOver = false;

    void AddPoints(int points);
    void ButtonClicked();
    void UpdateState(int displayScore, bool playSound);
    void ActivateChest();
    void ExitFullScreenMode(int score);

    static void Describe(Type<ChestGoalManager>& type);

private:
    void OnStart() override { Prepare(); }
    /// Runs once: at the start, or earlier when points arrive first.
    void Prepare();
    void ShowReady(bool ready);
    bool IsFullScreen() const { return fullScreenMode && !fullScreenOver; }
    Routine IncreaseTotalScore();

    bool prepared = false;
    Ref<Animator> animator;
    Ref<AudioSource> audioSource;
    Ref<Button> button;
};

}  // namespace Tavrisk
