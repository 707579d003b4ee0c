#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/maths.h"
#include "engine/scene/ref.h"

namespace Tavrisk {

class Engine;
class Object;

/// Plays with fingers, for tests and tools. Points are viewport fractions, (0, 0) being the bottom-left corner.
class TouchDriver {
public:
    /// `step` runs one frame; by default it steps `engine`.
    explicit TouchDriver(Engine& engine, std::function<void()> step = {});

    // Single fingers. These run no frame, so any number can be down at once.
    /// Returns the new finger.
    int Press(Vec2 point);
    void Move(int finger, Vec2 point);
    void Release(int finger);
    void ReleaseAll();
    /// Puts a thumb on the joystick, or moves the one that is there, to give these axes. False when no joystick shows.
    bool Steer(Vec2 axes, const std::string& joystick = "Movement");
    void ReleaseStick();

    // Whole gestures. These run frames until the finger has lifted; other fingers stay down meanwhile.
    void Tap(Vec2 point);
    void DoubleTap(Vec2 point);
    void Hold(Vec2 point, float seconds);
    void Swipe(Vec2 from, Vec2 to, float seconds);
    bool Stick(Vec2 axes, float seconds);
    /// Touches the screen where the object is, whatever covers it. False when it is inactive or off the screen.
    bool Tap(const Object& object);
    bool Hold(const Object& object, float seconds);
    void Type(const std::string& text);
    void PressKey(const std::string& key);

    /// The middle of an interface element or of a world object's collider; none when inactive or off the screen.
    static std::optional<Vec2> PointOf(const Object& object);
    /// A finger put on this element's middle would reach it.
    static bool CanReach(const Object& element);

private:
    void Run(int frames);
    Vec2 Pixels(Vec2 point) const;

    Engine& engine;
    std::function<void()> step;
    std::map<int, Vec2> fingers;
    std::optional<int> stickFinger;
    Ref<Object> heldStick;
};

}  // namespace Tavrisk
