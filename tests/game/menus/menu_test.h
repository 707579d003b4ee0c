#pragma once

#include "engine/input/touch_driver.h"
#include "engine/ui/ui.h"
#include "game/core/data_manager.h"
#include "game/levels/level_manager.h"
#include "services/analytics.h"
#include "support/game_test.h"

namespace Tavrisk {

/// The shipped menu scenes on a save that outlives restarts, worked by touch.
class MenuTest : public GameTest {
protected:
    MenuTest() { StartOnDay(0); }

    /// Quits, and starts the program again that many days after the first start.
    void StartOnDay(int day) {
        constexpr double kSecondsPerDay = 24 * 60 * 60;
        Restart({.dataDir = folder.Path(), .startDate = Device().startDate + day * kSecondsPerDay});
        DataManager::Initialize();
    }

    static bool Shows(std::string_view path) { return bool(FindObject(path)); }
    static std::string TextOf(std::string_view path) { return FindObject(path)->Get<Text>()->text; }
    static DataManager::Shared& Data() { return DataManager::Statics(); }
    static LevelManager::Shared& Run() { return LevelManager::Statics(); }
    static std::vector<Analytics::Record> Sent(std::string_view event) { return PerEngine<Analytics>().Sent(event); }

    /// Waits until a finger can reach the element.
    Vec2 Reach(std::string_view path) {
        const bool reached = WaitUntil([&] { return Shows(path) && TouchDriver::CanReach(*FindObject(path)); });
        if (!reached) throw std::runtime_error(fmt::format("{} is out of reach in {}", path, engine->SceneName()));
        Wait(0.3f);
        return *TouchDriver::PointOf(*FindObject(path));
    }
    void Tap(std::string_view path) { TouchDriver(*engine).Tap(Reach(path)); }

    /// Puts a finger on each element and lifts them all in one frame, again and again.
    void Hammer(const std::vector<std::string>& paths, int rounds = 6) {
        std::vector<Vec2> points;
        points.reserve(paths.size());
        for (const std::string& path : paths) points.push_back(Reach(path));
        TouchDriver touch(*engine);
        for (int round = 0; round < rounds; ++round) {
            for (const Vec2& point : points) touch.Press(point);
            Step();
            touch.ReleaseAll();
            Step();
        }
    }

    [[nodiscard]] bool Reaches(const std::string& scene) {
        return WaitUntil([&] { return engine->SceneName() == scene; });
    }

    TempDir folder;
};

}  // namespace Tavrisk
