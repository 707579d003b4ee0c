#pragma once

#include "engine/scene/scene.h"
#include "game/levels/level.h"

namespace Tavrisk {

class Animator;
class HUDManager;
class Image;
class TobrekSupportDialog;
struct YorvBonus;

/// Keeps the level catalogue and the tallies of the current run, and opens scenes behind a fade.
class LevelManager : public Component {
public:
    struct Shared {
        /// The manager that started last.
        Ref<LevelManager> instance;

        std::map<int, World> worlds;
        /// Clear it and call `InitLevels` to read the progress again.
        bool initializedLevels = false;
        std::shared_ptr<Level> level1_4;

        int currentWorldlId = 1;
        LevelId currentLevelId = kFirstLevel;
        /// None until a level is chosen.
        std::shared_ptr<Level> currentLevel;
        /// The level that the last result screen completed for the first time, or none.
        LevelId justCompletedLevelId;
        std::shared_ptr<const YorvBonus> currentYorvBonus;

        // The run's tallies, on which the goals are judged.
        bool levelEnded = false;
        bool playerHit = false;
        bool usedSword = false;
        bool usedGun = false;
        bool npcHit = false;
        /// The game time at which the run began.
        float levelTime = 0;
        int rescuedCages = 0;
        int playerDeathCount = 0;
        bool killedAllEnemies = true;
        int enemiesKilled = 0;
        int destroyedBombs = 0;
        bool revived = false;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }

    /// When not empty the title is shown at the start; it is the title when the current level has no name.
    std::string levelName;
    /// Without one, scenes change without a fade.
    Ref<HUDManager> hudManager;
    bool showSteps = false;
    bool useTransitionScreen = false;
    /// Even scenes whose name begins with "Level" go through the transition screen.
    bool transitionAllScene = false;
    Ref<TobrekSupportDialog> tobrekDialog;

    /// Builds the catalogue with the saved progress, unless it is built.
    static void InitLevels();
    /// The catalogue's level, or none; builds the catalogue when needed.
    static std::shared_ptr<Level> FindLevel(LevelId id);
    static bool IsLevelCompleted(LevelId id);
    static std::string GetLevelCode(LevelId id) { return id.Code(); }
    /// Sets `currentLevel`, `currentLevelId` and `currentWorldlId` together; an unknown id changes nothing.
    static void SetCurrentLevel(LevelId id);
    /// "Level 2-12 : " and its name; empty without a current level.
    static std::string GetCurrentLevelFullName();

    /// Starts a fresh run. Not called between the part scenes of one level.
    static void ResetLevelInfo();
    static void AddEnemyKill();
    static void KillAllEnemies();

    /// Shows `levelName`.
    void ShowLevelName();
    void ShowLevelName(const std::string& name);

    /// Restores the time scale, fades the HUD out when there is one, then opens the scene by the transition rule.
    void OpenScene(const std::string& name);
    /// Fades on the given animator and image instead; with `loader` the scene is left pending for the boot scene.
    void OpenScene(const std::string& name, Ref<Animator> anim, Ref<Image> img, bool loader);
    /// As `OpenScene`, without the fade.
    void OpenSceneForced(const std::string& name);
    void ReloadScene();
    /// Opens the scene inside the offline room, passing through the boot scene when there is no room yet.
    void OpenSceneOffline(const std::string& name);
    void OpenOffline();
    /// Leaves the room; the scene's `GameManager` then opens the scene.
    void OpenSceneAfterRoomExit(const std::string& name);
    static void LeaveRoom();
    static void SetNextScene(const std::string& name);
    static void SetNextLevel(const std::string& next);
    void FirstReward();

    static void Describe(Type<LevelManager>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    void OpenByTransitionRule(const std::string& name);
    void AfterHudFade(std::function<void()> act);
};

/// Plays "FadeImage_FadeIn" on `anim` and runs `act` once `image` is opaque; at once when either is absent.
Routine FadeThen(Ref<Animator> anim, Ref<Image> image, std::function<void()> act);

}  // namespace Tavrisk
