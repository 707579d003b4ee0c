/*
 * Moves the fighter with a navigation agent, in an ordinary walk and a bare scripted one that
 * share destination, marker and dust. The ordinary walk decides in each frame whether it follows
 * the joystick or a destination set by a tap, a clicked element or a script. Starting a walk to a
 * destination first resets the arrival, then makes the state current if needed, then sends the
 * agent off. Leaving the state wipes the listeners and the scripted flag, so anything set up for a
 * new walk must be set after such an exit or saved across it.
 */
#include "game/player/movement/state_mc_move.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/particles.h"
#include "game/core/utils.h"
#include "game/levels/interaction/clickable_element.h"
#include "game/levels/level_manager.h"
#include "game/meta/customization_manager.h"
#include "game/meta/perks/perk.h"
#include "game/player/movement/state_mc_climb.h"
#include "game/player/touch_ray.h"
#include "game/player_gear/controls/controls_manager.h"

namespace Tavrisk {
namespace {

const Register<State_MC_Move, State_MC_GoTo> types;

constexpr float kMarkerLift = 0.1f;
constexpr float kRunFade = 0.3f;
constexpr float kStepVolume = 0.4f;
/// The walk gains only this share of the speed perk's factor.
constexpr float kPerkShare = 0.7f;

// Asked afresh at each use, so a change of the control scheme counts from the next frame or tap.
bool WalksByTaps() { return ControlsManager::Statics().gestureMove; }

void LeaveFootprint(Ref<ParticleSystem> print) {
    const Ref<LevelManager> level = LevelManager::Statics().instance;
    if (print && level && level->showSteps) print->Play();
}

}  // namespace

void WalkState::Describe(Type<WalkState>& type) {
    using T = WalkState;
    type.Base<State>().Fields<&T::targetLocationFX, &T::dustFX, &T::dustDeltaX, &T::dustDeltaY, &T::targetPos>();
}

void WalkState::OnInit() {
    marker.Create(targetLocationFX, Self());
    dust.Create(dustFX, Self(), /*attached=*/true);
    dust.PlaceBehind(Self(), dustDeltaX, dustDeltaY);
}

void WalkState::OnDestroy() { marker.Destroy(); }

void WalkState::HeadFor(Vec3 point) {
    targetPos = point;
    // Another state may have switched the agent off, and `Halt` leaves it stopped: it is enabled
    // before it gets a destination and resumed after.
    navMeshAgent->SetEnabled(true);
    navMeshAgent->SetDestination(point);
    navMeshAgent->Resume();
}

void WalkState::ShowMarker(Vec3 point) const {
    marker.Place(point + kUp * kMarkerLift);
    marker.Restart();
    dust.Play();
}

bool WalkState::HasArrived() const { return navMeshAgent->RemainingDistance() <= navMeshAgent->stoppingDistance; }

void WalkState::Halt() {
    navMeshAgent->Stop();
    navMeshAgent->ResetPath();
    marker.Stop();
    dust.Stop();
}

void State_MC_Move::Describe(Type<State_MC_Move>& type) {
    using T = State_MC_Move;
    type.Base<WalkState>()
        .Fields<&T::stepRightFX, &T::stepLeftFX, &T::footStepAudio, &T::targetRoot, &T::defaultSpeed>()
        .Operation<static_cast<void (T::*)(Ref<Object>)>(&T::GoTo)>("GoTo")
        .Operations<&T::ForceClick, &T::PlayStep, &T::ShowStepRight, &T::ShowStepLeft>()
        .OwnerRemotes<&T::RpcPlayRun>();
}

// Each speed level above the first adds 1 to the agent's own speed: 6 at level 3 becomes 8, while
// levels 0 and 1 both leave 6.
void State_MC_Move::OnInit() {
    WalkState::OnInit();
    stateClimb = Get<State_MC_Climb>();
    // A copy is placed by its owner's stream, which a live agent would work against.
    if (!IsMine()) navMeshAgent->SetEnabled(false);
    // Without the item catalogue there is no speed level.
    defaultSpeed = navMeshAgent->speed + static_cast<float>(std::max(CustomizationManager::CurSpeedLevel(), 1) - 1);
    AllowEach({"State_MC_Dash", "State_MC_Hit", "State_MC_Stunned", "State_MC_Death", "State_MC_Shoot"});
    AllowParallel("State_MC_Slash");
    AllowEach({"State_MC_Climb", "State_MC_Super_Charge", "State_MC_Slash_Charge"});
}

// Covers the joystick alone. Taps and scripts enter the state through `Set` and do not ask this.
bool State_MC_Move::IsValid() { return !WalksByTaps() && IsMine() && IsJoystickHeld() && IsAllowed(); }

void State_MC_Move::OnEnter() {
    SendToAll<&State_MC_Move::RpcPlayRun>(true);
    if (stateClimb) stateClimb->onClimbEnd.Add(this, &State_MC_Move::OnClimbEnded);
}

void State_MC_Move::OnExit() {
    // Left standing, the flag would make every later `GoTo` return at once and keep the joystick
    // from steering.
    forcedMove = false;
    // The clicker stays until the next tap or arrival: a joystick walk begun later forgets it.
    ResetArrival();
    if (stateClimb) stateClimb->onClimbEnd.RemoveAll(this);
    SendToAll<&State_MC_Move::RpcPlayRun>(false);
    Halt();
}

void State_MC_Move::OnUpdate() {
    if (!IsMine()) return;
    const Ref<SpeedPerk> perk = Get<SpeedPerk>();
    // Worked out from `defaultSpeed` each time, so the boost neither piles up nor outlasts the
    // perk: a speed of 6 with a factor of 2 gives 6 * 2 * 0.7 = 8.4.
    navMeshAgent->speed = perk && perk->started ? defaultSpeed * perk->speedFactor * kPerkShare : defaultSpeed;
    if (FollowsJoystick())
        StepByJoystick();
    else
        StepToDestination();
}

// A clicked element turns even a joystick player's walk into one with a destination, until it
// arrives or is abandoned.
bool State_MC_Move::FollowsJoystick() const { return !forcedMove && !WalksByTaps() && !clickableElement; }

bool State_MC_Move::HasDestination() const { return IsCurrent() && !FollowsJoystick(); }

void State_MC_Move::StepByJoystick() {
    if (!IsJoystickHeld()) {
        stateMachine->Pop();
        return;
    }
    // What is left of an earlier path would pull against the stick. During a crossing the path is
    // kept.
    if (navMeshAgent->HasPath() && !IsClimbing()) navMeshAgent->ResetPath();
    SteerByJoystick();
    OnMove();
}

void State_MC_Move::StepToDestination() {
    // Only a walk to an element can be broken off with the stick; a scripted walk to a bare point
    // goes on to its end.
    const bool abandoned = clickableElement && !WalksByTaps() && IsJoystickHeld();
    const bool arrived = HasArrived();
    if (abandoned) clickableElement = nullptr;
    // An arrival takes two frames: the first raises the event below, and a later one, with nothing
    // pending and no new listeners, leaves the state.
    if (abandoned || (arrived && !arrivalPending && MoveToEnded.IsEmpty())) {
        stateMachine->Pop();
    } else if (arrived) {
        arrivalPending = false;
        // The event is emptied before its listeners run, so each runs once, and whatever a
        // listener subscribes for the next walk is not wiped afterwards.
        std::exchange(MoveToEnded, {})();
        // A listener may have begun another walk, to another element.
        if (!arrivalPending) clickableElement = nullptr;
    } else if (clickableElement) {
        clickableElement->UpdateClicker(Self());
    }
}

void State_MC_Move::ResetArrival() {
    MoveToEnded.Clear();
    // Set even without listeners, so that every new walk goes through one arrival of its own.
    arrivalPending = true;
}

void State_MC_Move::ProcessTapGesture(const GestureRecognizer& gesture, const Touches& touches) {
    if (!IsMine() || !IsAllowed() || IsClimbing() || gesture.State() != GestureState::Ended) return;
    const Touch touch = Utils::FirstTouch(touches);
    // A tap with more than one finger stops the walk that is running.
    if (IsCurrent() && touches.size() > 1)
        Exit();
    else if (touch.IsValid())
        ProcessTouchedLocation(touch.position);
}

std::optional<Vec3> State_MC_Move::Click(const Object& target, Vec3 point, bool evenIfDisabled) {
    // Has to come before `OnClicked`, inside which an element may subscribe to the arrival of this
    // very walk.
    ResetArrival();
    clickableElement = target.Get<ClickableElement>();
    // A plain object, or a disabled element unless the caller insists, leads to the point itself.
    // An element that takes the click names its own spot, and one that gives none cancels the
    // walk.
    if (!clickableElement || !(evenIfDisabled || clickableElement->IsEnabled())) return point;
    const Ref<Object> spot = clickableElement->OnClicked();
    if (spot) return spot->Position();
    return std::nullopt;
}

void State_MC_Move::ProcessTouchedLocation(Vec2 screenPoint) {
    const std::optional<RayHit> hit = CastTouchRay(screenPoint, {"Floor", "Interactible"});
    const std::optional<Vec3> target = hit ? Click(*hit->object, hit->point, false) : std::nullopt;
    // A joystick player's tap on bare floor does nothing; only elements are walked to.
    if (!target || (!WalksByTaps() && !clickableElement)) return;

    // Entering the walk again leaves it first, which would forget what the tap has just set up.
    const Event<> listeners = MoveToEnded;
    const Ref<ClickableElement> element = clickableElement;
    Set();
    MoveToEnded = listeners;
    clickableElement = element;

    ShowMarker(*target);
    HeadFor(*target);
    OnMove();
}

void State_MC_Move::ForceClick(Ref<Object> target) {
    const std::optional<Vec3> point = target ? Click(*target, target->Position(), true) : std::nullopt;
    if (!point) return;
    // A running walk is not entered again, so the listeners that `Click` has just let in survive
    // without being saved.
    if (!IsCurrent()) Set();
    navMeshAgent->ResetPath();
    ShowMarker(*point);
    HeadFor(*point);
}

void State_MC_Move::GoTo(Vec3 point) {
    if (!IsAllowed() || forcedMove) return;
    forcedMove = true;
    navMeshAgent->ResetPath();
    ResetArrival();
    // Entering again would run `OnExit`, which clears the flag set above.
    if (!IsCurrent()) Set();
    HeadFor(point);
    if (WalksByTaps()) ShowMarker(point);
}

void State_MC_Move::GoTo(Ref<Object> target) {
    if (target) GoTo(target->Position());
}

bool State_MC_Move::IsClimbing() const { return stateClimb && stateClimb->climbing; }

// The crossing's clip has replaced the run, so the run is started again on all machines.
void State_MC_Move::OnClimbEnded() { SendToAll<&State_MC_Move::RpcPlayRun>(true); }

void State_MC_Move::PlayStep() { PlayOnce(footStepAudio, kStepVolume); }

void State_MC_Move::ShowStepRight() { LeaveFootprint(stepRightFX); }

void State_MC_Move::ShowStepLeft() { LeaveFootprint(stepLeftFX); }

void State_MC_Move::RpcPlayRun(bool on) {
    if (!animator) return;
    animator->SetBool("IsWalking", on);
    if (on) {
        animator->CrossFade("Run_w", kRunFade);
        dust.Restart();
    } else {
        dust.Stop();
    }
}

void State_MC_GoTo::Describe(Type<State_MC_GoTo>& type) { type.Base<WalkState>().Operations<&State_MC_GoTo::GoTo>(); }

void State_MC_GoTo::GoTo(Ref<Object> target) {
    if (!target) return;
    if (!IsCurrent()) Set();
    HeadFor(target->Position());
    if (WalksByTaps()) ShowMarker(targetPos);
}

void State_MC_GoTo::OnEnter() { navMeshAgent->SetEnabled(true); }

void State_MC_GoTo::OnUpdate() {
    const bool arrived = HasArrived();
    // Follows the distance in both directions: the state stays current after an arrival, and a new
    // target sets the fighter walking again.
    animator->SetBool("IsWalking", !arrived);
    if (!arrived) return;
    // Without the walk, the run clip would turn into the dash's glide.
    if (animator->IsIn("Run_w") || animator->IsIn("Dash")) animator->Play("Idle_w");
    GoToEnded();
}

void State_MC_GoTo::OnExit() {
    GoToEnded.Clear();
    animator->SetBool("IsWalking", false);
    Halt();
}

}  // namespace Tavrisk
