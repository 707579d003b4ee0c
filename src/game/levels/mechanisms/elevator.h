#pragma once

#include "game/levels/mechanisms/switch.h"

namespace Tavrisk {

class ElevatorSwitch;
class State;

/// A platform with two stops that carries whoever stands in its trigger from one to the other.
class Elevator : public Component {
public:
    Ref<Object> bottomTransform;
    Ref<Object> topTransform;
    bool startOnTop = false;
    float speed = 1;
    Ref<ElevatorSwitch> switchTop;
    Ref<ElevatorSwitch> switchBottom;
    /// Each closes the shaft at its stop while the platform is away.
    Ref<Object> blockerBottom;
    Ref<Object> blockerTop;
    bool onlyMoveWithPlayerOn = false;

    bool onTop = false;
    /// It is moving.
    bool isOn = false;
    /// The rider: the fighter, the mecha or an enemy.
    Ref<Object> player;

    /// Sends the platform to the other stop; ignored during a ride.
    void TurnOn();

    static void Describe(Type<Elevator>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void TurnOff();
    void ShowButtons() const;
    void SetBlockers(bool atBottom, bool atTop) const;
    Ref<State> RidersBlockedState() const;
    void HoldRider();
    void ReleaseRider();

    Ref<Object> playerParent;
};

/// An elevator's call button, which can be struck again after every ride, also during a battle.
class ElevatorSwitch : public Switch {
public:
    Ref<Elevator> elevator;
    /// Its looks while the elevator moves, and while it rests.
    Ref<Object> buttonOn;
    Ref<Object> buttonOff;
    /// Where the fighter stands to strike while the platform is away; optional.
    Ref<Object> alternateStartObj;
    bool notifySwitchOnce = false;

    bool isOn = false;
    bool isPlatformClose = false;

    Ref<Object> GetStartObj() const override;
    void ActivateSwitch() override;
    void TurnOn(bool on, bool platformClose);
    void UpdateButton() const;

    static void Describe(Type<ElevatorSwitch>& type);

private:
    void OnStart() override;

    bool notified = false;
};

}  // namespace Tavrisk
