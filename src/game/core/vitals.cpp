/*
 * Keeps health, super and dash points under their caps, shows them on the HUD bars and manages the
 * perk slots. The gain methods change the values and flash a bar, while `FollowBars` brings the
 * displayed values into line. Perks pass from `availablePerks` into `collectedPerks` through
 * `HoldPerk`, so `FindPerks` has to run first. Bars, camera and HUD may be absent, and the display
 * concerned is then skipped.
 */
#include "game/core/vitals.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "game/core/flow/intro_loading_manager.h"
#include "game/core/hit.h"
#include "game/core/hud/status_bar.h"
#include "game/core/hud_manager.h"
#include "game/meta/perks/perk.h"
#include "game/meta/perks/perk_hud.h"
#include "game/player_gear/camera/camera_follow.h"
#include "game/player_gear/camera/clear_sight.h"

namespace Tavrisk {
namespace {

constexpr Color kHealColor{0, 1, 0, 1};
/// A fighter's health and dash maxima with every perk; its owner alone applies the perks.
constexpr int kMostFighterPoints = 10;

template <class Follower>
void MakeFollow(const Camera& camera, Object& player) {
    const Ref<Follower> follower = camera.Get<Follower>();
    if (!follower) return;
    // The player is set before the component is enabled, so that it has its target from the start.
    follower->player = player;
    follower->SetEnabled(true);
}

void Follow(Ref<StatusBar> bar, int value) {
    if (bar && bar->GetCurValue() != value) bar->SetCurValue(value);
}

}  // namespace

void Vitals::Describe(Type<Vitals>& type) {
    using T = Vitals;
    type.Fields<&T::startingHealth, &T::currentHealth, &T::startingSuper, &T::currentSuper>()
        .Fields<&T::startingDashCount, &T::currentDashCount, &T::dashRecoverSpeed, &T::netId>()
        .Fields<&T::maxPerksCount, &T::readySuperFX>()
        .Operations<&T::ResetPerk, &T::RemovePerk, &T::RestartLevel>();
}

bool Vitals::CanHold(int points, int maximum) {
    // With a maximum of 5 the upper bound is still 10, so 10 passes and 11 is refused; a maximum
    // of 12 raises the bound to 12.
    return points >= -Hit::kMostAmount && points <= std::max(maximum, kMostFighterPoints);
}

void Vitals::RestartLevel() { Engine::Current().LoadScene(IntroLoadingManager::loadingScene); }

void Vitals::CreateReadySuperFX() {
    readySuperFXInstance = Instantiate(readySuperFX, {.position = Position(), .parent = Self()});
    if (readySuperFXInstance) readySuperFXParticleSystem = readySuperFXInstance->GetBelow<ParticleSystem>();
}

void Vitals::HandOverCamera() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    MakeFollow<CameraFollow>(*camera, Self());
    MakeFollow<ClearSight>(*camera, Self());
}

void Vitals::FindBars() {
    healthBar = FindWithTag<StatusBar>("HealthBar");
    superBar = FindWithTag<StatusBar>("SuperBar");
    dashBar = FindWithTag<StatusBar>("DashBar");
}

void Vitals::Flash(Ref<StatusBar> bar) {
    if (bar) bar->Flash();
}

void Vitals::ShowOnBar(Ref<StatusBar> bar, int max, int value) {
    if (!bar) return;
    bar->SetMaxValue(max);
    bar->SetCurValue(value);
}

void Vitals::FollowBars() {
    Follow(healthBar, currentHealth);
    Follow(superBar, currentSuper);
    Follow(dashBar, currentDashCount);
    // Compares the displayed value, which `Follow` has just updated, so the pulse starts in the
    // same call in which the bar fills.
    if (superBar && superBar->GetCurValue() == startingSuper) superBar->Flash();
}

// Without a dash bar nothing recovers here, since the bar itself holds the progress in `deltaX`.
bool Vitals::IsDashRecovering() const { return dashBar && currentDashCount < startingDashCount && IsAlive(); }

// Only reports the filled slot; `currentDashCount` is left to the caller. At a speed of 5, a slot
// 10 units wide takes just over 2 seconds. The progress beyond the slot is dropped, not carried
// into the next one.
bool Vitals::RecoverDash() {
    if (!IsDashRecovering()) return false;
    dashBar->deltaX += dashRecoverSpeed * Clock::Delta();
    if (dashBar->deltaX <= dashBar->slotSize) return false;
    dashBar->deltaX = 0;
    return true;
}

void Vitals::GainHealth(int points, bool showToPeers) {
    // The number is shown only when there is something to heal, and it is the full gain, not the
    // part that fits: at 4 of 5, a gain of 3 shows 3 and leaves 5.
    if (currentHealth < startingHealth) {
        if (showToPeers) HUDManager::DisplayDamageNetwork(netId, Position(), points, kHealColor, true);
        if (IsMine() && hudManager) hudManager->DisplayDamage(Position(), points, kHealColor, true);
    }
    currentHealth = std::min(startingHealth, currentHealth + points);
    Flash(healthBar);
}

// The effect is decided on the sum before capping. With a cap of 2 and 1 point held, a gain of 1
// plays it, while a gain of 2 makes 3 and stays silent, though both end at 2.
void Vitals::GainSuper(int points) {
    // On purpose, a gain that jumps over the cap plays no effect.
    const bool justReady = currentSuper + points == startingSuper;
    currentSuper = std::min(startingSuper, currentSuper + points);
    if (justReady && readySuperFXParticleSystem) readySuperFXParticleSystem->Play();
    Flash(superBar);
}

void Vitals::GainDash(int points) {
    // Clamped at both ends, so a negative gain can spend dashes: 1 held and -2 gained gives 0.
    currentDashCount = std::max(0, std::min(startingDashCount, currentDashCount + points));
    Flash(dashBar);
}

void Vitals::FindPerks() {
    collectedPerks.clear();
    // `emplace` keeps the first perk of a kind and ignores later ones, also when this runs again.
    for (const Ref<Perk>& perk : Self().GetAll<Perk>()) availablePerks.emplace(perk->collectibleType, perk);
}

bool Vitals::HasPerk(CollectibleType perkType) const {
    return std::ranges::any_of(collectedPerks,
                               [&](const Ref<Perk>& perk) { return perk && perk->collectibleType == perkType; });
}

Ref<Perk> Vitals::HoldPerk(CollectibleType perkType) {
    // Refused when the object has no such perk, when that kind is already held or when the slots
    // are full. A held perk is not started here.
    const auto found = availablePerks.find(perkType);
    if (found == availablePerks.end() || HasPerk(perkType) || std::ssize(collectedPerks) >= maxPerksCount)
        return nullptr;
    const Ref<Perk> perk = found->second;
    collectedPerks.push_back(perk);
    // The bar is the local fighter's: another player's copy must not put buttons on it.
    if (IsMine() && hudManager && hudManager->perkHUD) hudManager->perkHUD->AddPerk(*perk);
    return perk;
}

Ref<Perk> Vitals::HeldPerk(int index) const {
    return index >= 0 && index < std::ssize(collectedPerks) ? collectedPerks[index] : nullptr;
}

void Vitals::ResetPerk(CollectibleType perkType) {
    for (const Ref<Perk>& perk : collectedPerks)
        if (perk && perk->collectibleType == perkType && perk->started) perk->StartPerk();
}

void Vitals::RemovePerk(int index) {
    // `HeldPerk` checks the range first, so `erase` gets a valid position.
    if (HeldPerk(index)) collectedPerks.erase(collectedPerks.begin() + index);
}

}  // namespace Tavrisk
