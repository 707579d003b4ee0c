/*
 * Shows goals as rows of a star and a name, for a run in progress or just ended. ShowGoalOfRun
 * sets one row from its goal, and LoadGoals applies it to each goal of the current level, copying
 * the result to a second set of stars.
 */
#include "game/levels/menus/goal_rows.h"

#include "game/levels/level_manager.h"

namespace Tavrisk {
namespace {

const Register<LevelStar, GoalsPauseMenu> types;

constexpr float kWonBeforeAlpha = 0.8f;

}  // namespace

void LevelStar::Describe(Type<LevelStar>& type) {
    using T = LevelStar;
    type.Fields<&T::starOn, &T::starOff, &T::isOn>().Operations<&T::SetOn>();
}

void LevelStar::OnCreate() {
    TakeImage();
    if (isOn) SetOn(true);
}

void LevelStar::TakeImage() {
    image = Get<Image>();
    // Keeps the original sprite before SetOn can replace it; on later calls `starOff` is already
    // set.
    if (!starOff) starOff = image->sprite;
}

void LevelStar::SetOn(bool on) {
    // SetOn may be called before OnCreate has run, so it fetches the image itself.
    TakeImage();
    image->sprite = on ? starOn : starOff;
    isOn = on;
}

void LevelStar::Dim() { Get<Image>()->SetAlpha(kWonBeforeAlpha); }

bool ShowGoalOfRun(const Goal& goal, LevelStar& star, Text& name) {
    star.Self().SetActive(true);
    star.SetOn(goal.completed || goal.IsAchieved());
    name.SetText(goal.GetName());
    if (goal.completed) {
        star.Dim();
        name.SetAlpha(kWonBeforeAlpha);
    }
    return star.isOn;
}

void GoalsPauseMenu::Describe(Type<GoalsPauseMenu>& type) {
    using T = GoalsPauseMenu;
    type.Fields<&T::starGoals, &T::starGoalsSummary, &T::textGoals>().Operations<&T::LoadGoals>();
}

void GoalsPauseMenu::LoadGoals() {
    // In survival and online too, the story level last chosen lends its goals.
    const std::shared_ptr<Level> level = LevelManager::Statics().currentLevel;
    if (!level) return;
    for (std::size_t i = 0; i < level->goals.size(); ++i) {
        LevelStar& summary = *starGoalsSummary[i];
        summary.Self().SetActive(true);
        summary.SetOn(ShowGoalOfRun(level->goals[i], *starGoals[i], *textGoals[i]));
        // SetOn changes only the sprite, so the colour is copied separately.
        summary.Get<Image>()->color = starGoals[i]->Get<Image>()->color;
    }
}

}  // namespace Tavrisk
