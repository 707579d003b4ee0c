/*
 * Runs a menu as a set of sections of which at most one is current. `SetHomeState` is the entry
 * point: it sorts out repeated and unknown ids, then leaves the old section before entering the
 * new one. Observers hear of the exit before the old buttons animate out, and of the entry after
 * objects, camera and buttons have been set going. `activated` remembers the objects shown last,
 * apart from the current section, because a section may leave them untouched.
 */
#include "game/core/flow/home_state_manager.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "game/core/data_manager.h"
#include "game/player_gear/camera/camera_path.h"
#include "services/browser.h"

namespace Tavrisk {
namespace {

const Register<HomeStateManager> types;

constexpr int kNoSection = -1;
constexpr int kMainSection = 0;
constexpr int kUpgradesSection = 3;

// Only ever switches a hint on; hiding it is left to others. An unset hint is skipped.
void ShowGemHintIfDue(Ref<Object> hint) {
    const DataManager::Shared& data = DataManager::Statics();
    if (hint && data.showTutorialUpgrade && !data.isTutorialDiamondsCompleted) hint->SetActive(true);
}

}  // namespace

void HomeState::Describe(Type<HomeState>& type) {
    using T = HomeState;
    type.Fields<&T::waypointId, &T::buttonAnimator, &T::sectionButtonsAnimator, &T::toActivate>();
}

void HomeState::OnEnter() const {
    if (buttonAnimator) buttonAnimator->Play("Clicked");
    if (sectionButtonsAnimator) sectionButtonsAnimator->Play("SectionIn");
}

void HomeState::OnExit() const {
    if (buttonAnimator) buttonAnimator->Play("Default");
    if (sectionButtonsAnimator) sectionButtonsAnimator->Play("SectionOut");
}

void HomeStateManager::Describe(Type<HomeStateManager>& type) {
    using T = HomeStateManager;
    type.Fields<&T::cameraPath, &T::initState, &T::speedIntroPath, &T::speedDefaultPath, &T::animateSubStates,
                &T::homeStates, &T::observers, &T::swooshSound, &T::backSound, &T::diamondTutorialIntro,
                &T::diamondsTutorialPurchase, &T::currentId>()
        .Operations<&T::SetHomeState, &T::OpenUrl>();
}

void HomeStateManager::OnStart() {
    if (cameraPath) {
        cameraPath->speedIntro = speedIntroPath;
        cameraPath->speedDefault = speedDefaultPath;
    }
    // Fetched before the first section is entered, or that entry would make no sound.
    audioSource = Get<AudioSource>();
    if (initState >= 0) SetHomeState(initState);
    ShowGemHintIfDue(diamondTutorialIntro);
}

void HomeStateManager::SetHomeState(int id) {
    if (id == currentId) return;
    if (id >= 0 && id < std::ssize(homeStates)) return EnterSection(id);
    // An id outside the list, such as -1, gets this far. With no current section there is nothing
    // to leave, and `LeaveSection` would throw on the index.
    if (currentId == kNoSection) return;
    if (cameraPath) cameraPath->PlayGoToFast(0);
    LeaveSection();
    currentId = kNoSection;
}

void HomeStateManager::EnterSection(int id) {
    // Going from section 3 to 0 plays the back sound; entering 0 from no section plays the swoosh.
    const bool goingBack = id == kMainSection && currentId > kMainSection;
    if (audioSource) audioSource->PlayOneShot(goingBack ? backSound : swooshSound);
    if (id == kUpgradesSection) ShowGemHintIfDue(diamondsTutorialPurchase);
    // Must come before `currentId` changes, because `LeaveSection` finds the old section through
    // it.
    if (currentId != kNoSection) LeaveSection();

    // Set before the observers are told, so one that reads `currentId` sees the new section.
    currentId = id;
    const HomeState& section = homeStates[id];
    ShowObjects(section.toActivate);
    if (cameraPath) cameraPath->PlayGoTo(section.waypointId);
    section.OnEnter();
    NotifyObserversEnter(id);
}

void HomeStateManager::LeaveSection() {
    const HomeState& section = homeStates.at(currentId);
    NotifyObserversExit(currentId);
    section.OnExit();
}

void HomeStateManager::ShowObjects(const std::vector<Ref<Object>>& objects) {
    // Returning here keeps `activated`, so the next section with a list of its own still knows
    // what to hide.
    if (objects.empty() || objects == activated) return;
    for (const Ref<Object>& shown : activated) {
        // With A and B shown and B and C wanted, only A is hidden. B is not hidden in between,
        // though it is shown once more below.
        if (std::ranges::find(objects, shown) == objects.end()) Show(shown, false);
    }
    for (const Ref<Object>& object : objects) Show(object, true);
    activated = objects;
}

void HomeStateManager::Show(Ref<Object> object, bool show) const {
    if (!object) return;
    const Ref<Animator> animator = animateSubStates ? object->Get<Animator>() : nullptr;
    // An object with an animator stays active even when hidden, since it has to be active for
    // "Hide" to play. Without one it is simply switched.
    object->SetActive(show || animator);
    if (animator) animator->Play(show ? "Show" : "Hide");
}

void HomeStateManager::NotifyObserversEnter(int stateId) {
    for (const auto& observer : observers) {
        if (observer) observer->OnStateEnter(stateId);
    }
}

void HomeStateManager::NotifyObserversExit(int stateId) {
    for (const auto& observer : observers) {
        if (observer) observer->OnStateExit(stateId);
    }
}

void HomeStateManager::OpenUrl(const std::string& url) { PerEngine<Browser>().Open(url); }

}  // namespace Tavrisk
