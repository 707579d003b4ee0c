#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/maths.h"

namespace Tavrisk {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one frame. Positions are pixels from the bottom-left corner. A finger shows each phase for a whole
/// frame, and its last move always comes as `Moved` before it ends.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};
    Vec2 startPosition{0, 0};
    /// Unscaled seconds since it began.
    float age = 0;
    /// 1 for a lone touch, 2 when it quickly follows a tap at the same place, and so on.
    int tapCount = 0;
    /// It began on a control or a panel of the interface.
    bool onInterface = false;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
    /// False for the blank record that stands for "no touch".
    bool IsValid() const { return tapCount > 0; }
};
using Touches = std::vector<Touch>;

enum class MouseButton { Left, Right, Middle };

/// What the player does in this frame. Keys have lower-case names: "a", "1", "space", "escape", "left shift", "up".
struct Input {
    /// Every finger, in the order they landed.
    static const Touches& AllTouches();
    /// The fingers that did not begin on the interface: a thumb on the joystick does not hide another's stroke.
    static Touches FreeTouches();
    /// Some finger began on the interface.
    static bool IsPointerOverInterface();

    static bool KeyHeld(std::string_view key);
    static bool KeyPressed(std::string_view key);
    static bool KeyReleased(std::string_view key);
    /// UTF-8 typed in this frame; Backspace shows as "\b".
    static const std::string& TypedText();

    static bool MouseHeld(MouseButton button);
    static bool MousePressed(MouseButton button);
    static bool MouseReleased(MouseButton button);
    static Vec2 MousePosition();
    /// "Mouse X", "Mouse Y" (0.1 a pixel) and "Mouse ScrollWheel" (0.1 a notch) in this frame; "Horizontal" and
    /// "Vertical" (-1 to 1) from WASD and the arrows. Any other name gives 0.
    static float Axis(std::string_view name);
    /// Wheel notches in this frame, positive away from the player.
    static float Wheel();
};

/// How the device tells the current engine what happens. Everything shows in `Input` from the next frame.
struct InputFeed {
    static void TouchDown(int fingerId, Vec2 position);
    static void TouchMove(int fingerId, Vec2 position);
    static void TouchUp(int fingerId, Vec2 position);
    /// Cancels every finger and lets go of every key and button, as when the window loses the focus.
    static void ReleaseAll();

    /// A repeated press of a held key counts only for text editing.
    static void Key(std::string_view key, bool down);
    static void Text(std::string_view utf8);

    /// The left button is also the finger `kMouseFinger`: do not send touches for it.
    static void Mouse(MouseButton button, bool down, Vec2 position);
    static void MouseMove(Vec2 position);
    static void Wheel(float notches);

    static constexpr int kMouseFinger = 1000;
};

}  // namespace Tavrisk
