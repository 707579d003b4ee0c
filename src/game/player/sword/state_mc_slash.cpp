// `State_MC_Slash`: input, the queue and combos. What a stroke does is in strokes.cpp.
#include "game/player/sword/state_mc_slash.h"

#include <array>

#include "engine/physics/body.h"
#include "game/core/health.h"
#include "game/core/utils.h"
#include "game/player_gear/controls/controls_manager.h"
#include "game/player_gear/input/slash_gesture_recognizer.h"
#include "game/player_gear/weapons/sword.h"

namespace Tavrisk {
namespace {

const Register<State_MC_Slash> types;

/// In the order of the drawn directions (right, left, down, up), which is also the sword button's cycle.
constexpr std::array<const char*, 4> kPlainStrokes{"DiagonalRight", "DiagonalLeft", "Vertical", "VerticalUp"};
constexpr const char* kChargedStroke = "ChargedSlash";
constexpr std::size_t kQueueLength = 4;
/// Queued strokes survive an entry only when the state was left longer ago than this.
constexpr float kPendingSlashesLifeTime = 0.05f;
constexpr float kGunDelay = 0.5f;
constexpr float kLungePerFrame = 1;
constexpr float kRightAngle = 90;

// Guards both the drawn strokes and the upgrade of a finished sequence to its combo.
bool DrawsStrokes() { return ControlsManager::Statics().gestureSecondaryControls; }

}  // namespace

void State_MC_Slash::Describe(Type<State_MC_Slash>& type) {
    using T = State_MC_Slash;
    type.Base<State>()
        .Fields<&T::minSlashDistance, &T::forwardSpeed, &T::slashAnimDuration, &T::rightSlashRejectionFactor>()
        .Fields<&T::leftSlashRejectionFactor, &T::thrustRejectionFactor, &T::dustFX, &T::dustDeltaX, &T::dustDeltaY>()
        .Fields<&T::slashAudio1, &T::slashAudio2, &T::slashAudio3, &T::slashAudio4, &T::punchAudio, &T::isAuto>()
        .Operations<&T::ForceSlash, &T::ResetCombos, &T::StartTrail, &T::StopTrail, &T::LookClosestFoe>()
        .Operations<&T::PlaySlashSound, &T::CmdPlaySlashAnim>()
        .OwnerRemotes<&T::RpcPlaySlashAnim, &T::SwordDamageEnemy, &T::RpcSwordTrail, &T::RpcPlayDustFx>()
        .OwnerRemotes<&T::RpcUpdateDustFx>();
}

void State_MC_Slash::OnInit() {
    dust.Create(dustFX, Self());
    if (const auto recognizer = Get<SlashGestureRecognizer>(); recognizer && IsMine()) {
        using Direction = SlashGestureRecognizer::SLASH_TYPE;
        recognizer->Updated.Add(this, [this](Direction direction) {
            // The directions count from 1 after NONE, the array from 0: direction 1 gives
            // DiagonalRight. The owner alone subscribes, so strokes start on its peer.
            if (direction != Direction::NONE) OnSlashDetected(kPlainStrokes.at(static_cast<int>(direction) - 1));
        });
    }
    AllowEach({"State_MC_Dash", "State_MC_Move", "State_MC_Hit", "State_MC_Stunned", "State_MC_Death"});
    Allow("State_MC_Shoot", [this](const std::string&) { return IsGunAllowed(); });
    AllowEach({"State_MC_Super_Charge", "State_MC_Slash_Charge"});
}

void State_MC_Slash::OnDestroy() { dust.Destroy(); }

void State_MC_Slash::LoadFromInventory() {
    // The inventory may start before this state does.
    inventory = Get<PlayerInventory>();
    const Ref<Sword> sword = CurrentSword();
    if (!sword) return;
    ListenToSword();
    // Loading can happen again with the same sword, and without the removal one contact would then
    // be handled twice.
    sword->OnDestructibleHit.RemoveAll(this);
    sword->OnDestructibleHit.Add(this, &State_MC_Slash::OnDestructibleHit);
    sword->sourceId = ViewId();
    // Contacts are judged on the owner's peer, so the copies of the sword elsewhere must not
    // report any.
    if (!IsMine()) sword->DisableTrigger();
}

void State_MC_Slash::OnEnter() {
    if (!CanExecutePendingSlashes()) pendingSlashes.clear();
    SendToAll<&State_MC_Slash::RpcPlayDustFx>(true);
    allowGun = false;
}

void State_MC_Slash::OnUpdate() {
    if (!IsMine()) return;
    // The queue moves on only when the gate is open, so queued strokes keep the same spacing as
    // direct ones.
    if (IsGateOpen()) PlayNextQueued();
    StepLunge(kLungePerFrame);
    if (timeBeforeGunAllow > 0) timeBeforeGunAllow -= Clock::Delta();
    if (timeBeforeGunAllow <= 0) allowGun = true;
    SendToAll<&State_MC_Slash::RpcUpdateDustFx>();
}

void State_MC_Slash::OnExit() {
    lastExecutionTime = Clock::Time();
    // The button's cycle begins again with DiagonalRight on the next visit.
    curForcedSlashID = 0;
    if (dust.IsPlaying()) SendToAll<&State_MC_Slash::RpcPlayDustFx>(false);
    StopTrail();
}

void State_MC_Slash::OnPhysicsStep() {
    if (velocity > 0 && body) body->AddForce(Forward() * velocity);
    // Cleared even when there is no body, so a push lasts one physics step and is never saved up
    // for later.
    velocity = 0;
}

bool State_MC_Slash::CanExecutePendingSlashes() const {
    // Before the first exit the stored time is -1, which puts it at least a second in the past, so
    // a filled queue survives the first entry.
    return isAuto || (!pendingSlashes.empty() && Clock::Time() - lastExecutionTime > kPendingSlashesLifeTime);
}

bool State_MC_Slash::AcceptsStrokes() const {
    // A sword without damage accepts no strokes, whether drawn or pressed.
    const Ref<Sword> sword = CurrentSword();
    return IsAllowed() && sword && sword->damage > 0;
}

void State_MC_Slash::ForceSlash(const std::string& gestureName, int chargeLevel, bool triggerCombo) {
    if (!AcceptsStrokes()) return;
    std::string name = gestureName;
    if (name.empty())
        name = NextAutomaticStroke();
    else
        health->AddDashPoints(-1);
    if (chargeLevel > 0) {
        chargedSlashLevel = chargeLevel;
        name = kChargedStroke;
        // These copies are not held to kQueueLength. While they wait IsBusy() is true, so OnUpdate
        // plays them one by one.
        pendingSlashes.insert(pendingSlashes.end(), chargeLevel, name);
    }
    OnSlash(name);
    BeginInput();
    // A combo button discards whatever waits and goes ahead without asking IsBusy().
    if (triggerCombo) pendingSlashes.clear();
    if (!triggerCombo && IsBusy())
        Enqueue(name);
    else
        ProcessImageGesture(name);
}

std::string State_MC_Slash::NextAutomaticStroke() {
    const int index = curForcedSlashID % static_cast<int>(kPlainStrokes.size());
    // Stays within 1 to 4: after VerticalUp it holds 4, and 4 % 4 leads back to DiagonalRight. The
    // cycle advances even when a foe decides the stroke below.
    curForcedSlashID = index + 1;
    const Ref<Object> foe = IsWalking() ? GetClosestObject(Utils::TAG_FOE, false) : nullptr;
    if (!foe) return kPlainStrokes.at(index);
    // Measured from the fighter's right: a foe at 60 degrees is on the right and gets
    // DiagonalLeft, while one straight ahead, at 90, counts as left and gets DiagonalRight.
    const bool onTheRight = Angle(Flat(Self().Right()), Flat(foe->Position() - Position())) < kRightAngle;
    return onTheRight ? "DiagonalLeft" : "DiagonalRight";
}

void State_MC_Slash::OnSlashDetected(const std::string& strokeName) {
    if (!DrawsStrokes() || !AcceptsStrokes()) return;
    BeginInput();
    // Queued strokes keep their plain names. PlayNextQueued matches them against the combos when
    // they are played, so each one is counted once and in order.
    if (IsBusy())
        Enqueue(strokeName);
    else
        ProcessImageGesture(UpgradeToCombo(strokeName));
}

void State_MC_Slash::BeginInput() {
    // Set before the state is entered; otherwise the first update could find the delay already
    // over and allow the gun at once.
    timeBeforeGunAllow = kGunDelay;
    if (!IsWalking() && !IsCurrent()) Set();
}

// Open before the first stroke, and then again once the gap has passed: with a stroke at 10 and a
// gap of 0.25, from 10.25 on.
bool State_MC_Slash::IsGateOpen() const { return lastTime == -1 || Clock::Time() - lastTime >= minTimeBeforeNextSlash; }

void State_MC_Slash::Enqueue(const std::string& strokeName) {
    // When four strokes wait, a fifth is dropped and the older ones stay.
    if (pendingSlashes.size() < kQueueLength) pendingSlashes.push_back(strokeName);
}

void State_MC_Slash::PlayNextQueued() {
    if (!pendingSlashes.empty()) {
        const std::string name = std::move(pendingSlashes.front());
        pendingSlashes.pop_front();
        ProcessImageGesture(UpgradeToCombo(name));
    } else if (!IsWalking()) {
        // An open gate with nothing queued counts as a pause, which breaks every sequence begun. A
        // standing fighter must therefore give the next stroke of a combo before the gate opens.
        ResetCombos();
        if (dust.IsPlaying()) SendToAll<&State_MC_Slash::RpcPlayDustFx>(false);
    }
}

std::string State_MC_Slash::GetTriggeredCombo(const std::string& lastGestureName) {
    std::string triggered;
    // Runs through to the end even after a match, because every enabled sequence has to see the
    // stroke. Disabled ones are not advanced.
    for (SlashCombo& combo : slashCombos)
        if (IsComboEnabled(combo.gestureName) && combo.IsComboComplete(lastGestureName)) triggered = combo.gestureName;
    return triggered;
}

std::string State_MC_Slash::UpgradeToCombo(const std::string& strokeName) {
    // Comes before the other tests because it also advances the sequences, which must happen even
    // when no combo can be paid for.
    std::string combo = GetTriggeredCombo(strokeName);
    if (combo.empty() || !DrawsStrokes() || health->currentDashCount <= 0) return strokeName;
    health->AddDashPoints(-1);
    // The strokes spent on this combo must not count towards another one.
    ResetCombos();
    return combo;
}

void State_MC_Slash::ResetCombos() {
    for (SlashCombo& combo : slashCombos) combo.Reset();
}

void State_MC_Slash::StartTrail() { SendToAll<&State_MC_Slash::RpcSwordTrail>(true); }

void State_MC_Slash::StopTrail() { SendToAll<&State_MC_Slash::RpcSwordTrail>(false); }

Ref<Object> State_MC_Slash::LookClosestFoe() {
    const Ref<Object> foe = GetClosestObject(Utils::TAG_FOE, false);
    LookAtObject(foe);
    return foe;
}

void State_MC_Slash::PlaySlashSound() { PlayOnce(slashAudio3); }

void State_MC_Slash::RpcSwordTrail(bool on) { SwitchTrail(on); }

void State_MC_Slash::RpcPlayDustFx(bool on) {
    if (!on) {
        dust.Stop();
        return;
    }
    // Placed first, so that the dust does not start where it was last left.
    RpcUpdateDustFx();
    dust.Play();
}

void State_MC_Slash::RpcUpdateDustFx() { dust.PlaceBehind(Self(), dustDeltaX, dustDeltaY); }

}  // namespace Tavrisk
