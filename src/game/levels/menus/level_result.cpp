/*
 * Settles a finished run and then plays the gains back as rising numbers. OnStart judges the
 * goals, pays the gems, saves and reports before any count of its own begins, so the counts only
 * chase values that are already final. IncreaseAll starts those counts, and ChestGoalManager can
 * call it when its full-screen display ends. Two rewarded videos, one after the other, pay the
 * run's gems again, with `watchedVideo` telling them apart. NextLevel opens the following level,
 * or the world screen when that level can't be played.
 */
#include "game/levels/menus/level_result.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "game/core/achievement_ids.h"
#include "game/core/analytics_events.h"
#include "game/core/data_manager.h"
#include "game/core/flow/transition_screen_manager.h"
#include "game/core/utils.h"
#include "game/levels/level_manager.h"
#include "game/levels/menus/chest_goal_manager.h"
#include "game/levels/menus/count_up.h"
#include "game/levels/menus/loadout_report.h"
#include "game/levels/menus/world_manager.h"
#include "game/levels/pickups/score_manager.h"
#include "game/meta/rewards/gems.h"
#include "services/achievements.h"

namespace Tavrisk {
namespace {

const Register<LevelResult> types;

/// The score of a screen that was opened without a run.
constexpr int kSampleScore = 666;
/// Seconds after the start before the balance begins to count.
constexpr float kBalanceDelay = 3;
constexpr float kFillFade = 0.2f;

// Only full lots of ten orbs count: 57 orbs give 5 lots and 10 gems, 9 orbs give none.
int GemsForOrbs(int orbs) {
    constexpr int kOrbsPerLot = 10;
    constexpr int kGemsPerLot = 2;
    return kGemsPerLot * (orbs / kOrbsPerLot);
}

/// The first levels each introduce something on the way to the next.
void ArmFirstTimeScreens(LevelId completed) {
    DataManager::LoadFirstDailyReward();
    DataManager::Shared& data = DataManager::Statics();
    TransitionScreen& screen = TransitionScreenManager::Statics().transitionScreen;
    // The latest stage is tested first, and at most one branch runs. The second level fails this
    // test and falls to the daily reward, as does any later level once the diamond tutorial is
    // done.
    if (completed > kFirstLevel.Next() && !data.isTutorialDiamondsCompleted) {
        screen = TransitionScreen::TUTORIAL_UPGRADE;
    } else if (completed > kFirstLevel && !data.allowDailyRewards) {
        data.allowDailyRewards = true;
        data.firstTimeDailyRewards = true;
        DataManager::SaveFirstDailyReward(true);
        screen = TransitionScreen::DAILY_REWARD;
    } else if (completed == kFirstLevel) {
        PerEngine<Achievements>().Unlock(AchievementIds::tutorial);
        data.isTutorialCompleted = true;
    }
}

void UnlockOutfitAchievement() {
    const std::string cloth = WornId(ItemKind::Cloth);
    const std::string sword = WornId(ItemKind::Sword);
    Achievements& achievements = PerEngine<Achievements>();
    // One call unlocks at most one achievement, the first that matches from the top.
    if (cloth == "plumber")
        achievements.Unlock(AchievementIds::plumberOutfit);
    else if ((cloth == "ninja" || cloth == "ninja2") && WornId(ItemKind::Mask) == "kitsune" && sword == "katana")
        achievements.Unlock(AchievementIds::ninjaOutfit);
    else if (sword == "slicer")
        achievements.Unlock(AchievementIds::slicer);
}

}  // namespace

void LevelResult::Describe(Type<LevelResult>& type) {
    using T = LevelResult;
    type.Base<AdDisplayer>()
        .Fields<&T::displayScore, &T::digitSpeed, &T::increaseSpeed, &T::scoreText, &T::diamondScoreText,
                &T::currentDiamondsText, &T::starGoals, &T::textGoals, &T::diamondGoals, &T::videoButton,
                &T::facebookButton, &T::cashInClip, &T::onVideoWatched, &T::coinGoal1, &T::coinGoal2, &T::coinGoal3,
                &T::nextButton1, &T::nextButton2, &T::chestGoalManager, &T::diamondsAnim, &T::totalDiamonds>()
        .Operations<&T::IncreaseAll, &T::ShowVideo, &T::ShowVideo2, &T::NextLevel, &T::RefreshPrice>();
}

void LevelResult::OnStart() {
    ClearScreen();
    LevelManager::InitLevels();
    LevelManager::Shared& run = LevelManager::Statics();
    int& score = ScoreManager::Statics().score;
    // Everything below dereferences `currentLevel`, so a screen opened on its own gets the first
    // level and a sample score.
    if (!run.currentLevel) {
        score = kSampleScore;
        LevelManager::SetCurrentLevel(kFirstLevel);
    }
    PerEngine<Achievements>().SubmitScore(LeaderboardIds::overallScore, score);
    run.levelEnded = true;
    // Taken before the payment below, so that the balance has an old value to count up from.
    oldDiamondsCount = DataManager::Statics().money;
    RefreshPrice();
    totalDiamonds = GemsForOrbs(score);
    startTime = Clock::Time();

    Level& level = *run.currentLevel;
    // Filled only on a first completion; it has to read `completed` before the next line sets it.
    run.justCompletedLevelId = level.completed ? LevelId() : level.id;
    level.completed = true;
    // Adds the goal gems to `totalDiamonds`, so it must come before the payment. For example, 120
    // orbs give 24 gems and two new goals 100, so 124 are paid.
    JudgeGoals(level);
    DataManager::Statics().money += totalDiamonds;
    // A chest that is already full can leave full-screen mode inside this call and start the
    // counts at once, so the balance and its old value must be settled by now.
    if (chestGoalManager) chestGoalManager->AddPoints(totalDiamonds);
    DataManager::SaveLevelData(level);

    MoveOnFrom(level);
    Report(level);
    ArmFirstTimeScreens(level.id);
    DataManager::SaveData();
    UnlockOutfitAchievement();
}

void LevelResult::ClearScreen() {
    for (const Ref<Text>& text : {coinGoal1, coinGoal2, coinGoal3}) text->SetText(std::to_string(goalCoins));
    Utils::SetActive(facebookButton, false);
    Utils::SetActive(nextButton2, false);
    scoreText->SetText("0");
    diamondScoreText->SetText("0");
}

void LevelResult::JudgeGoals(Level& level) {
    for (std::size_t i = 0; i < level.goals.size(); ++i) {
        Goal& goal = level.goals[i];
        // The row has to be shown even for a goal won earlier, so ShowGoalOfRun stands first in
        // the condition. It also needs `completed` as it was before this run, which is why the
        // flag is set only further down.
        const bool wonNow = ShowGoalOfRun(goal, *starGoals[i], *textGoals[i]) && !goal.completed;
        Utils::SetActive(diamondGoals[i], wonNow);
        if (!wonNow) continue;
        goal.completed = true;
        totalDiamonds += goalCoins;
    }
}

void LevelResult::MoveOnFrom(const Level& level) {
    LevelId& furthest = DataManager::Statics().previousLevelId;
    // Replaying an early level doesn't lower the furthest one reached.
    furthest = std::max(furthest, level.id);

    LevelManager::Shared& run = LevelManager::Statics();
    run.currentLevelId = level.id.Next();
    run.currentWorldlId = run.currentLevelId.World();
    // This can be null, which NextLevel checks before use.
    nextLevel = LevelManager::FindLevel(run.currentLevelId);

    const bool sameWorld = run.currentWorldlId == level.id.World();
    WorldManager::Statics().showLevels = sameWorld;
    // `at` throws for an unknown world, so `nextLevel` is tested first.
    if (!sameWorld && nextLevel) DataManager::SaveWorldData(run.worlds.at(run.currentWorldlId));
}

void LevelResult::Report(const Level& level) {
    const LevelManager::Shared& run = LevelManager::Statics();
    Analytics::Parameters parameters = LoadoutReport(level.id);
    parameters.insert({{"gold_earned", ScoreManager::Statics().score},
                       {"diamonds_earned", totalDiamonds},
                       {"duration", Clock::Time() - run.levelTime},
                       {"death_count", run.playerDeathCount},
                       {"achieved_goals", level.StarCount()}});
    PerEngine<Analytics>().SendCustom("level_complete", parameters);

    // ReportGain reads this title, both below and later for each video, so it has to be set first.
    previousLevelTitle = level.id.Code();
    PerEngine<Analytics>().Send(AnalyticsEvents::STORY_LEVEL_PASS,
                                {{AnalyticsEvents::PARAM_LEVEL_INDEX, previousLevelTitle},
                                 {AnalyticsEvents::PARAM_STAR_AMOUNT, level.StarCount()}});
    ReportGain(totalDiamonds);
}

void LevelResult::ReportGain(int gems) const {
    PerEngine<Analytics>().Send(
        AnalyticsEvents::DIAMOND_GAIN,
        {{AnalyticsEvents::PARAM_LEVEL_INDEX, previousLevelTitle}, {AnalyticsEvents::PARAM_DIAMOND_GAIN_VALUE, gems}});
}

void LevelResult::IncreaseAll() {
    StartRoutine<&LevelResult::IncreaseScore>();
    StartRoutine<&LevelResult::IncreaseTotalScore>();
}

Routine LevelResult::IncreaseScore() {
    // The gem number follows the orbs shown so far: at 57 it reads 10. Goal gems are not part of
    // it, so it can end lower than `totalDiamonds`.
    return CountUp(&displayScore, &ScoreManager::Statics().score, digitSpeed, increaseSpeed, [this] {
        displayDiamondScore = GemsForOrbs(displayScore);
        scoreText->SetText(std::to_string(displayScore));
        diamondScoreText->SetText(std::to_string(displayDiamondScore));
    });
}

Routine LevelResult::IncreaseTotalScore() {
    // A reference, so gems paid while the count runs move its target too.
    const int& balance = DataManager::Statics().money;
    if (oldDiamondsCount < balance) {
        // The balance waits until more than three seconds have passed since OnStart and the score
        // has finished counting. After a video both may already hold, and the count then starts
        // without a wait.
        while (Clock::Time() - startTime <= kBalanceDelay || displayScore < ScoreManager::Statics().score) {
            co_await Seconds(increaseSpeed);
        }
        if (watchedVideo && diamondsAnim) diamondsAnim->CrossFade("Fill", kFillFade);
        Get<AudioSource>()->PlayOneShot(cashInClip);
    }
    co_await CountUp(&oldDiamondsCount, &balance, digitSpeed, increaseSpeed,
                     [this] { currentDiamondsText->SetText(std::to_string(oldDiamondsCount)); });
    if (watchedVideo && diamondsAnim) diamondsAnim->SetTrigger("End");
}

void LevelResult::OfferVideo(Ref<Button> button) {
    if (!button || button->Self().IsDoomed()) return;
    // Blocks a second request while the ad is pending; OnAdComplete enables the button again when
    // there is no reward.
    button->SetInteractable(false);
    ShowAd(AdType::REWARDED_VIDEO);
}

void LevelResult::OnAdComplete(bool rewarded) {
    // Read before the flag is set below, as it decides which button asked and which steps follow.
    const bool second = watchedVideo;
    const Ref<Button> asker = second ? facebookButton : videoButton;
    if (!asker) return;
    if (!rewarded) return asker->SetInteractable(true);

    // Each video pays once, so its button goes for good; the second one appears only after the
    // first has paid.
    asker->Self().Destroy();
    PerEngine<Analytics>().Send(AnalyticsEvents::REWARDED_AD,
                                {{AnalyticsEvents::PARAM_LEVEL_INDEX, previousLevelTitle},
                                 {AnalyticsEvents::PARAM_AD_SCENE, second ? "triple_rewarded" : "double_rewarded"}});
    if (!second) Utils::SetActive(facebookButton, true);
    PayForVideo();
    // Set before the count starts, because IncreaseTotalScore checks it to play the gem animation.
    watchedVideo = true;
    // A count already running goes on beside the new one.
    StartRoutine<&LevelResult::IncreaseTotalScore>();
    if (!second) return;
    Utils::SetActive(nextButton1, false);
    Utils::SetActive(nextButton2, true);
}

void LevelResult::PayForVideo() {
    // Each video asks for the whole sum of the run again: 124 gems for a run of 124. A run without
    // gems still asks for 1.
    const int amount = AddGemsAndSave(std::max(totalDiamonds, 1));
    ReportGain(amount);
    if (chestGoalManager) chestGoalManager->AddPoints(amount);
    onVideoWatched();
}

void LevelResult::NextLevel() {
    LevelManager::Shared& run = LevelManager::Statics();
    // `nextLevel` is tested first because the other two checks dereference it. A level can be held
    // back by its own flag or by that of its world.
    const bool playable = nextLevel && !nextLevel->comingSoon && !run.worlds.at(nextLevel->id.World()).comingSoon;
    if (!playable) return run.instance->OpenScene(WorldManager::kSceneName);
    LevelManager::SetCurrentLevel(nextLevel->id);
    DataManager::SaveData();
    LevelManager::ResetLevelInfo();
    run.instance->OpenScene(nextLevel->sceneName);
}

void LevelResult::RefreshPrice() { ShowGems(currentDiamondsText); }

}  // namespace Tavrisk
