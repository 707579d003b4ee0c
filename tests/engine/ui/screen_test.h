#pragma once

#include "engine/input/input.h"
#include "engine/input/touch_driver.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace Tavrisk {

/// An engine with one canvas, and fingers to touch it.
class ScreenTest : public EngineTest {
protected:
    /// `children` are the entries of the canvas's "children" map.
    void Show(const std::string& children) {
        screen = Spawn(R"({"extends": "ui_canvas", "children": {)" + children + "}}");
        Step();
    }

    template <class T>
    T& Part(std::string_view name) {
        return *screen->Find(name)->Get<T>();
    }

    /// How often the button has been clicked since this call.
    const int& CountClicks(std::string_view name) {
        int& count = clicks[std::string(name)];
        Part<Button>(name).onClick.Add(nullptr, [&count] { ++count; });
        return count;
    }

    void Tap(std::string_view name) { ASSERT_TRUE(fingers.Tap(*screen->Find(name))) << name; }

    Ref<Object> screen;
    TouchDriver fingers{*engine};

private:
    std::map<std::string, int> clicks;
};

inline void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.05f);
    EXPECT_NEAR(actual.y, expected.y, 0.05f);
}

}  // namespace Tavrisk
