/*
 * Takes the game from the boot scene to its first real scene through a chain of callbacks: ad
 * service, save and language, offline room, destination. Each stage subscribes before it starts
 * the work it waits for and unsubscribes once called, so a stage is not run twice. The destination
 * travels in `GameManager`'s `nextLevel`, which has to be set before `OnRoomJoined` reads it.
 */
#include "game/core/flow/intro_loading_manager.h"

#include "game/core/achievement_ids.h"
#include "game/core/analytics_events.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/localization_manager.h"
#include "game/levels/level_manager.h"
#include "game/levels/network/network_connection_manager.h"
#include "game/meta/ads/ad_sdk_initializer.h"
#include "services/achievements.h"
#include "services/analytics.h"
#include "services/localization.h"
#include "services/preferences.h"

namespace Tavrisk {
namespace {
const Register<IntroLoadingManager> types;

void SelectSavedLanguage() {
    // -1 is passed on when no language has been saved.
    PerEngine<Localization>().Select(PerEngine<Preferences>().GetInt(LocaleDropdown::SELECTED_LOCALE_KEY, -1));
}
}  // namespace

void IntroLoadingManager::Describe(Type<IntroLoadingManager>& type) {
    using T = IntroLoadingManager;
    type.Fields<&T::defaultLevel, &T::introSceneName, &T::networkConnectionManager, &T::adSdkInitializer>()
        .SharedFields<&Shared::nextLevel>()
        .Operations<&T::OnLoaded, &T::BootInto>();
}

void IntroLoadingManager::BootInto(const std::string& scene) {
    GameManager::SetNextLevel(scene);
    Statics().nextLevel = scene;
    Engine::Current().LoadScene(loadingScene);
}

void IntroLoadingManager::OnLoaded() {
    // Without an ad initializer, or with one that is already done, no event would come, so the
    // flow goes straight on.
    if (!adSdkInitializer || adSdkInitializer->IsInitialized()) return OnAdSdkInitialized();
    adSdkInitializer->onInitialized.Add(this, &IntroLoadingManager::OnAdSdkInitialized);
    adSdkInitializer->Initialize();
}

void IntroLoadingManager::OnAdSdkInitialized() {
    if (adSdkInitializer) adSdkInitializer->onInitialized.RemoveAll(this);
    DataManager::Initialize();
    const bool returning = DataManager::Statics().isTutorialCompleted;
    if (returning) PerEngine<Achievements>().Unlock(AchievementIds::tutorial);
    SelectSavedLanguage();

    // Nothing is pending, so the destination is chosen here: "Home" for a returning player,
    // "Intro_cutScene" for a new one, by the default names. A pending scene skips this, as
    // `BootInto` has already given it to `GameManager`.
    if (Statics().nextLevel.empty()) {
        if (!returning) defaultLevel = introSceneName;
        GameManager::SetNextLevel(defaultLevel);
        // The home menu needs no room.
        if (returning) return OnRoomJoined();
    }
    JoinOfflineRoom();
}

void IntroLoadingManager::JoinOfflineRoom() {
    // On a later pass this scene's own copy has destroyed itself.
    if (const auto kept = NetworkConnectionManager::Kept()) networkConnectionManager = kept;
    // Subscribed before connecting, so that a join reported during `Connect` is not missed.
    networkConnectionManager->roomJoined.Add(this, &IntroLoadingManager::OnRoomJoined);
    networkConnectionManager->Connect(true);
}

void IntroLoadingManager::OnRoomJoined() {
    // The manager can outlive this scene, so the handler must not stay behind on it. A returning
    // player gets here without joining, possibly with no manager set.
    if (networkConnectionManager) networkConnectionManager->roomJoined.RemoveAll(this);
    const std::string destination = GameManager::Statics().nextLevel;
    if (destination == introSceneName) {
        PerEngine<Analytics>().Send(AnalyticsEvents::STORY_START, {{AnalyticsEvents::PARAM_LEVEL_INDEX, "Intro"}});
    }
    Get<LevelManager>()->OpenScene(destination);
}

}  // namespace Tavrisk
