/*
 * Lets the player page through worlds and their levels, and starts the one selected. The screen
 * switches between a world panel and a level list of two pages, and `currentWorld`,
 * `currentLevelPage` and `currentLevel` hold the position that the display methods draw.
 * DisplayLevels has FillButton give each button its level and a way back to this manager, so a tap
 * on a button reaches OnLevelSelected. LoadSelectedLevel then makes `currentLevel` the level of
 * the run and opens its scene.
 */
#include "game/levels/menus/world_manager.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "game/core/achievement_ids.h"
#include "game/core/data_manager.h"
#include "game/core/utils.h"
#include "game/levels/level_manager.h"
#include "game/levels/menus/loadout_report.h"
#include "game/meta/rewards/gems.h"
#include "services/achievements.h"

namespace Tavrisk {
namespace {

const Register<LevelButton, WorldManager> types;

constexpr int kLevelsPerPage = 10;
constexpr Color kLockedGrey{0.7f, 0.7f, 0.7f, 1};

constexpr std::pair<int, const char*> kAllStarsOfWorld[] = {{1, AchievementIds::chapter1AllStars},
                                                            {2, AchievementIds::chapter2AllStars},
                                                            {3, AchievementIds::chapter3AllStars}};
constexpr std::pair<LevelId, const char*> kMilestones[] = {{LevelId::Of(1, 1), AchievementIds::finished1Level},
                                                           {LevelId::Of(1, 5), AchievementIds::finished5Levels},
                                                           {LevelId::Of(1, 10), AchievementIds::finished10Levels},
                                                           {LevelId::Of(1, 20), AchievementIds::finished20Levels}};

/// Kept on purpose: world 2's first level stands open from the start, so showing world 2 says nothing of twenty levels
/// finished, and that achievement comes only from level 19.5 completed.
void UnlockAchievements(const World& world) {
    constexpr int kAllStars = 100;
    // A world's star achievement needs its completion at 100 percent; 99 is not enough.
    for (const auto& [worldId, achievement] : kAllStarsOfWorld) {
        if (worldId == world.id && world.GetCompletion() >= kAllStars) PerEngine<Achievements>().Unlock(achievement);
    }
    for (const auto& [level, achievement] : kMilestones) {
        if (level.World() == world.id && LevelManager::IsLevelCompleted(level))
            PerEngine<Achievements>().Unlock(achievement);
    }
}

void ReportStart(const Level& level) {
    // The loadout shared with the end-of-level report comes first, and the items sent only at the
    // start are added to it.
    Analytics::Parameters parameters = LoadoutReport(level.id);
    parameters.insert({{"player_mask", WornId(ItemKind::Mask)},
                       {"player_cloth", WornId(ItemKind::Cloth)},
                       {"player_super", WornId(ItemKind::Super)},
                       {"player_dash_upgrades", CustomizationManager::CurDashLevel()}});
    PerEngine<Analytics>().SendCustom("level_start", parameters);
}

}  // namespace

void LevelButton::Describe(Type<LevelButton>& type) {
    using T = LevelButton;
    type.Fields<&T::isLocked, &T::isCurrent, &T::lockObj, &T::starObj, &T::levelStars, &T::highlight,
                &T::levelNameObj>()
        .Operations<&T::OnClicked>();
}

void LevelButton::OnCreate() {
    image = Get<Image>();
    // Must be read before SetLocked, which may paint the image grey and so lose the original
    // colour.
    initialColor = image->color;
    SetLocked(isLocked);
    SetCurrent(isCurrent);
}

void LevelButton::SetLocked(bool locked) {
    isLocked = locked;
    Utils::SetActive(lockObj, locked);
    Utils::SetActive(starObj, !locked);
    // Unlocking paints `initialColor`, so a new colour must be stored there before this call, as
    // FillButton does.
    image->color = locked ? kLockedGrey : initialColor;
}

void LevelButton::SetCurrent(bool on) {
    isCurrent = on;
    Utils::SetActive(highlight, on);
}

// `at` throws for an index without a star, so a level must not have more goals than the button has
// stars.
void LevelButton::ActivateStar(int index, bool on) { levelStars.at(index)->SetOn(on); }

void LevelButton::OnClicked() {
    // A slot without a level is locked by FillButton, so this check also keeps OnLevelSelected
    // from dereferencing a null level.
    if (isLocked || isCurrent) return;
    SetCurrent(true);
    worldManager->OnLevelSelected(*this);
}

void WorldManager::Describe(Type<WorldManager>& type) {
    using T = WorldManager;
    using Plain = void (T::*)();
    // ShowCurrentWorld and DisplayLevels are overloaded, so the casts to `Plain` pick the versions
    // without arguments, and their names are given as text.
    type.Fields<&T::previousButton, &T::nextButton, &T::worldInfoObj, &T::levelChooserObj, &T::levelInfoObj,
                &T::worldSelectorObj, &T::worldTitle, &T::worldCompletion, &T::levelTitle, &T::levelSubTitle,
                &T::goal1Star, &T::goal2Star, &T::goal3Star, &T::goal1Description, &T::goal2Description,
                &T::goal3Description, &T::levelButtons, &T::worldObjects, &T::fadeAnim, &T::fadeImg, &T::diamondCount,
                &T::diamondsTutorial, &T::lockPanel, &T::comingSoonPanel, &T::comingSoonButton, &T::levelStartButton,
                &T::levelComingSoon, &T::currentLevelPage>()
        .SharedFields<&Shared::showLevels>()
        .Operations<&T::GoToNextWorld, &T::GoToPreviousWorld, &T::ShowWorld, &T::LoadSelectedLevel>()
        .Operation<static_cast<Plain>(&T::ShowCurrentWorld)>("ShowCurrentWorld")
        .Operation<static_cast<Plain>(&T::DisplayLevels)>("DisplayLevels");
}

void WorldManager::OnStart() {
    LevelManager::InitLevels();
    const LevelManager::Shared& run = LevelManager::Statics();
    // TurnToWorld ignores an unknown id, so the first world stands in when the stored one isn't in
    // the map.
    TurnToWorld(run.worlds.contains(run.currentWorldlId) ? run.currentWorldlId : kFirstLevel.World(), 0, true);
    DisplayWorldInfo(currentWorld);
    // The world panel is drawn first because DisplayLevels returns early for a world that is
    // coming soon, and the panel then stays up.
    if (Statics().showLevels || run.currentLevel) DisplayLevels(currentWorld);
    ShowGems(diamondCount);
    const DataManager::Shared& data = DataManager::Statics();
    if (data.showTutorialUpgrade && !data.isTutorialDiamondsCompleted) Utils::SetActive(diamondsTutorial, true);
}

void WorldManager::OnFrame() {
    const bool listing = levelChooserObj->IsActiveSelf();
    // In world 1 there is still somewhere to go back to from the second page of the list. In the
    // same way, the last world allows a step forward from its first page.
    previousButton->SetInteractable(currentWorld.id > 1 || (listing && currentLevelPage == 1));
    nextButton->SetInteractable(currentWorld.id < std::ssize(worldObjects) || (listing && currentLevelPage == 0));
}

void WorldManager::ShowCurrentWorld(bool changePage) {
    LogInfo("ShowCurrentWorld {}", currentWorld.id);
    // World ids start at 1 and the objects at index 0, so world 2 shows `worldObjects[1]`.
    for (int i = 0; i < std::ssize(worldObjects); ++i) Utils::SetActive(worldObjects[i], currentWorld.id == i + 1);
    const auto reached = currentWorld.levels.find(LevelManager::Statics().currentLevelId);
    // Without the reached level in this world, the page chosen by the caller and the earlier
    // `currentLevel` stay as they are.
    if (!changePage || reached == currentWorld.levels.end()) return;
    currentLevel = reached->second;
    // Level 10 is still on page 0, level 11 is the first on page 1.
    currentLevelPage = currentLevel->id.Number() <= kLevelsPerPage ? 0 : 1;
}

void WorldManager::ShowHeading(const World& world) {
    worldTitle->SetText(world.name);
    worldCompletion->SetText(fmt::format("{}%", world.GetCompletion()));
}

void WorldManager::ShowPanels(bool levelList) {
    worldInfoObj->SetActive(!levelList);
    worldSelectorObj->SetActive(!levelList);
    levelChooserObj->SetActive(levelList);
    // Hidden in both views; DisplayLevelInfo shows it again once a level is selected.
    levelInfoObj->SetActive(false);
}

void WorldManager::DisplayWorldInfo(const World& world) {
    LogInfo("DisplayWorldInfo {}", world.id);
    ShowPanels(false);
    ShowHeading(world);
    UnlockAchievements(world);
    Utils::SetActive(comingSoonPanel, world.comingSoon);
    Utils::SetActive(comingSoonButton, world.comingSoon);
    if (!world.comingSoon) Utils::SetActive(lockPanel, false);
}

void WorldManager::DisplayLevels(const World& world) {
    LogInfo("DisplayLevels {}", world.id);
    if (world.comingSoon) return;
    ShowPanels(true);
    ShowHeading(world);
    // The number is raised before each use, so page 0 starts at level 1 and page 1 at level 11.
    int number = currentLevelPage * kLevelsPerPage;
    for (const Ref<LevelButton>& button : levelButtons) FillButton(*button, world, ++number);

    // FillButton has just marked the button of the reached level. If that level isn't on this
    // page, the first button is taken instead.
    auto selected = std::ranges::find_if(levelButtons, [](const auto& button) { return button->isCurrent; });
    if (selected == levelButtons.end()) selected = levelButtons.begin();
    // With no buttons, or no level in the chosen slot, `currentLevel` stays as it was and the
    // level info stays hidden.
    if (selected == levelButtons.end() || !(*selected)->level) return;
    (*selected)->SetCurrent(true);
    currentLevel = (*selected)->level;
    DisplayLevelInfo();
}

void WorldManager::FillButton(LevelButton& button, const World& world, int number) {
    const auto found = world.levels.find(LevelId::Of(world.id, number));
    const std::shared_ptr<Level> level = found == world.levels.end() ? nullptr : found->second;
    button.level = level;
    button.worldManager = this;
    button.initialColor = world.color;
    button.levelNameObj->SetText(std::to_string(number));
    // A number without a level shows as locked. `Level::locked` is one flag for all levels, not a
    // state of this one.
    button.SetLocked(!level || Level::locked);
    button.SetCurrent(level && level->id == LevelManager::Statics().currentLevelId);
    if (!level) return;
    for (int i = 0; i < std::ssize(level->goals); ++i) button.ActivateStar(i, level->goals[i].completed);
}

void WorldManager::DisplayLevelInfo() {
    // Needs a `currentLevel`; both callers set it just before.
    const Level& level = *currentLevel;
    levelInfoObj->SetActive(true);
    levelTitle->SetText(fmt::format("{} {}", Localize("WorldChooser", "Level"), level.id.Code()));
    levelSubTitle->SetText(level.name.empty() ? "" : Localize("LevelNames", level.name));
    // The separate fields are put in arrays to run alongside the goals; they hold three entries,
    // so a level may have at most three goals.
    const PerGoal<LevelStar> stars{goal1Star, goal2Star, goal3Star};
    const PerGoal<Text> descriptions{goal1Description, goal2Description, goal3Description};
    for (std::size_t i = 0; i < level.goals.size(); ++i) {
        stars[i]->SetOn(level.goals[i].completed);
        descriptions[i]->SetText(level.goals[i].GetName());
    }
    Utils::SetActive(levelStartButton, !level.comingSoon);
    Utils::SetActive(levelComingSoon, level.comingSoon);
}

void WorldManager::OnLevelSelected(LevelButton& levelButton) {
    LogInfo("OnLevelSelected {}", levelButton.level->id.KeyText());
    // Compares addresses, so the tapped button alone stays highlighted and the previous selection
    // is cleared.
    for (const Ref<LevelButton>& button : levelButtons) button->SetCurrent(button.Pointer() == &levelButton);
    currentLevel = levelButton.level;
    DisplayLevelInfo();
}

void WorldManager::TurnToWorld(int worldId, int page, bool changePage) {
    const std::map<int, World>& worlds = LevelManager::Statics().worlds;
    // Stepping past the first or last world changes nothing, and the caller simply redraws the
    // same place.
    if (!worlds.contains(worldId)) return;
    currentWorld = worlds.at(worldId);
    currentLevelPage = page;
    ShowCurrentWorld(changePage);
}

void WorldManager::GoToNextWorld() {
    // The world panel moves by whole worlds, the list by pages first. Page 0 is asked for, but
    // ShowCurrentWorld may turn to the page of the reached level: if that is level 13 of the next
    // world, the list opens on page 1.
    if (worldInfoObj->IsActiveSelf() || currentLevelPage == 1)
        TurnToWorld(currentWorld.id + 1, 0, true);
    else
        currentLevelPage = 1;
    ShowAfterPaging();
}

void WorldManager::GoToPreviousWorld() {
    const bool onWorldPanel = worldInfoObj->IsActiveSelf();
    // Going back through the list enters the earlier world on its second page, so the pages run in
    // exact reverse. Passing false keeps ShowCurrentWorld from turning to the page of the reached
    // level.
    if (onWorldPanel || currentLevelPage == 0)
        TurnToWorld(currentWorld.id - 1, onWorldPanel ? 0 : 1, false);
    else
        currentLevelPage = 0;
    ShowAfterPaging();
}

void WorldManager::ShowAfterPaging() {
    // A world that is coming soon has no list to show, so paging into it from the list returns to
    // the world panel.
    if (worldInfoObj->IsActiveSelf() || currentWorld.comingSoon)
        DisplayWorldInfo(currentWorld);
    else
        DisplayLevels(currentWorld);
}

void WorldManager::LoadSelectedLevel() {
    if (!currentLevel || currentLevel->comingSoon) return;
    LogInfo("Level {}", currentLevel->id.KeyText());
    // The choice is made before SaveData, and the level info is reset before the new scene is
    // opened.
    LevelManager::SetCurrentLevel(currentLevel->id);
    DataManager::SaveData();
    LevelManager::ResetLevelInfo();
    LevelManager::Statics().instance->OpenScene(currentLevel->sceneName, fadeAnim, fadeImg, false);
    ReportStart(*currentLevel);
}

}  // namespace Tavrisk
