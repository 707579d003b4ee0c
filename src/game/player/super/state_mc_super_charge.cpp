/*
 * The owner counts the time up to chargeDuration and then switches to the super, while all peers
 * show the pose and effects sent by RpcStartCharge. Entry and exit are a pair: the hold on the
 * body, the camera's zoom and its speed effect are begun in one and undone in the other. Whether
 * the fighter plays alone decides the duration and the slow motion.
 */
#include "game/player/super/state_mc_super_charge.h"

#include "engine/animation/animator.h"
#include "game/core/game_manager.h"
#include "game/core/hud/hud_widgets.h"
#include "game/core/time_manager.h"
#include "game/player/super/state_mc_super.h"
#include "game/player_gear/camera/camera_follow.h"

namespace Tavrisk {
namespace {

constexpr float kPoseFade = 0.2f;
constexpr float kRumble = 0.0025f;

bool PlaysAlone() { return GameManager::Statics().playerHealths.size() == 1; }

const Register<State_MC_Super_Charge> types;

}  // namespace

void State_MC_Super_Charge::Describe(Type<State_MC_Super_Charge>& type) {
    using T = State_MC_Super_Charge;
    type.Base<State>()
        .Fields<&T::skipCharge, &T::chargeFXTemplate, &T::buffFXTemplate, &T::chargeDuration,
                &T::chargeDurationMultiplayer, &T::offsetY, &T::audioClip>()
        .OwnerRemotes<&T::RpcStartCharge>();
}

void State_MC_Super_Charge::OnInit() {
    chargeFX.Create(chargeFXTemplate, Self());
    buffFX.Create(buffFXTemplate, Self());
    // Death is the one state that this class lets break into the charge.
    Allow("State_MC_Death");
}

void State_MC_Super_Charge::OnDestroy() {
    chargeFX.Destroy();
    buffFX.Destroy();
}

void State_MC_Super_Charge::OnEnter() {
    triggered = false;
    if (skipCharge) {
        // The switch comes before Trigger, so that the super is started before it is fired.
        stateMachine->Set("State_MC_Super");
        Get<State_MC_Super>()->Trigger();
        return;
    }
    if (!PlaysAlone())
        chargeDuration = chargeDurationMultiplayer;
    else if (const Ref<TimeManager> timeManager = TimeManager::Find())
        timeManager->DoSlowMotion();
    currentTime = 0;
    HoldStill(true);
    if (const Ref<DamageImage> damageImage = DamageImage::Find()) damageImage->Flash(kWhite);
    if (const Ref<CameraFollow> camera = CameraFollow::Main()) {
        camera->PlaySpeedFX();
        camera->ZoomIn(true);
    }
    SendToAll<&State_MC_Super_Charge::RpcStartCharge>();
}

void State_MC_Super_Charge::RpcStartCharge() {
    // With the default offsetY of -1 the effect sits one unit below the fighter's position.
    chargeFX.Place(Position() + kUp * offsetY);
    buffFX.Place(Position());
    chargeFX.Play();
    buffFX.Play();
    animator->CrossFade("Super_Charge", kPoseFade);
    PlayOnce(audioClip);
}

void State_MC_Super_Charge::OnUpdate() {
    if (!IsMine()) return;
    currentTime += Clock::Delta();
    CameraFollow::ShakeMain(kRumble);
    // The test is strict: with a duration of 2, a sum of exactly 2 waits for one more frame.
    if (currentTime <= chargeDuration) return;
    // Set before the switch, because OnExit reads it to tell a finished charge from a broken one.
    triggered = true;
    stateMachine->Set("State_MC_Super");
}

void State_MC_Super_Charge::OnExit() {
    HoldStill(false);
    if (const Ref<CameraFollow> camera = CameraFollow::Main()) {
        camera->ZoomOut();
        camera->StopSpeedFX();
    }
    animator->Play("Idle_w");
    chargeFX.Stop();
    // Only a broken charge resets the slow motion here; after a finished one it is left as it is
    // for the super.
    if (!triggered && PlaysAlone()) TimeManager::ResetSlowMotion();
}

// Polled each frame, so a remote copy stops its effect once the charge is no longer its current
// state.
void State_MC_Super_Charge::OnFrame() {
    // The other peers run no exit.
    if (chargeFX.IsPlaying() && !IsCurrent()) chargeFX.Stop();
}

}  // namespace Tavrisk
