/*
 * Handles the two things a level hides, posters and caged rabbits. A poster is marked found and
 * saved on arrival, and pays gems and score after a delay. A cage adds to the run's rescue count,
 * which checkpoints carry along, and has the HUD show it.
 */
#include "game/levels/finds/finds.h"

#include "engine/render/renderer.h"
#include "game/core/data_manager.h"
#include "game/core/health.h"
#include "game/core/hud_manager.h"
#include "game/levels/level_manager.h"
#include "game/levels/pickups/score_manager.h"
#include "game/meta/rewards/gems.h"

namespace Tavrisk {
namespace {

const Register<Poster, Cage> types;

constexpr float kPosterReach = 1.5f;
constexpr float kRewardDelay = 3;
constexpr int kOrbsPerGem = 2;

}  // namespace

void Poster::Describe(Type<Poster>& type) {
    using T = Poster;
    type.Fields<&T::goToLocation, &T::rootObj, &T::meshRenderer, &T::scoreBonus, &T::found>();
}

void Poster::OnStart() {
    // The level's key is the poster's id, so posters in one level share a single found mark.
    id = LevelManager::Statics().currentLevelId.KeyText();
    DataManager::Initialize();
    if (!meshRenderer) meshRenderer = GetBelow<Renderer>();
    found = DataManager::IsPosterFound(id);
    if (!found) return;
    // A poster found in an earlier visit to the level is taken away at the start.
    if (rootObj) rootObj->Destroy();
    RemoveMarker();
}

// A found poster is refused: a second visit before its reward came would pay again.
Ref<Object> Poster::OnClicked() { return found ? nullptr : AwaitArrivalAt(goToLocation); }

void Poster::OnIndicatorClicked() {
    if (!found) SendFighterTo(goToLocation);
}

void Poster::OnLocationReached() {
    // An arrival counts only within `kPosterReach` of `goToLocation`, so a walk that ended
    // elsewhere finds nothing.
    if (found || !goToLocation || FighterDistanceTo(goToLocation->Position()) >= kPosterReach) return;
    // Set now and not with the reward, so that arrivals during the delay are turned away.
    found = true;
    DataManager::SetPosterFound(id, true);
    if (const Ref<HUDManager> hud = HUDManager::Find()) hud->DisplayPosterFound();
    // Only hidden for now; `AddReward` destroys `rootObj` once the reward is paid.
    if (meshRenderer) meshRenderer->SetEnabled(false);
    CallAfter<&Poster::AddReward>(kRewardDelay);
    RemoveMarker();
}

void Poster::AddReward() {
    AddGemsFoundInLevel(scoreBonus);
    // A `scoreBonus` of 5 pays 5 gems and adds 10 to the score.
    ScoreManager::Statics().score += kOrbsPerGem * scoreBonus;
    // Comes after both additions, so the save follows the reward; with no current level this save
    // is skipped.
    if (const std::shared_ptr<Level>& level = LevelManager::Statics().currentLevel) DataManager::SaveLevelData(*level);
    if (rootObj) rootObj->Destroy();
}

void Cage::Describe(Type<Cage>& type) {
    using T = Cage;
    type.Fields<&T::autoRescueScreen>().Operations<&T::RescueRabbit, &T::RescueRabbitUnique>();
}

void Cage::OnStart() {
    const Ref<Health> health = Get<Health>();
    // Without `Health`, or with `autoRescueScreen` off, the death of the cage counts nothing by
    // itself, and `RescueRabbit` has to be called as an operation.
    if (health && autoRescueScreen) health->onDeath.Add(this, &Cage::RescueRabbit);
}

void Cage::RescueRabbit() {
    ++LevelManager::Statics().rescuedCages;
    if (const Ref<HUDManager> hud = HUDManager::Find()) hud->DisplayCageRescue();
}

// Shows its own message and leaves `rescuedCages` as it is.
void Cage::RescueRabbitUnique() {
    if (const Ref<HUDManager> hud = HUDManager::Find()) hud->DisplayCageRescueUnique();
}

}  // namespace Tavrisk
