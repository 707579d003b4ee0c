#include "game/core/health.h"
#include "game/enemies/props/prop_death_states.h"
#include "playtest/autopilot/fight.h"

namespace Tavrisk {
namespace {

/// A keg that has a "FiringSpot" beside it clears the way, and is shot from there.
void ShootKeg(Pilot& pilot, State_ED_Explode& explosion) {
    constexpr float kLongest = 20;
    const std::span<Object* const> siblings = explosion.Self().Parent()->ChildSpan();
    const auto spot = std::ranges::find(siblings, "FiringSpot", &Object::Name);
    if (spot == siblings.end()) return;
    const Ref<Health> keg = explosion.Get<Health>();
    const Vec3 from = (*spot)->Position();
    const auto stands = [&] { return keg && keg->IsAlive(); };
    if (stands()) pilot.WalkTo(from);
    Fight fight(pilot);
    for (const float end = Clock::Time() + kLongest; stands(); pilot.Step()) {
        if (Clock::Time() > end) pilot.Stuck("the keg does not blow up");
        fight.Shoot(keg.Pointer());
    }
}

const RegisterTask<State_ED_Explode> kegs(ShootKeg);

}  // namespace
}  // namespace Tavrisk
