/*
 * Supplies the floors, walls, links and characters of the navigation tests, each spawned from a
 * short JSON text and then sized by code. Positions mean the point a walker's feet would touch, so
 * heights in the tests can be compared directly.
 */
#pragma once

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace Tavrisk {

/// Builds small levels out of boxes.
class NavigationTest : public EngineTest {
protected:
    /// A slab whose top is centred on `top`.
    Ref<Object> Floor(Vec3 top, float width, float length) {
        // The box is 1 high and its centre lies 0.5 down, which keeps the top at the given height
        // whatever the size.
        const auto floor = Spawn(R"({"layer": "Floor", "BoxCollider": {"center": [0, -0.5, 0]}})", top);
        floor->Get<Collider>()->size = {width, 1, length};
        return floor;
    }
    Ref<Object> Wall(Vec3 foot, float width, float thickness) {
        const auto wall = Spawn(R"({"layer": "Wall", "BoxCollider": {"center": [0, 1.5, 0]}})", foot);
        wall->Get<Collider>()->size = {width, 3, thickness};
        return wall;
    }
    Ref<NavLink> Link(Vec3 from, Vec3 to) {
        const auto link = Spawn(R"({"tag": "Jump_block_2", "NavLink": {}})", from)->Get<NavLink>();
        // The end is stored relative to the link's object, which stands at the start.
        link->endOffset = to - from;
        return link;
    }
    Ref<NavAgent> Character(Vec3 at) {
        // The capsule's centre is 1 above the feet, so the agent's position is its foot point.
        return Spawn(R"({"NavAgent": {"speed": 6}, "Body": {"drag": 5},
                         "CapsuleCollider": {"radius": 0.4, "center": [0, 1, 0]}})",
                     at)
            ->Get<NavAgent>();
    }
    // True once the rest of the current path is short enough. For a partial path that is its own
    // end, so callers check IsPathPartial or the position as well.
    bool Arrives(Ref<NavAgent> agent, float seconds = 15) {
        return WaitUntil([&] { return agent->RemainingDistance() <= agent->stoppingDistance; }, seconds);
    }
};

}  // namespace Tavrisk
