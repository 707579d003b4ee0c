#pragma once

#include "engine/audio/audio_source.h"
#include "game/levels/menus/goal_rows.h"
#include "game/meta/ads/ad_displayer.h"

namespace Tavrisk {

class Animator;
class Button;
class ChestGoalManager;
struct Level;

/// The result screen: it settles the run as it starts, then counts the gains up and offers two videos.
class LevelResult : public AdDisplayer {
public:
    static constexpr const char* kSceneName = "LevelComplete";
    /// Gems for a goal reached for the first time.
    static constexpr int goalCoins = 50;

    int displayScore = 0;
    int displayDiamondScore = 0;
    int digitSpeed = 1;
    /// Seconds between counting steps.
    float increaseSpeed = 0.05f;
    Ref<Text> scoreText;
    Ref<Text> diamondScoreText;
    Ref<Text> currentDiamondsText;
    PerGoal<LevelStar> starGoals;
    PerGoal<Text> textGoals;
    /// The gem badge of a goal reached in this run.
    PerGoal<Object> diamondGoals;
    Ref<Button> videoButton;
    /// The second video.
    Ref<Button> facebookButton;
    SoundId cashInClip;
    SceneEvent onVideoWatched;
    Ref<Text> coinGoal1;
    Ref<Text> coinGoal2;
    Ref<Text> coinGoal3;
    /// The next button before and after the second video.
    Ref<Object> nextButton1;
    Ref<Object> nextButton2;
    Ref<ChestGoalManager> chestGoalManager;
    Ref<Animator> diamondsAnim;

    /// The gems of this run.
    int totalDiamonds = 0;
    /// The balance as shown while counting.
    int oldDiamondsCount = 0;
    bool watchedVideo = false;

    void IncreaseAll();
    void ShowVideo() { OfferVideo(videoButton); }
    void ShowVideo2() { OfferVideo(facebookButton); }
    void NextLevel();
    void RefreshPrice();

    static void Describe(Type<LevelResult>& type);

private:
    void OnStart() override;
    void OnAdComplete(bool rewarded) override;

    void ClearScreen();
    void JudgeGoals(Level& level);
    void MoveOnFrom(const Level& level);
    void Report(const Level& level);
    void ReportGain(int gems) const;
    void OfferVideo(Ref<Button> button);
    void PayForVideo();
    Routine IncreaseScore();
    Routine IncreaseTotalScore();

    float startTime = 0;
    std::string previousLevelTitle = "-";
    std::shared_ptr<Level> nextLevel;
};

}  // namespace Tavrisk
