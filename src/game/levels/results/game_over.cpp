/*
 * Reacts to the fighter's death and lets a player move past a level. GameOverManager polls a
 * health and triggers the animation. GameOverSkipper prepares its offer once in OnStart, using the
 * run's state and the stored daily skip count. A rewarded ad and SkipLevel both end in
 * OnAdComplete, which advances the run and opens the world chooser.
 */
#include "game/levels/results/game_over.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "game/core/achievement_ids.h"
#include "game/core/calendar.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/core/utils.h"
#include "game/levels/level_manager.h"
#include "services/achievements.h"

namespace Tavrisk {
namespace {

const Register<GameOverManager, GameOverSkipper> types;

constexpr int kSkipsPerDay = 2;
constexpr int kDeathsBeforeOffer = 3;

// Needs an unfinished current level and at least three deaths: two are too few. A level whose
// successor belongs to another world is never offered.
bool MaySkip() {
    const LevelManager::Shared& run = LevelManager::Statics();
    const bool endsWorld = run.currentLevelId.Next().World() != run.currentLevelId.World();
    return run.currentLevel && !run.currentLevel->completed && run.playerDeathCount >= kDeathsBeforeOffer && !endsWorld;
}

}  // namespace

void GameOverManager::Describe(Type<GameOverManager>& type) { type.Fields<&GameOverManager::playerHealth>(); }

void GameOverManager::OnFrame() {
    const Ref<Health> watched = playerHealth ? playerHealth : GameManager::LocalPlayerHealth();
    const Ref<Animator> anim = Get<Animator>();
    // Set again on each frame for as long as the fighter is dead, not just at the moment of death.
    if (anim && watched && !watched->IsAlive()) anim->SetTrigger("GameOver");
}

void GameOverSkipper::Describe(Type<GameOverSkipper>& type) {
    using T = GameOverSkipper;
    type.Base<AdDisplayer>()
        .Fields<&T::RetryGroup, &T::countText, &T::button, &T::currentDate>()
        .Operations<&T::SkipLevel>();
}

void GameOverSkipper::OnStart() {
    currentDate = Today();
    DataManager::LoadLevelSkipData();
    DataManager::Shared& data = DataManager::Statics();
    // The stored data has to be loaded before this comparison. Any other date, even an earlier
    // one, restores the count to two.
    if (data.levelSkipDate != currentDate) {
        data.levelSkipCount = kSkipsPerDay;
        data.levelSkipDate = currentDate;
    }
    Utils::SetActive(RetryGroup, MaySkip());
    if (countText) countText->text = std::to_string(data.levelSkipCount);
    if (button) button->interactable = data.levelSkipCount != 0;
}

void GameOverSkipper::OnAdComplete(bool rewarded) {
    if (button) button->interactable = true;
    if (!rewarded) return;
    LevelManager::Shared& run = LevelManager::Statics();
    run.currentLevelId = run.currentLevelId.Next();
    // Derived after the level id has advanced, so that world and level agree.
    run.currentWorldlId = run.currentLevelId.World();
    PerEngine<Achievements>().Unlock(AchievementIds::levelSkip);
    if (run.instance) run.instance->OpenScene("WorldChooser");
}

}  // namespace Tavrisk
