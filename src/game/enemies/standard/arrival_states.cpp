/*
 * Brings an enemy into the fight by an intro clip or a jump to a set pose, or holds it idle. The
 * intro ends when its owner sees that the clip has stopped playing. The jump runs as a routine on
 * the master client, which moves the body and sends the clip's progress to the peers, so that they
 * show the same moment of it.
 */
#include "game/enemies/standard/arrival_states.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

namespace Tavrisk {
namespace {

const Register<State_E_Enter, State_E_Enter_Jump, State_E_Locked> types;

constexpr float kLockFade = 0.5f;

}  // namespace

void State_E_Enter::Describe(Type<State_E_Enter>& type) {
    using T = State_E_Enter;
    type.Base<State>().Fields<&T::animName, &T::lookAtObject, &T::enterClip>();
}

void State_E_Enter::OnInit() { AllowEach({EnemyStateId::HIT, EnemyStateId::DEATH}); }

void State_E_Enter::Begin(const std::string& intro, Ref<Object> facing) {
    animName = intro;
    lookAtObject = facing;
    // `Begin` runs `OnEnter` itself, so the pending id is what makes the machine take this as its
    // first state.
    if (const Ref<StateMachine> machine = Get<StateMachine>()) machine->pendingStateId = EnemyStateId::ENTER;
    OnEnter();
}

void State_E_Enter::OnEnter() {
    PlayOneShot(enterClip);
    if (!animName.empty()) RpcPlayEnterAnim();
    LookAtObject(lookAtObject);
}

/// Only the owner knows the clip. A copy that popped would have its switch mirrored back, cutting the intro short.
void State_E_Enter::OnUpdate() {
    if (IsMine() && !IsPlaying(animName)) Exit();
}

void State_E_Enter::RpcPlayEnterAnim() {
    // `Begin` can lead here before the state has started, when `anim` may still be unset.
    if (!anim) anim = GetBelow<Animator>();
    if (anim) anim->Play(animName);
}

void State_E_Enter_Jump::Describe(Type<State_E_Enter_Jump>& type) {
    using T = State_E_Enter_Jump;
    type.Base<State>()
        .Fields<&T::endTransform, &T::durationJump>()
        .OwnerRemotes<&T::RpcPlayJump, &T::RpcPlayWalk_Jump>();
}

void State_E_Enter_Jump::OnEnter() {
    if (IsMasterClient()) StartRoutine<&State_E_Enter_Jump::CurveJump>(durationJump);
}

/// A jump that is cut short, as by the stun super, must not leave the enemy untouchable.
void State_E_Enter_Jump::OnExit() {
    // Otherwise the routine would go on moving the enemy under the next state.
    StopRoutine<&State_E_Enter_Jump::CurveJump>();
    if (const Ref<CapsuleCollider> capsule = Get<CapsuleCollider>()) capsule->SetEnabled(true);
}

Routine State_E_Enter_Jump::CurveJump(float duration) {
    const Pose start = Self().WorldPose();
    // The end pose is read anew in each frame, so a moving target is followed and a vanished one
    // ends the jump. A duration of 0 skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < duration && endTransform; elapsed += Clock::Delta()) {
        const float t = elapsed / duration;
        SendToAll<&State_E_Enter_Jump::RpcPlayJump>(t);
        Self().SetPosition(Lerp(start.position, endTransform->Position(), t));
        Self().SetRotation(Slerp(start.rotation, endTransform->Rotation(), t));
        co_await NextFrame();
    }
    Exit();
    SendToAll<&State_E_Enter_Jump::RpcPlayWalk_Jump>();
}

void State_E_Enter_Jump::RpcPlayJump(float normalizedTime) {
    if (anim) anim->Play("jump", Animator::kAnyLayer, normalizedTime);
}

void State_E_Enter_Jump::RpcPlayWalk_Jump() {
    if (anim) anim->Play("walk");
}

void State_E_Locked::RpcPlayIdleLocked() { CrossFade("idle", kLockFade); }

}  // namespace Tavrisk
