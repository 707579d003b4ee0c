#pragma once

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "game/player/fighter_fixture.h"

namespace Tavrisk {

/// The shipped fighter at the entry of one shipped room.
class MechanismFixture : public FighterFixture {
protected:
    void Enter(const std::string& name, const std::string& arguments = "{}", int controlMode = 0) {
        OpenYard(controlMode);
        FindObject("Floor")->Destroy();
        room = Spawn(fmt::format(R"({{"extends": "{}", "with": {}}})", name, arguments), Vec3(0, 0, -1));
        Step(3);
    }

    /// Taps a world object from a few steps away, once the camera has caught up.
    void TapFrom(Vec3 place, const Object& target) {
        The<NavAgent>().Warp(place);
        Wait(1);
        ASSERT_TRUE(TouchDriver(*engine).Tap(target));
    }
    void Swipe(Vec2 direction) {
        const Vec2 middle{0.55f, 0.55f};
        TouchDriver(*engine).Swipe(middle - direction * 0.15f, middle + direction * 0.15f, 0.1f);
        Step(2);
    }
    void Hurt() { player->TakeDamage({.amount = 1, .type = DamageType::SWORD}); }
    bool WayIsOpen() const { return Navigation::FindPath(player->Position(), room->Find("Exit")->Position()).complete; }

    Ref<Object> room;
};

}  // namespace Tavrisk
