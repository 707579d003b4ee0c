/*
 * Holds what the boss states share: animation fades that tolerate a missing animator, a routine
 * that keeps picking the closest opponent, and the turn and life calculations. Attack states enter
 * by launching a clip on all peers and then watch the animator to learn when to leave.
 */
#include "game/encounters/bosses/boss_state.h"

#include "engine/animation/animator.h"

namespace Tavrisk {
namespace {

constexpr float kRetargetInterval = 2;

}  // namespace

void BossState::PreStart() {
    State_Sonorized::PreStart();
    serverOnly = true;
    target.TakeClosest();
}

void BossState::FadeTo(std::string_view clip, float seconds) { FadeInSeconds(anim, clip, seconds); }

// Without an animator a clip counts as finished, so a state that waits for it leaves instead of
// hanging.
bool BossState::HasFinished(std::string_view clip) const { return !anim || anim->HasFinished(clip); }

void BossState::StartRetargeting() { StartRoutine<&BossState::UpdateClosestEnemyRoutine>(); }

void BossState::StopRetargeting() { StopRoutine<&BossState::UpdateClosestEnemyRoutine>(); }

Routine BossState::UpdateClosestEnemyRoutine() {
    while (true) {
        target.TakeClosest();
        co_await Seconds(kRetargetInterval);
    }
}

void GiantIdleState::Describe(Type<GiantIdleState>& type) {
    type.Base<State>().OwnerRemotes<&GiantIdleState::RpcPlayIdle>();
}

void GiantIdleState::OnEnter() {
    target.StartRefreshing(TARGET_CHECK_INTERVAL);
    SendToAll<&GiantIdleState::RpcPlayIdle>();
}

void BossClipAttack::OnEnter() {
    playedAnim = false;
    health->allowsHit = true;
    Launch();
}

void BossClipAttack::OnUpdate() {
    // While the launch fades in, the animator may still report "Idle" from before the attack. Only
    // an "Idle" seen after the clip ends the attack; without the flag it could end on its first
    // frame.
    if (IsOnClip())
        playedAnim = true;
    else if (playedAnim && IsPlaying("Idle"))
        Exit();
}

float LifeFraction(const Health& health) {
    return static_cast<float>(health.currentHealth) / static_cast<float>(health.startingHealth);
}

void TurnTowards(Object& object, Vec3 point, float speed) {
    const Quat goal = LookAlong(point - object.Position(), object.Rotation());
    // The share applies to the angle still left, so the turn slows as it nears the goal: speed 0.8
    // and a frame of 0.02 s cover 1.6% of the rest.
    object.SetRotation(Slerp(object.Rotation(), goal, speed * Clock::Delta()));
}

void FadeInSeconds(Ref<Animator> animator, std::string_view clip, float seconds) {
    if (!animator) return;
    const float length = animator->CurrentState().length;
    // CrossFade takes a share of the playing state's length, not seconds: 0.2 s over a 2 s clip is
    // 0.1. A length of zero would divide by zero, so it switches at once.
    animator->CrossFade(clip, length > 0 ? seconds / length : 0);
}

}  // namespace Tavrisk
