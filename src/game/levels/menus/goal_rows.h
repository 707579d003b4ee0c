#pragma once

#include <array>

#include "engine/ui/graphics.h"

namespace Tavrisk {

struct Goal;

/// A star that is lit or empty.
class LevelStar : public Component {
public:
    Sprite starOn;
    /// The image's own sprite when unset.
    Sprite starOff;
    bool isOn = false;

    void SetOn(bool on);
    /// Marks a star that was won in an earlier run.
    void Dim();

    static void Describe(Type<LevelStar>& type);

private:
    void OnCreate() override;
    void TakeImage();

    Ref<Image> image;
};

/// One for each goal of a level.
template <class T>
using PerGoal = std::array<Ref<T>, 3>;

/// Shows a goal's star and name during or after a run: dimmed when it was won before, otherwise lit when the run meets
/// it. Answers whether the star is lit.
bool ShowGoalOfRun(const Goal& goal, LevelStar& star, Text& name);

/// The page of the pause menu that lists the level's goals as they stand.
class GoalsPauseMenu : public Component {
public:
    PerGoal<LevelStar> starGoals;
    PerGoal<LevelStar> starGoalsSummary;
    PerGoal<Text> textGoals;

    void LoadGoals();

    static void Describe(Type<GoalsPauseMenu>& type);

private:
    void OnEnable() override { LoadGoals(); }
};

}  // namespace Tavrisk
