/*
 * Holds the catalogue and the state of the run in storage shared by the managers of successive
 * scenes, and carries out scene changes. `InitLevels` builds the catalogue once, and lookups
 * through `FindLevel` trigger it when needed. Most ways of opening a scene pass a callback to
 * `FadeThen`, which runs it when the fade is done; the callback then loads the scene directly,
 * through the transition screen, through the boot scene or over the network. The target name is
 * stored in shared state wherever another scene has to pick it up.
 */
#include "game/levels/level_manager.h"

#include "engine/animation/animator.h"
#include "engine/net/network.h"
#include "engine/ui/graphics.h"
#include "game/core/data_manager.h"
#include "game/core/flow/intro_loading_manager.h"
#include "game/core/flow/transition_screen_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud_manager.h"
#include "game/core/time_manager.h"
#include "game/encounters/projectiles/e_projectile.h"
#include "game/levels/battles/battle_manager.h"
#include "game/levels/checkpoints/checkpoint.h"
#include "game/levels/dialogs/dialog_ai.h"
#include "game/levels/level_title.h"
#include "game/levels/pickups/score_manager.h"
#include "game/meta/bonus/tobrek_support_dialog.h"
#include "game/meta/rewards/reward_manager.h"
#include "game/player_gear/camera/camera_follow.h"
#include "game/player_gear/inventory/player_inventory.h"
#include "game/player_gear/mecha/mecha_interactible.h"
#include "services/localization.h"

