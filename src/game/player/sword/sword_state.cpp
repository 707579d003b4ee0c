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
    // Only an enabled agent holds the lunge at ledges and thin walls.
    if (navMeshAgent && IsMine()) navMeshAgent->SetEnabled(true);
}

void SwordState::StepLunge(float metresPerFrame) {
    if (!moveTowardTarget) return;
    // The fighter stays on the ground, so it would never come near a point under a flyer.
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
