#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>

#include "engine/input/input.h"
#include "engine/scene/engine.h"

namespace Tavrisk {

/// Turns what the device reported into this frame's touches and keys, then hands them to the interface and the
/// gestures.
class InputSystem final : public System {
public:
    /// Keys or mouse buttons.
    struct Switches {
        void Advance();
        void ReleaseAll();

        std::vector<std::pair<std::string, bool>> queued;
        std::set<std::string, std::less<>> held;
        std::set<std::string, std::less<>> pressed;
        std::set<std::string, std::less<>> released;
    };

    void OnStage(Stage stage) override;
    void QueueTouch(int fingerId, TouchPhase phase, Vec2 position);
    void CancelTouches();
    /// What is printed on a key.
    std::string LegendOf(const std::string& key) const;

    Touches touches;
    Switches keys;
    Switches mouseButtons;
    std::string typed;
    Vec2 mousePosition{0, 0};
    Vec2 mouseDelta{0, 0};
    float wheel = 0;
    /// A real finger has landed since the last key was pressed.
    bool touchScreenInUse = false;
    /// What the keyboard's layout prints on the keys, by their names.
    std::map<std::string, std::string> legends;

    // Reported since the last frame.
    std::string nextTyped;
    std::optional<Vec2> nextMousePosition;
    float nextWheel = 0;

private:
    struct Report {
        TouchPhase phase;
        Vec2 position;
    };
    /// The reports of one finger that no frame has shown yet, and where it was last.
    struct Finger {
        std::deque<Report> reports;
        std::optional<Vec2> position;
    };

    void AdvanceTouches();
    void AdvanceMouse();
    void Apply(int fingerId, const Report& report);
    int CountTap(Vec2 position) const;

    std::map<int, Finger> fingers;
    Touch lastTap;
    float lastTapTime = -kInfinity;
    bool mouseSeen = false;
};

}  // namespace Tavrisk