namespace Tavrisk {
namespace {

const Register<LevelManager> types;

void ResetTallies(LevelManager::Shared& run) {
    run.levelEnded = false;
    run.playerHit = false;
    run.usedGun = false;
    run.usedSword = false;
    run.npcHit = false;
    run.revived = false;
    run.playerDeathCount = 0;
    run.rescuedCages = 0;
    run.enemiesKilled = 0;
    run.destroyedBombs = 0;
    // A point in time, not a duration: the length of the run is the current time less this.
    run.levelTime = Clock::Time();
    run.killedAllEnemies = true;
}

/// A cinematic, a dialog or a mecha ride that a scene change cut short would hide the next scene's controls for good.
void ForgetInterrupted() {
    CameraFollow::Statics().playingCinematic = false;
    DialogAI::Statics().playingDialog = false;
    Mecha_Interactible::Statics() = {};
}

void LoadThroughTransition(const std::string& name) {
    // Loading the transition scene passes only that scene's own name, so the real target travels
    // in `nextScene`.
    TransitionScreenManager::Statics().nextScene = name;
    Engine::Current().LoadScene(TransitionScreenManager::kSceneName);
}

}  // namespace

// The parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the first wait.
Routine FadeThen(Ref<Animator> anim, Ref<Image> image, std::function<void()> act) {
    if (anim) anim->Play("FadeImage_FadeIn");
    while (anim && image && image->Alpha() < 1) co_await NextFrame();
    act();
}

void LevelManager::Describe(Type<LevelManager>& type) {
    using T = LevelManager;
    using S = Shared;
    using ByName = void (T::*)(const std::string&);
    // `OpenScene` and `ShowLevelName` are overloaded, so the casts below pick the version meant.
    // The `OpenScene` that takes an animator is not registered.
    type.Fields<&T::levelName, &T::hudManager, &T::showSteps, &T::useTransitionScreen, &T::transitionAllScene,
                &T::tobrekDialog>()
        .SharedFields<&S::currentWorldlId, &S::currentLevelId, &S::justCompletedLevelId, &S::levelEnded, &S::playerHit,
                      &S::usedSword, &S::usedGun, &S::npcHit, &S::levelTime, &S::rescuedCages, &S::playerDeathCount,
                      &S::killedAllEnemies, &S::enemiesKilled, &S::destroyedBombs, &S::revived>()
        .Operations<&T::InitLevels, &T::SetCurrentLevel, &T::ResetLevelInfo, &T::AddEnemyKill, &T::KillAllEnemies>()
        .Operations<&T::OpenSceneForced, &T::ReloadScene, &T::OpenSceneOffline, &T::OpenOffline,
                    &T::OpenSceneAfterRoomExit, &T::LeaveRoom, &T::SetNextScene, &T::SetNextLevel, &T::FirstReward>()
        .Operation<static_cast<ByName>(&T::OpenScene)>("OpenScene")
        .Operation<static_cast<ByName>(&T::ShowLevelName)>("ShowLevelName")
        .Operation<static_cast<void (T::*)()>(&T::ShowLevelName)>("ShowLevelName");
}

// Leaves the tallies alone, so that a run carries over from one part scene of a level to the next.
void LevelManager::OnCreate() { ForgetInterrupted(); }

void LevelManager::OnStart() {
    // The title waits until a dialog that opens at launch has been completed, so the two do not
    // overlap.
    if (tobrekDialog && tobrekDialog->openOnLaunch)
        tobrekDialog->onComplete.Add(this, [this] { ShowLevelName(); });
    else
        ShowLevelName();
    InitLevels();
    Statics().instance = this;
}

void LevelManager::InitLevels() {
    Shared& shared = Statics();
    if (shared.initializedLevels) return;
    DataManager::Initialize();
    // Must be set before `FindLevel` is called below, because `FindLevel` calls back into this
    // method and would otherwise recurse without end.
    shared.initializedLevels = true;
    // Makes new `Level` objects. After a rebuild `currentLevel` still holds the old one until
    // `SetCurrentLevel` is called.
    shared.worlds = ReadWorlds();
    for (const auto& [worldId, world] : shared.worlds) {
        for (const auto& [levelId, level] : world.levels) DataManager::LoadLevelData(*level);
    }
    // Null when the content has no level 1-4.
    shared.level1_4 = FindLevel(LevelId::Of(1, 4));
}

std::shared_ptr<Level> LevelManager::FindLevel(LevelId id) {
    InitLevels();
    for (const auto& [worldId, world] : Statics().worlds) {
        // The lookup compares floats exactly. That works because ids are multiples of 0.5, which a
        // float holds without rounding.
        if (const auto found = world.levels.find(id); found != world.levels.end()) return found->second;
    }
    return nullptr;
}

bool LevelManager::IsLevelCompleted(LevelId id) {
    const std::shared_ptr<Level> level = FindLevel(id);
    // An id that is not in the catalogue counts as not completed.
    return level && level->completed;
}

void LevelManager::SetCurrentLevel(LevelId id) {
    const std::shared_ptr<Level> level = FindLevel(id);
    if (!level) return;
    Shared& shared = Statics();
    shared.currentLevel = level;
    shared.currentLevelId = id;
    shared.currentWorldlId = id.World();
}

std::string LevelManager::GetCurrentLevelFullName() {
    const std::shared_ptr<Level>& level = Statics().currentLevel;
    if (!level) return "";
    const std::string name = level->name.empty() ? "" : Localize("LevelNames", level->name);
    return fmt::format("{} {} : {}", Localize("WorldChooser", "Level"), level->id.Code(), name);
}

// The chosen level and `justCompletedLevelId` are kept, so a retry runs the same level with fresh
// tallies.
void LevelManager::ResetLevelInfo() {
    LogInfo("RESET LEVEL");
    HUDManager::Statics().gamePaused = false;
    ResetTallies(Statics());
    ScoreManager::Statics().score = 0;
    Checkpoint::Reset();
    ForgetInterrupted();
    BattleManager::Statics().battleInProgress = false;
    BattleManager::Statics().currentBattleManager = nullptr;
    E_Projectile::Statics().bulletsFired.clear();
    PlayerInventory::ClearBonusItems();
}

void LevelManager::AddEnemyKill() { ++Statics().enemiesKilled; }

void LevelManager::KillAllEnemies() {
    if (const auto battle = BattleManager::Statics().currentBattleManager) battle->KillAll();
}

void LevelManager::ShowLevelName() { ShowLevelName(levelName); }

void LevelManager::ShowLevelName(const std::string& name) {
    if (name.empty()) return;
    // The HUD found here is kept in the field, so later scene changes from this manager fade as
    // well.
    if (!hudManager) hudManager = HUDManager::Find();
    if (!hudManager || !hudManager->levelTitle) return;
    // In survival and online too, the story level last chosen names the title.
    const std::shared_ptr<Level>& level = Statics().currentLevel;
    hudManager->levelTitle->Show(level && !level->name.empty() ? GetCurrentLevelFullName() : name);
}

void LevelManager::OpenScene(const std::string& name) {
    // Set here for the fade itself, and once more in `OpenSceneForced` when the fade is over.
    TimeManager::SetTimeScale(1);
    // The fight goes on behind the fade, and a menu has nothing that would ease a slow motion begun there.
    AfterHudFade([this, name] { OpenSceneForced(name); });
}

void LevelManager::OpenScene(const std::string& name, Ref<Animator> anim, Ref<Image> img, bool loader) {
    // Without an animator this falls back to the HUD fade and the transition rule, and `loader`
    // has no effect.
    if (!anim) return OpenScene(name);
    // The name is captured by copy, as the callback may run many frames later. Unlike the overload
    // above, this path leaves the time scale as it is.
    StartRoutine(FadeThen(anim, img, [this, name, loader] {
        if (!loader) return OpenByTransitionRule(name);
        IntroLoadingManager::BootInto(name);
    }));
}

void LevelManager::OpenSceneForced(const std::string& name) {
    TimeManager::SetTimeScale(1);
    OpenByTransitionRule(name);
}

void LevelManager::ReloadScene() {
    const std::string name = Engine::Current().SceneName();
    // The scene's name plays no part here: with the transition screen on, even a "Level" scene
    // reloads through it.
    if (useTransitionScreen) return LoadThroughTransition(name);
    Engine::Current().LoadScene(name);
}

void LevelManager::OpenSceneOffline(const std::string& name) {
    // Recorded before the fade because `OpenOffline` takes no argument and reads the target from
    // `GameManager`.
    SetNextLevel(name);
    AfterHudFade([this] { OpenOffline(); });
}

void LevelManager::OpenOffline() {
    const std::string next = GameManager::Statics().nextLevel;
    // When connected, the network layer loads the scene; otherwise the boot scene is given the
    // name to open.
    if (Network::Current().IsConnected()) return Network::Current().LoadScene(next);
    IntroLoadingManager::BootInto(next);
}

void LevelManager::OpenSceneAfterRoomExit(const std::string& name) {
    SetNextLevel(name);
    // `LeaveRoom` is static and loads nothing itself; the name stored above is what tells which
    // scene comes next.
    AfterHudFade(&LeaveRoom);
}

void LevelManager::LeaveRoom() {
    TimeManager::SetTimeScale(1);
    Network::Current().LeaveRoom();
}

void LevelManager::SetNextScene(const std::string& name) { IntroLoadingManager::Statics().nextLevel = name; }

void LevelManager::SetNextLevel(const std::string& next) { GameManager::SetNextLevel(next); }

void LevelManager::FirstReward() {
    // Set before the reward scene is opened, so that the flag is already there when it loads.
    RewardManager::Statics().firstReward = true;
    OpenScene("RewardBox");
}

void LevelManager::OpenByTransitionRule(const std::string& name) {
    // The test minds case on purpose: "Level1_7" loads directly, "level2_7" does not.
    if (useTransitionScreen && (transitionAllScene || !name.starts_with("Level"))) return LoadThroughTransition(name);
    Engine::Current().LoadScene(name);
}

void LevelManager::AfterHudFade(std::function<void()> act) {
    // With no HUD the action runs before this call returns.
    if (!hudManager) return act();
    StartRoutine(FadeThen(hudManager->fadeAnim, hudManager->fadeImage, std::move(act)));
}

}  // namespace Tavrisk
