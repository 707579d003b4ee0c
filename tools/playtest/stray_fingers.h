#pragma once

#include <set>

#include "engine/input/touch_driver.h"
#include "engine/scene/scene.h"

namespace Tavrisk {

/// The monkey's fingers: up to three that tap, hold and swipe, blindly or aimed at whatever can be touched.
class StrayFingers {
public:
    StrayFingers(Engine& engine, RandomSource& random) : driver(engine), random(random) {}

    /// Sets the fingers for the coming frame, and lands a new one by that chance.
    void Act(float touchChance, bool playing);

private:
    struct Stroke {
        int finger;
        Vec2 from;
        Vec2 to;
        int frames;
        int age = 0;
    };

    template <class List>
    std::ranges::range_value_t<List> Pick(const List& list) {
        return list[random.Range(0, static_cast<int>(std::size(list)))];
    }

    void Begin();
    void Continue(Stroke& stroke);
    Vec2 ChoosePoint();
    Ref<Object> ChooseTarget();
    float Appeal(const Object& target);

    TouchDriver driver;
    RandomSource& random;
    std::vector<Stroke> strokes;
    /// The paths of the targets that it has aimed at.
    std::set<std::string> tried;
    /// Frames that it owes to play for those spent in menus.
    int restlessness = 0;
    bool inPlay = false;
};

}  // namespace Tavrisk
