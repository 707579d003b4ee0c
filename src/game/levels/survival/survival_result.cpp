/*
 * Settles a survival run when its result screen starts, then plays the result out as counters. The
 * record and the gems are stored and saved within `OnStart`, so leaving early cuts short the
 * animation and not the reward. Two routines share `displayScore`: the first raises it to the
 * score, and the second waits for that before it runs the shown gem total up to the real one.
 */
#include "engine/audio/audio_source.h"
#include "engine/ui/graphics.h"
#include "game/core/achievement_ids.h"
#include "game/core/analytics_events.h"
#include "game/core/data_manager.h"
#include "game/core/utils.h"
#include "game/levels/level_manager.h"
#include "game/levels/pickups/score_manager.h"
#include "game/meta/ads/ad_displayer.h"
#include "services/achievements.h"
#include "services/analytics.h"
#include "services/localization.h"

namespace Tavrisk {
namespace {

constexpr std::array<std::pair<int, const char*>, 4> kKillAchievements{{{10, AchievementIds::survival10Kills},
                                                                        {100, AchievementIds::survival100Kills},
                                                                        {300, AchievementIds::survival300Kills},
                                                                        {500, AchievementIds::survival500Kills}}};
/// Seconds before the gems earned begin to run into the total.
constexpr float kCashInDelay = 3;

// Incomplete lots pay nothing: 37 orbs make 3 lots and so 6 gems, and 9 orbs make none.
int GemsFor(int orbs) {
    constexpr int kOrbsPerLot = 10;
    constexpr int kGemsPerLot = 2;
    return kGemsPerLot * (orbs / kOrbsPerLot);
}

// A text that the scene leaves unset is skipped.
void Show(Ref<Text> text, int number) {
    if (text) text->text = std::to_string(number);
}

}  // namespace

/// The end of a survival run: it pays the orbs as gems, keeps the best score, and counts both up on the screen.
class SurvivalResult : public AdDisplayer {
public:
    /// The counters' step, and the seconds between two steps.
    int digitSpeed = 1;
    float increaseSpeed = 0.03f;
    Ref<Text> scoreText;
    Ref<Text> diamondScoreText;
    Ref<Text> currentDiamondsText;
    Ref<Text> scoreTextBig;
    Ref<Object> newHighScoreText;
    Ref<Object> videoButton;
    SoundId cashInClip;

    int totalDiamonds = 0;

    static void NextLevel() { LevelManager::Statics().instance->OpenScene("SurvivalChooser"); }

    static void Describe(Type<SurvivalResult>& type) {
        using T = SurvivalResult;
        type.Base<AdDisplayer>()
            .Fields<&T::digitSpeed, &T::increaseSpeed, &T::scoreText, &T::diamondScoreText, &T::currentDiamondsText>()
            .Fields<&T::scoreTextBig, &T::newHighScoreText, &T::videoButton, &T::cashInClip, &T::totalDiamonds>()
            .Operations<&T::NextLevel>();
    }

private:
    /// This screen offers no video.
    void OnAdComplete(bool /*rewarded*/) override {}

    void OnStart() override {
        score = ScoreManager::Statics().score;
        // Taken before the reward is added, so that the shown total starts from the old balance
        // and has something to count up to.
        oldDiamondsCount = DataManager::Statics().money;
        totalDiamonds = GemsFor(score);
        Utils::SetActive(videoButton, false);
        Show(scoreText, 0);
        Show(diamondScoreText, 0);
        Show(currentDiamondsText, oldDiamondsCount);
        if (scoreTextBig) scoreTextBig->text = fmt::format("{}: {}", Localize("LevelResult", "Your_Score"), score);
        KeepRecords();
        DataManager::Statics().money += totalDiamonds;
        StartRoutine<&SurvivalResult::IncreaseScore>();
        StartRoutine<&SurvivalResult::IncreaseTotalScore>();
        // Stores the new best score and the gems together, so it must follow both changes.
        DataManager::SaveData();
        PerEngine<Analytics>().Send(AnalyticsEvents::SURVIVAL_END, {{AnalyticsEvents::PARAM_SURVIVAL_INDEX, "1"},
                                                                    {AnalyticsEvents::PARAM_SURVIVAL_SCORE, score}});
    }

    // The new-record mark is set before `best` is raised, since afterwards no score could exceed
    // it; a tie does not count. `best` refers to the stored value itself, which is how a const
    // method changes it. The score is submitted even when it is no record.
    void KeepRecords() const {
        int& best = DataManager::Statics().survivalScore;
        Utils::SetActive(newHighScoreText, score > best);
        best = std::max(best, score);
        PerEngine<Achievements>().SubmitScore(LeaderboardIds::survival1, score);
        // The thresholds are tested independently, so a count of 120 unlocks both the 10 and the
        // 100.
        for (const auto& [kills, achievement] : kKillAchievements) {
            if (LevelManager::Statics().enemiesKilled >= kills) PerEngine<Achievements>().Unlock(achievement);
        }
    }

    // The counters run on real time, since the fight behind them may be slowed or paused.
    Routine IncreaseScore() {
        while (displayScore < score) {
            // The cap stops the last step from overshooting: at a step of 5 a score of 7 shows 5,
            // then 7. The step must be positive, or the loop would never end.
            displayScore = std::min(displayScore + digitSpeed, score);
            Show(scoreText, displayScore);
            Show(diamondScoreText, GemsFor(displayScore));
            co_await RealSeconds(increaseSpeed);
        }
    }

    // The delay is a minimum. A score of 300 at a step of 1 needs at least 300 times 0.03, or 9
    // seconds, to count, and the gem total then waits for that instead of the 3 seconds.
    Routine IncreaseTotalScore() {
        co_await RealSeconds(kCashInDelay);
        while (displayScore < score) co_await RealSeconds(increaseSpeed);
        if (totalDiamonds > 0) PlaySound(cashInClip);
        // The target is read again at each step, so gems that arrive meanwhile are counted too.
        while (oldDiamondsCount < DataManager::Statics().money) {
            oldDiamondsCount = std::min(oldDiamondsCount + digitSpeed, DataManager::Statics().money);
            Show(currentDiamondsText, oldDiamondsCount);
            co_await RealSeconds(increaseSpeed);
        }
    }

    int score = 0;
    int displayScore = 0;
    /// The gem total that is shown.
    int oldDiamondsCount = 0;
};

namespace {
const Register<SurvivalResult> types;
}

}  // namespace Tavrisk
