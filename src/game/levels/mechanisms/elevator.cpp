/*
 * Carries a rider between two stops and keeps the call buttons and shaft blockers in step. A
 * button's ActivateSwitch calls TurnOn, which sets isOn and holds the rider; OnFrame moves the
 * platform until it reaches the stop, and TurnOff flips onTop and lets the rider go. The elevator
 * pushes its state into the buttons, which keep copies in isOn and isPlatformClose. Trigger
 * contacts change the rider only at rest, so the one released is the one that was held.
 */
#include "game/levels/mechanisms/elevator.h"

#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/core/health.h"
#include "game/core/state.h"
#include "game/core/utils.h"
#include "game/levels/mechanisms/mechanism_parts.h"

namespace Tavrisk {
namespace {

const Register<Elevator, ElevatorSwitch> types;

constexpr float kStopReached = 0.001f;

}  // namespace

void Elevator::Describe(Type<Elevator>& type) {
    using T = Elevator;
    type.Fields<&T::bottomTransform, &T::topTransform, &T::startOnTop, &T::speed, &T::switchTop, &T::switchBottom,
                &T::blockerBottom, &T::blockerTop, &T::onlyMoveWithPlayerOn, &T::onTop, &T::isOn>()
        .Operations<&T::TurnOn>();
}

void Elevator::OnStart() {
    onTop = startOnTop;
    if (const Ref<Object> stop = onTop ? topTransform : bottomTransform) Self().SetPosition(stop->Position());
    SetBlockers(onTop, !onTop);
    ShowButtons();
}

namespace {

bool CanRide(const Object& visitor) { return visitor.HasTag(Utils::TAG_PLAYER) || visitor.HasTag(Utils::TAG_FOE); }

}  // namespace

// Whoever entered last while the platform rests is the rider.
void Elevator::OnTriggerEnter(Collider& other) {
    if (!isOn && CanRide(other.Self())) player = other.Self();
}

// Only the rider stepping off empties the platform: an enemy walking past would otherwise strand the fighter.
void Elevator::OnTriggerExit(Collider& other) {
    if (!isOn && player == &other.Self()) player = nullptr;
}

void Elevator::TurnOn() {
    // A second call during a ride would take the platform for the rider's own parent and keep it there.
    if (isOn || (!player && onlyMoveWithPlayerOn)) return;
    PlayOwnSound(Self());
    isOn = true;
    ShowButtons();
    if (player) HoldRider();
    // With a rider both blockers are lifted for the ride; an empty platform closes both ends.
    SetBlockers(!player, !player);
}

void Elevator::OnFrame() {
    // Until TurnOff flips it, onTop names the stop being left, so the goal is the other one.
    const Ref<Object> stop = onTop ? bottomTransform : topTransform;
    if (!isOn || !stop) return;
    Self().SetPosition(MoveTowards(Position(), stop->Position(), speed * Clock::Delta()));
    if (Distance(Position(), stop->Position()) < kStopReached) TurnOff();
}

void Elevator::TurnOff() {
    isOn = false;
    onTop = !onTop;
    ShowButtons();
    SetBlockers(onTop, !onTop);
    if (player) ReleaseRider();
}

// At rest below, the bottom button gets (false, true) and the top one (false, false); during a
// ride both get (true, false).
void Elevator::ShowButtons() const {
    if (switchBottom) switchBottom->TurnOn(isOn, !isOn && !onTop);
    if (switchTop) switchTop->TurnOn(isOn, !isOn && onTop);
}

void Elevator::SetBlockers(bool atBottom, bool atTop) const {
    Utils::SetActive(blockerBottom, atBottom);
    Utils::SetActive(blockerTop, atTop);
}

// Needs a rider. An enemy may have neither state, so callers must accept null.
Ref<State> Elevator::RidersBlockedState() const {
    const Ref<Component> fighters = player->GetNamed("State_MC_Blocked");
    return (fighters ? fighters : player->GetNamed("State_Mecha_Blocked")).As<State>();
}

void Elevator::HoldRider() {
    // Saved before reparenting, or ReleaseRider would hand the rider back to the platform.
    playerParent = player->Parent();
    player->SetParent(Self());
    // A shot may reach the button after the rider has fallen, and holding it would undo its death.
    const Ref<Health> health = player->Get<Health>();
    if (const Ref<State> blocked = RidersBlockedState(); blocked && (!health || health->IsAlive())) blocked->Set();
    // Last, since the state that was just left may have switched the agent on.
    SetEnabledOn<NavAgent>(player, false);
}

void Elevator::ReleaseRider() {
    player->SetParent(playerParent);
    SetEnabledOn<NavAgent>(player, true);
    if (const Ref<State> blocked = RidersBlockedState()) blocked->Exit();
}

void ElevatorSwitch::Describe(Type<ElevatorSwitch>& type) {
    using T = ElevatorSwitch;
    type.Base<Switch>()
        .Fields<&T::elevator, &T::buttonOn, &T::buttonOff, &T::alternateStartObj, &T::notifySwitchOnce, &T::isOn,
                &T::isPlatformClose>();
}

void ElevatorSwitch::OnStart() {
    Switch::OnStart();
    UpdateButton();
}

Ref<Object> ElevatorSwitch::GetStartObj() const {
    return !isPlatformClose && alternateStartObj ? alternateStartObj : startObj;
}

// Replaces the base version entirely: it neither sets `activated` nor checks for a battle, so the
// button works again after each ride. With notifySwitchOnce only onSwitched falls silent, while
// the elevator is still called.
void ElevatorSwitch::ActivateSwitch() {
    if (isOn) return;
    PlayOwnSound(Self());
    if (elevator) elevator->TurnOn();
    if (notifySwitchOnce && notified) return;
    notified = true;
    onSwitched();
}

void ElevatorSwitch::TurnOn(bool on, bool platformClose) {
    isOn = on;
    isPlatformClose = platformClose;
    UpdateButton();
}

void ElevatorSwitch::UpdateButton() const {
    Utils::SetActive(buttonOn, isOn);
    Utils::SetActive(buttonOff, !isOn);
}

}  // namespace Tavrisk
