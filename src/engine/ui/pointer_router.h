#pragma once

#include <map>
#include <string>

#include "engine/input/input.h"
#include "engine/ui/pointer.h"

namespace Tavrisk {

class Joystick;

/// A finger put on the element's middle would land on it.
bool IsUncovered(const Object& element);

/// Gives each finger, and each key that stands in for one, to the object it landed on until it lifts.
class PointerRouter {
public:
    /// Also marks the touches that began on the interface.
    void Route(Touches& touches);

    std::vector<Ref<Joystick>> joysticks;

private:
    struct KeyPress {
        Ref<Object> target;
        Pointer pointer;
    };

    void Land(Touch& touch);
    void Follow(const Touch& touch);
    void RouteKeys();
    void PressControlsOf(const std::string& key);

    std::map<int, Ref<Object>> targets;
    std::map<std::string, KeyPress> keyPresses;
    int lastKeyFinger = 0;
};

}  // namespace Tavrisk
