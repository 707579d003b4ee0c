/*
 * Takes a walker over navigation links by hand, in place of the agent's own crossing. A routine
 * started once watches for the agent to stand on a link, then runs a single crossing to its end:
 * the link's tag and the height difference choose between a curve laid over the straight way and a
 * plain walk. `climbing` is true throughout, and `onClimbEnd` follows once it is false again,
 * which lets the ordinary walk bring back its run clip. In a curved crossing the other machines
 * are sent only its kind and play sound and poses.
 */
#include "game/player/movement/state_mc_climb.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/levels/battles/battle_manager.h"
#include "game/player/movement/state_mc_move.h"
#include "game/player/sword/player_sword_swoosh.h"
#include "game/player_gear/camera/camera_follow.h"

namespace Tavrisk {
namespace {

const Register<State_MC_Climb> types;

// The share of a jump in which no dust is raised.
constexpr float kTakeOff = 0.3f;
constexpr float kTouchDown = 0.5f;

}  // namespace

void State_MC_Climb::Describe(Type<State_MC_Climb>& type) {
    using T = State_MC_Climb;
    type.Base<State>()
        .Fields<&T::curveUp, &T::curveDown, &T::curveJump, &T::durationUp, &T::durationDown, &T::durationJump>()
        .Fields<&T::jumpAudio, &T::climbing>()
        .Operations<&T::ClimbEnded>()
        .OwnerRemotes<&T::RpcShowCrossing>();
}

void State_MC_Climb::OnStart() {
    State::OnStart();
    animator = GetBelow<Animator>();
    agent = Get<NavAgent>();
    if (!agent) return;
    // The agent must wait on the link until `CompleteLink`; otherwise it would move the walker at
    // the same time as the routines below.
    agent->crossesLinks = false;
    StartRoutine<&State_MC_Climb::WatchLinks>();
}

void State_MC_Climb::OnExit() {
    if (agent) agent->CompleteLink();
}

void State_MC_Climb::ClimbEnded() {
    if (animator) animator->SetTrigger("ClimbEnd");
    // The trigger is for every copy, but only the owner gets its agent back, because a copy is
    // moved by the owner's stream.
    if (!agent || !IsMine()) return;
    agent->SetEnabled(true);
    agent->updateRotation = true;
}

Routine State_MC_Climb::WatchLinks() {
    while (true) {
        // Tested again in each frame, so a walker that reaches a link during a battle waits there
        // and crosses once the battle is over.
        if (agent->IsOnLink() && IsAllowed() && !BattleManager::Statics().battleInProgress) {
            climbing = true;
            co_await Traverse();
            agent->CompleteLink();
            climbing = false;
            onClimbEnd();
        }
        co_await NextFrame();
    }
}

Routine State_MC_Climb::Traverse() {
    PlayJumpSound();
    const LinkCrossing link = agent->CurrentLink();
    // Raised by the agent's offset so that it compares with `Position()`: a link ending at height
    // 2 with an offset of 0.1 gives 2.1.
    const Vec3 end = link.end + kUp * agent->baseOffset;
    Self().SetForward(Flat(link.end - link.start));
    // The same tag serves both directions, so the height decides: from 0 to 1.5 is a climb up,
    // while an equal or lower end counts as down.
    if (link.tag == TAG_BLOCK)
        co_await FollowCurve(end.y > Position().y ? Crossing::Up : Crossing::Down, end);
    else if (link.tag == TAG_GAP)
        co_await FollowCurve(Crossing::Jump, end);
    else
        co_await WalkAlong(end);
}

State_MC_Climb::Style State_MC_Climb::StyleOf(Crossing crossing) const {
    if (crossing == Crossing::Up) return {curveUp, durationUp, "wall_ride_up"};
    if (crossing == Crossing::Down) return {curveDown, durationDown, "wall_ride_down"};
    return {curveJump, durationJump, "jump"};
}

Routine State_MC_Climb::FollowCurve(Crossing crossing, Vec3 end) {
    const Ref<PlayerSwordSwoosh> trail = crossing == Crossing::Up ? Get<PlayerSwordSwoosh>() : nullptr;
    const Vec3 start = Position();
    agent->updateRotation = false;
    if (trail) trail->StartTrail();
    SendToOthers<&State_MC_Climb::RpcShowCrossing>(static_cast<int>(crossing));
    co_await Act(crossing, [=, this](float progress) {
        // The curve comes on top of the straight line: halfway from height 0 to 1, a curve value
        // of 2 puts the walker at 2.5.
        Self().SetPosition(Lerp(start, end, progress) + kUp * StyleOf(crossing).curve.Evaluate(progress));
    });
    CameraFollow::ShakeMain();
    agent->updateRotation = true;
    if (trail) trail->EndTrail();
}

void State_MC_Climb::RpcShowCrossing(int crossing) {
    if (IsMine()) return;
    PlayJumpSound();
    // An earlier crossing may still be playing here, and two routines would scrub the animator
    // against each other.
    StopRoutine<&State_MC_Climb::Act>();
    StartRoutine<&State_MC_Climb::Act>(static_cast<Crossing>(crossing), nullptr);
}

Routine State_MC_Climb::Act(Crossing crossing, std::function<void(float)> step) {
    const Style style = StyleOf(crossing);
    // A trigger left over from an earlier crossing would otherwise fire during this one.
    if (animator) animator->ResetTrigger("ClimbEnd");
    for (float t = 0; t < 1;) {
        // Kept on purpose: a walker that was struck on the way keeps its flinch, or its death, which the scrubbed clip
        // would otherwise end for good.
        if (animator && IsAllowed()) animator->Play(style.clip, Animator::kAnyLayer, t);
        if (crossing == Crossing::Jump) PuffDustAround(t);
        if (step) step(t);
        // Progress is a share of the duration: at 0.4 seconds, a frame of 0.02 adds 0.05.
        t += Clock::Delta() / style.duration;
        co_await NextFrame();
    }
}

void State_MC_Climb::PlayJumpSound() const {
    if (const Ref<AudioSource> audioSource = Get<AudioSource>()) audioSource->PlayOneShot(jumpAudio);
}

Routine State_MC_Climb::WalkAlong(Vec3 end) {
    // Also ends when the link is completed from elsewhere, so the loop cannot go on pulling the
    // walker.
    while (agent->IsOnLink() && !Near(Position(), end)) {
        Self().SetPosition(MoveTowards(Position(), end, agent->speed * Clock::Delta()));
        co_await NextFrame();
    }
}

void State_MC_Climb::PuffDustAround(float progress) const {
    const Ref<State_MC_Move> walk = Get<State_MC_Move>();
    if (!walk || !walk->IsCurrent()) return;
    // At 0.2 the dust is left as it was, at 0.4 it is stopped, and from just past 0.5 it plays
    // again for the landing.
    if (progress > kTouchDown)
        walk->dust.Play();
    else if (progress > kTakeOff)
        walk->dust.Stop();
}

}  // namespace Tavrisk
