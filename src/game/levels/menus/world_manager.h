#pragma once

#include "game/levels/level.h"
#include "game/levels/menus/goal_rows.h"

namespace Tavrisk {

class Animator;
class Button;
class WorldManager;

/// One level of the chooser's list, with its number and stars.
class LevelButton : public Component {
public:
    bool isLocked = true;
    bool isCurrent = false;
    Ref<Object> lockObj;
    Ref<Object> starObj;
    PerGoal<LevelStar> levelStars;
    Ref<Object> highlight;
    Ref<Text> levelNameObj;

    // Set by the chooser.
    std::shared_ptr<Level> level;
    Ref<WorldManager> worldManager;
    /// Its tint while unlocked.
    Color initialColor;

    void SetLocked(bool locked);
    void SetCurrent(bool on);
    void ActivateStar(int index, bool on);
    void OnClicked();

    static void Describe(Type<LevelButton>& type);

private:
    void OnCreate() override;

    Ref<Image> image;
};

/// The chooser: it pages through the worlds and their levels, and starts the selected one.
class WorldManager : public Component {
public:
    static constexpr const char* kSceneName = "WorldChooser";

    struct Shared {
        /// Open on the level list rather than on the world panel.
        bool showLevels = false;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }

    Ref<Button> previousButton;
    Ref<Button> nextButton;
    Ref<Object> worldInfoObj;
    Ref<Object> levelChooserObj;
    Ref<Object> levelInfoObj;
    Ref<Object> worldSelectorObj;
    Ref<Text> worldTitle;
    Ref<Text> worldCompletion;
    Ref<Text> levelTitle;
    Ref<Text> levelSubTitle;
    Ref<LevelStar> goal1Star;
    Ref<LevelStar> goal2Star;
    Ref<LevelStar> goal3Star;
    Ref<Text> goal1Description;
    Ref<Text> goal2Description;
    Ref<Text> goal3Description;
    /// One page.
    std::vector<Ref<LevelButton>> levelButtons;
    /// The art of each world, from world 1.
    std::vector<Ref<Object>> worldObjects;
    Ref<Animator> fadeAnim;
    Ref<Image> fadeImg;
    Ref<Text> diamondCount;
    Ref<Object> diamondsTutorial;
    Ref<Object> lockPanel;
    Ref<Object> comingSoonPanel;
    Ref<Object> comingSoonButton;
    Ref<Object> levelStartButton;
    Ref<Object> levelComingSoon;

    World currentWorld;
    std::shared_ptr<Level> currentLevel;
    /// 0 for levels 1 to 10, 1 for levels 11 to 20.
    int currentLevelPage = 0;

    void GoToNextWorld();
    void GoToPreviousWorld();
    void ShowWorld() { DisplayWorldInfo(currentWorld); }
    /// With `changePage`, it turns to the player's current level when that lies in this world.
    void ShowCurrentWorld(bool changePage);
    void ShowCurrentWorld() { ShowCurrentWorld(true); }
    void DisplayWorldInfo(const World& world);
    void DisplayLevels(const World& world);
    void DisplayLevels() { DisplayLevels(currentWorld); }
    void DisplayLevelInfo();
    void OnLevelSelected(LevelButton& levelButton);
    void LoadSelectedLevel();

    static void Describe(Type<WorldManager>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    void ShowHeading(const World& world);
    void ShowPanels(bool levelList);
    void FillButton(LevelButton& button, const World& world, int number);
    void TurnToWorld(int worldId, int page, bool changePage);
    void ShowAfterPaging();
};

}  // namespace Tavrisk
