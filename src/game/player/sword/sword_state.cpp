#include "game/player/sword/sword_state.h"

#include "engine/navigation/nav_agent.h"
#include "game/player_gear/weapons/sword.h"

namespace Tavrisk {
namespace {

/// A target or a lunge point this near needs no lunge.
constexpr float kCloseEnough = 1;
/// The lunge aims this far short of its target.
constexpr float kStandOff = 0.4f;

}  // namespace

bool SwordState::FaceAndLunge(Ref<Object> target, float reach) {
    const float distance = target ? Distance(target->Position(), Position()) : kInfinity;
    if (!IsCurrent() || distance > reach) {
        moveTowardTarget = false;
        return false;
    }
    LookAtObject(target);
    if (distance > kCloseEnough) LungeTo(target->Position() - Normalized(target->Position() - Position()) * kStandOff);
    return true;
}

void SwordState::LungeTo(Vec3 point) {
    moveTowardTarget = true;
    moveTowardTargetPosition = point;
    // Kept on purpose: without an enabled agent, nothing holds the lunge at a ledge or a thin wall, and a ground
    // combo leaves the agent off.
    if (navMeshAgent && IsMine()) navMeshAgent->SetEnabled(true);
}

void SwordState::StepLunge(float metresPerFrame) {
    if (!moveTowardTarget) return;
    // Kept on purpose: the fighter stays on the ground, so a lunge at a point above it, at a flyer, would never come
    // within reach and would hold the fighter there, beside any walk, until the next stroke.
    const Vec3 goal{moveTowardTargetPosition.x, Position().y, moveTowardTargetPosition.z};
    Self().SetPosition(MoveTowards(Position(), goal, metresPerFrame));
    if (Distance(Position(), goal) < kCloseEnough) moveTowardTarget = false;
}

void SwordState::ListenToSword() {
    StopListeningToSword();
    heardSword = CurrentSword();
    if (heardSword) heardSword->OnEnemyHit.Add(this, &SwordState::OnEnemyHit);
}

void SwordState::StopListeningToSword() {
    if (heardSword) heardSword->OnEnemyHit.RemoveAll(this);
    heardSword = nullptr;
}

}  // namespace Tavrisk
