#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class AdSdkInitializer;
class NetworkConnectionManager;

/// Runs the boot scene: waits for the ad service, loads the save, then opens the home menu, the intro or a pending
/// scene.
class IntroLoadingManager : public Component {
public:
    static constexpr const char* loadingScene = "IntroLoading";

    struct Shared {
        /// Not empty once a scene has been left pending. It is only a flag: what opens is `GameManager`'s `nextLevel`.
        std::string nextLevel;
    };
    static Shared& Statics() { return PerEngine<Shared>(); }

    /// Goes through the boot scene, which then opens `scene` inside the offline room. With "" it opens the home menu
    /// or, for a new player, the intro: this is how the game starts.
    static void BootInto(const std::string& scene);

    std::string defaultLevel = "Home";
    std::string introSceneName = "Intro_cutScene";
    Ref<NetworkConnectionManager> networkConnectionManager;
    Ref<AdSdkInitializer> adSdkInitializer;

    /// Starts the flow; the scene calls it when its loading screen is up.
    void OnLoaded();

    static void Describe(Type<IntroLoadingManager>& type);

private:
    void OnAdSdkInitialized();
    void JoinOfflineRoom();
    void OnRoomJoined();
};

}  // namespace Tavrisk
