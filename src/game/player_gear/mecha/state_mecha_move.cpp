/*
 * Walks the mecha along the navigation mesh for its pilot. A tap is handled on the pilot's device,
 * which shows the marker and sends SetStateAndTarget for the master client to carry out; a held
 * joystick makes the state valid on the pilot's device, where OnUpdate steers frame by frame; GoTo
 * is the scripted walk. All three set their target through HeadFor, and OnExit clears the path,
 * the effects and the scripted flag.
 */
#include "game/player_gear/mecha/state_mecha_move.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/controls.h"
#include "game/core/game_manager.h"
#include "game/core/utils.h"
#include "game/player/movement/state_mc_move.h"
#include "game/player/touch_ray.h"
#include "game/player_gear/camera/camera_follow.h"
#include "game/player_gear/controls/controls_manager.h"
#include "game/player_gear/input/gesture_manager.h"
#include "game/player_gear/mecha/mecha_interactible.h"

namespace Tavrisk {
namespace {

const Register<State_Mecha_Move> types;

constexpr float kMarkerLift = 0.1f;
constexpr float kStandFade = 0.3f;
constexpr float kIdleClipDelay = 0.5f;
constexpr float kStepVolume = 0.7f;
/// The share of the way to the agent's next position that a joystick frame covers.
constexpr float kCatchUp = 0.3f;

bool WalksByTaps() { return ControlsManager::Statics().gestureMove; }

Ref<Joystick> HeldJoystick() {
    const Ref<Joystick> joystick = Joystick::Named("Movement");
    // A joystick at rest counts as none, which is how letting go ends the walk.
    return joystick && joystick->IsHeld() ? joystick : nullptr;
}

}  // namespace

void State_Mecha_Move::Describe(Type<State_Mecha_Move>& type) {
    using T = State_Mecha_Move;
    type.Base<MechaState>()
        .Fields<&T::minShakeDistance, &T::dustDeltaX, &T::dustDeltaY, &T::targetLocationFX, &T::dustFX>()
        .Fields<&T::stepClip, &T::idleClip, &T::targetPos>()
        .Operation<static_cast<void (T::*)(Ref<Object>)>(&T::GoTo)>("GoTo")
        .Operations<&T::ShakeCam, &T::PlayIdleClip>()
        .OwnerRemotes<&T::RpcPlayRun, &T::SetTargetLocationFX>()
        .MemberRemotes<&T::SetStateAndTarget, &T::MechaShakeCam>();
}

void State_Mecha_Move::OnInit() {
    serverOnly = true;
    marker.Create(targetLocationFX, Self());
    dust.Create(dustFX, Self(), /*attached=*/true);
    dust.PlaceBehind(Self(), dustDeltaX, dustDeltaY);
    AllowEach({MechaStateId::SHOOT, MechaStateId::HIT, MechaStateId::EXPLODE});
    // Other devices start with the agent off; HeadFor turns it on where a walk is really steered.
    if (!IsMasterClient()) EnableAgent(false);
}

bool State_Mecha_Move::IsValid() { return !WalksByTaps() && mecha->HasLocalPilot() && IsAllowed() && HeldJoystick(); }

void State_Mecha_Move::OnEnter() {
    ResetTurret();
    SendToAll<&State_Mecha_Move::RpcPlayRun>(true);
}

void State_Mecha_Move::OnUpdate() {
    // A scripted walk ends by distance in every control mode: a joystick at rest would cancel it at once.
    if (scripted || WalksByTaps()) {
        // Arrival is judged by the agent's own stopping distance, as it may halt short of the
        // exact point.
        if (nav->RemainingDistance() <= nav->stoppingDistance) stateMachine->Pop();
    } else {
        SteerByJoystick();
    }
    ResetTurret();
}

void State_Mecha_Move::SteerByJoystick() {
    const Ref<Joystick> joystick = HeldJoystick();
    if (!joystick) return stateMachine->Pop();
    // The target runs ahead of the mecha by the tilt times the speed, so it is not reached while
    // the stick is held. At a speed of 3, a full tilt aims 3 units away and a half tilt 1.5.
    HeadFor(Position() + Vec3{joystick->Axes().x, 0, joystick->Axes().y} * nav->speed);
    // The mecha covers 0.3 of the gap in each frame: with the agent's next position 0.5 ahead, it
    // moves 0.15.
    Self().SetPosition(Lerp(Position(), nav->NextPosition(), kCatchUp));
}

void State_Mecha_Move::OnExit() {
    // Cleared here so that the next walk follows the control mode again.
    scripted = false;
    SendToAll<&State_Mecha_Move::RpcPlayRun>(false);
    nav->Stop();
    nav->ResetPath();
    // The point is ignored when the marker is switched off, so any value will do.
    SendToAll<&State_Mecha_Move::SetTargetLocationFX>(false, kOne);
}

void State_Mecha_Move::HeadFor(Vec3 point) {
    targetPos = point;
    // The agent may still be off on this device, and it has to be on before it takes a
    // destination.
    nav->SetEnabled(true);
    nav->SetDestination(point);
    // OnExit stopped the agent, so a new destination alone would not set it going.
    nav->Resume();
}

void State_Mecha_Move::RpcPlayRun(bool on) {
    if (!on) {
        CrossFadeBoth("Idle", kStandFade);
        // The clip waits half a second, and an empty mecha does not play it.
        if (PosePilot("Pilot_Idle")) CallAfter<&State_Mecha_Move::PlayIdleClip>(kIdleClipDelay);
        return dust.Stop();
    }
    SetAnimatorTrigger("Walk");
    if (topAnim) topAnim->SetTrigger("Walk");
    PosePilot("Pilot_Walk");
    if (const Ref<State_MC_Move> walk = mecha->pilot ? mecha->pilot->Get<State_MC_Move>() : nullptr) walk->NotifyMove();
    dust.Restart();
}

void State_Mecha_Move::ShowMarker(Vec3 point) const {
    // Raised a little, or the marker would lie in the plane of the floor.
    marker.Place(point + kUp * kMarkerLift);
    marker.Restart();
}

void State_Mecha_Move::SetTargetLocationFX(bool on, Vec3 targetLocation) {
    // The other peers receive this call too, but the marker concerns just the player who steers.
    if (!mecha->HasLocalPilot()) return;
    if (on) return ShowMarker(targetLocation);
    marker.Stop();
    dust.Stop();
}

void State_Mecha_Move::RegisterToPlayerGestures(const Object& player) {
    if (const Ref<GestureManager> gestures = player.Get<GestureManager>())
        gestures->OnTapDetected.Add(this, &State_Mecha_Move::ProcessTapGesture);
}

void State_Mecha_Move::UnregisterFromPlayerGestures(const Object& player) {
    // Removal goes by this object, so it matches what RegisterToPlayerGestures added and leaves
    // other listeners in place.
    if (const Ref<GestureManager> gestures = player.Get<GestureManager>()) gestures->OnTapDetected.RemoveAll(this);
}

void State_Mecha_Move::ProcessTapGesture(const GestureRecognizer& gesture, const Touches& touches) {
    // The handler also hears the earlier stages of a gesture; waiting for its end makes one tap
    // one order.
    if (!mecha->HasLocalPilot() || !IsAllowed() || !WalksByTaps() || gesture.State() != GestureState::Ended) return;
    const Touch touch = Utils::FirstTouch(touches);
    // The ray looks for the floor alone, so a tap that finds none gives no order.
    const std::optional<RayHit> hit = touch.IsValid() ? CastTouchRay(touch.position, {"Floor"}) : std::nullopt;
    if (!hit) return;
    ResetTurret();
    // Shown at once on the pilot's device, without waiting for the master client.
    SetTargetLocationFX(true, hit->point);
    SendToAll<&State_Mecha_Move::SetStateAndTarget>(hit->point);
}

void State_Mecha_Move::SetStateAndTarget(Vec3 targetLocation) {
    // Only its pilot's player steers it.
    if (!IsMasterClient() || !mecha->SentByPilot()) return;
    ResetTurret();
    // A tap during a walk just changes the destination; the state is not entered a second time.
    if (!IsCurrent()) Set();
    HeadFor(targetLocation);
}

void State_Mecha_Move::GoTo(Vec3 targetLocation) {
    if (!IsAllowed()) return;
    nav->ResetPath();
    if (!IsCurrent()) Set();
    // Raised before the next update, where a joystick at rest would otherwise end the walk.
    scripted = true;
    HeadFor(targetLocation);
    ShowMarker(targetLocation);
    dust.Play();
}

void State_Mecha_Move::GoTo(Ref<Object> target) {
    if (target) GoTo(target->Position());
}

void State_Mecha_Move::ShakeCam() {
    SendToAll<&State_Mecha_Move::MechaShakeCam>();
    PlayOneShot(stepClip, kStepVolume);
}

void State_Mecha_Move::MechaShakeCam() {
    if (!mecha->pilot) return;
    const Ref<Object> player = GameManager::LocalPlayerObject();
    // The pilot's device shakes at any distance, the others when their player is within
    // minShakeDistance; a device without a player object is skipped.
    if (mecha->HasLocalPilot() || (player && Distance(player->Position(), Position()) <= minShakeDistance))
        CameraFollow::ShakeMain();
}

}  // namespace Tavrisk
