#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/core/localization_manager.h"
#include "game/core/utils.h"

namespace Tavrisk {

/// A trigger that loads a scene directly when the player walks into it.
class SceneLoader : public Component {
public:
    std::string sceneName;

    void OnTriggerEnter(Collider& other) override {
        if (other.Self().HasTag(Utils::TAG_PLAYER) && !sceneName.empty()) Engine::Current().LoadScene(sceneName);
    }

    static void Describe(Type<SceneLoader>& type) { type.Fields<&SceneLoader::sceneName>(); }
};

/// Raises the event of the platform that the game runs on. The desktop build plays as the Android one does.
class PlatformChecker : public Component {
public:
    SceneEvent onEditor;
    SceneEvent onAndroid;
    SceneEvent onIOS;

    static void Describe(Type<PlatformChecker>& type) {
        using T = PlatformChecker;
        type.Fields<&T::onEditor, &T::onAndroid, &T::onIOS>();
    }

private:
    void OnStart() override { onAndroid(); }
};

/// The start-up of prototype scenes: it loads one as soon as the text table is ready.
class StartupManager : public Component {
public:
    std::string sceneToLoad = "proto_main";

    static void Describe(Type<StartupManager>& type) { type.Fields<&StartupManager::sceneToLoad>(); }

private:
    void OnStart() override { StartRoutine<&StartupManager::LoadWhenReady>(); }

    Routine LoadWhenReady() {
        const Ref<LocalizationManager>& texts = LocalizationManager::Statics().instance;
        while (!texts || !texts->GetIsReady()) co_await NextFrame();
        Engine::Current().LoadScene(sceneToLoad);
    }
};

namespace {
const Register<SceneLoader, PlatformChecker, StartupManager> types;
}

}  // namespace Tavrisk
