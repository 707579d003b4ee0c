/*
 * Brings the game into a ready state for tests, by booting into a scene or loading the wardrobe.
 */
#include "support/game_test.h"

#include "game/core/flow/intro_loading_manager.h"
#include "game/meta/customization_manager.h"

namespace Tavrisk {

void GameTest::Boot(const std::string& scene) {
    IntroLoadingManager::BootInto(scene);
    Step();
    ASSERT_TRUE(WaitUntil([&] { return Engine::Current().SceneName() == scene; }))
        << "the boot never reached " << scene;
}

void GameTest::LoadWardrobe() {
    // Cleared first, because a texture left from an earlier load would end the wait at once.
    CustomizationManager::Statics().curTexture = nullptr;
    const Ref<Object> wardrobe = Instantiate("wardrobe");
    ASSERT_TRUE(WaitUntil([] { return CustomizationManager::Statics().curTexture != nullptr; }));
    wardrobe->Destroy();
}

}  // namespace Tavrisk
