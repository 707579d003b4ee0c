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
        .Operations<&T::ClimbEnded>();
}

void State_MC_Climb::OnStart() {
    State::OnStart();
    animator = GetBelow<Animator>();
    agent = Get<NavAgent>();
    if (!agent) return;
    agent->crossesLinks = false;
    StartRoutine<&State_MC_Climb::WatchLinks>();
}

void State_MC_Climb::OnExit() {
    if (agent) agent->CompleteLink();
}

void State_MC_Climb::ClimbEnded() {
    if (!agent || !IsMine()) return;
    agent->SetEnabled(true);
    agent->updateRotation = true;
    if (animator) animator->SetTrigger("ClimbEnd");
}

Routine State_MC_Climb::WatchLinks() {
    while (true) {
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
    if (const Ref<AudioSource> audioSource = Get<AudioSource>()) audioSource->PlayOneShot(jumpAudio);
    const LinkCrossing link = agent->CurrentLink();
    const Vec3 end = link.end + kUp * agent->baseOffset;
    Self().SetForward(Flat(link.end - link.start));
    if (link.tag == TAG_BLOCK)
        co_await FollowCurve(end.y > Position().y ? Crossing::Up : Crossing::Down, end);
    else if (link.tag == TAG_GAP)
        co_await FollowCurve(Crossing::Jump, end);
    else
        co_await WalkAlong(end);
}

Routine State_MC_Climb::FollowCurve(Crossing crossing, Vec3 end) {
    struct Style {
        const Curve& curve;
        float duration;
        const char* clip;
    };
    const Style styles[] = {{curveUp, durationUp, "wall_ride_up"},
                            {curveDown, durationDown, "wall_ride_down"},
                            {curveJump, durationJump, "jump"}};
    const Style& style = styles[static_cast<int>(crossing)];
    const Ref<PlayerSwordSwoosh> trail = crossing == Crossing::Up ? Get<PlayerSwordSwoosh>() : nullptr;
    const Vec3 start = Position();
    agent->updateRotation = false;
    if (trail) trail->StartTrail();
    if (animator) animator->ResetTrigger("ClimbEnd");
    for (float t = 0; t < 1;) {
        // A walker that was struck on the way keeps its flinch, or its death.
        if (animator && IsAllowed()) animator->Play(style.clip, Animator::kAnyLayer, t);
        if (crossing == Crossing::Jump) PuffDustAround(t);
        Self().SetPosition(Lerp(start, end, t) + kUp * style.curve.Evaluate(t));
        t += Clock::Delta() / style.duration;
        co_await NextFrame();
    }
    CameraFollow::ShakeMain();
    agent->updateRotation = true;
    if (trail) trail->EndTrail();
}

Routine State_MC_Climb::WalkAlong(Vec3 end) {
    while (agent->IsOnLink() && !Near(Position(), end)) {
        Self().SetPosition(MoveTowards(Position(), end, agent->speed * Clock::Delta()));
        co_await NextFrame();
    }
}

void State_MC_Climb::PuffDustAround(float progress) const {
    const Ref<State_MC_Move> walk = Get<State_MC_Move>();
    if (!walk || !walk->IsCurrent()) return;
    if (progress > kTouchDown)
        walk->dust.Play();
    else if (progress > kTakeOff)
        walk->dust.Stop();
}

}  // namespace Tavrisk
