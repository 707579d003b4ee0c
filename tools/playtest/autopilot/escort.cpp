// Keeping an ally unhurt.
#include "engine/navigation/nav_agent.h"
#include "game/core/health.h"
#include "game/core/state_machine.h"
#include "game/core/utils.h"
#include "playtest/autopilot/fight.h"

namespace Tavrisk {
namespace {

/// Enemies go for whoever is nearest when they arrive, so the fighter waits this far in front of the ally.
constexpr float kPostDistance = 2.5f;
constexpr float kThreatDistance = 6;
constexpr float kAtPost = 0.6f;

bool IsHeadingFor(const Health& foe, const Object& ally) {
    const Ref<NavAgent> agent = foe.Get<NavAgent>();
    const Vec3 goal = agent ? agent->Destination() : foe.Position();
    return Distance(goal, ally.Position()) < Pilot::DistanceTo(goal);
}

/// Those that go for the ally are dealt with first; the others are left to come to the fighter.
bool GuardAlly(Fight& fight, Health& foe) {
    const Ref<Object> ally = FindWithTag("NPC");
    if (!ally || !ally->Get<StateMachine>()->IsIn("State_NPC_Follow")) return false;
    const Vec3 ward = ally->Position();
    const std::vector<Ref<Health>> foes = Fight::Foes();
    if (const auto threat = Utils::Nearest(foes, ward, [&](const Health& one) { return IsHeadingFor(one, *ally); })) {
        fight.Attack(*threat);
        return true;
    }
    const Ref<NavAgent> agent = foe.Get<NavAgent>();
    const bool comesByItself = agent && agent->HasPath() && !agent->IsPathPartial();
    if (foes.front() != &foe || !comesByItself || Distance(foe.Position(), ward) < kThreatDistance) return false;
    if (Pilot::DistanceTo(foe.Position()) < kPostDistance) return false;
    const Vec3 post = ward + Normalized(Flat(foe.Position() - ward)) * kPostDistance;
    if (Pilot::DistanceTo(post) > kAtPost)
        fight.pilot.SteerTowards(post);
    else
        fight.pilot.Halt();
    Fight::MayShoot() ? fight.Shoot() : fight.LetGo();
    return true;
}

const RegisterTactic bodyguard(GuardAlly);

}  // namespace
}  // namespace Tavrisk
