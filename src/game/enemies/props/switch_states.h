#pragma once

#include "game/enemies/shared/damage_intake.h"

namespace Tavrisk {

/// A hittable switch before its first hit.
class State_Switch_Idle : public State {
public:
    bool IsDefault() const override { return true; }

protected:
    void OnInit() override { Allow("State_Switch_Hit"); }
};

/// Shows a player's hits on a switch; the switch component beside it does the switching.
class State_Switch_Hit : public DamageIntake {
public:
    void TakeDamage(const Hit& hit) override;
    void OnExit() override;

protected:
    void OnInit() override { Listen(); }
};

}  // namespace Tavrisk
