#pragma once

#include "engine/input/touch_driver.h"
#include "game/core/data_manager.h"
#include "game/meta/customization_manager.h"
#include "support/engine_test.h"

namespace Tavrisk {

/// Works a shipped menu scene by touch.
class ShopFixture : public EngineTest {
protected:
    /// Taps each element in turn, letting windows and menus finish appearing.
    void Tap(std::initializer_list<const char*> paths) {
        for (const char* path : paths) {
            const Ref<Object> element = FindObject(path);
            ASSERT_TRUE(element && TouchDriver(*engine).Tap(*element)) << path;
            Wait(0.4f);
        }
    }
    static bool Shows(const char* path) { return bool(FindObject(path)); }
    static std::string TextOf(const char* path) { return FindObject(path, true)->Get<Text>()->text; }
    static CustomizationManager::Shared& Worn() { return CustomizationManager::Statics(); }
    static CharacterData& Saved() { return DataManager::CurrentCharacter(); }
    static int& Gems() {
        DataManager::Initialize();
        return DataManager::Statics().money;
    }
};

}  // namespace Tavrisk
