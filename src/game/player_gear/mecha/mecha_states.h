#pragma once

#include "game/enemies/shared/enemy_state.h"  // IWYU pragma: export

namespace Tavrisk {

class Mecha_Interactible;

namespace MechaStateId {
inline constexpr const char* IDLE = "State_Mecha_Idle";
inline constexpr const char* OFF = "State_Mecha_Off";
inline constexpr const char* MOVE = "State_Mecha_Move";
inline constexpr const char* SHOOT = "State_Mecha_Shoot";
inline constexpr const char* HIT = "State_Mecha_Hit";
inline constexpr const char* EXPLODE = EnemyStateId::PROP_DEATH;
}  // namespace MechaStateId

/// A state of the mecha, whose body and turret have an animator each.
class MechaState : public EnemyState {
public:
    Ref<Animator> topAnim;

    static void Describe(Type<MechaState>& type);

protected:
    void OnCreate() override;

    void ResetTurret() const;
    // These act on body and turret, on this peer.
    void TurnOn(bool on);
    void CrossFadeBoth(std::string_view clip, float normalizedDuration);
    /// False without a pilot to pose.
    bool PosePilot(std::string_view clip) const;

    Ref<Mecha_Interactible> mecha;
};

/// The mecha stands, switched on when it has a pilot.
class State_Mecha_Idle : public MechaState {
public:
    bool IsDefault() const override { return true; }
    bool IsValid() override;
    void OnEnter() override;
    void RpcMechaPlayIdle();

    static void Describe(Type<State_Mecha_Idle>& type);

private:
    void OnInit() override;
};

/// The mecha is switched off.
class State_Mecha_Off : public MechaState {
public:
    void OnEnter() override;
    void RpcMechaPlayOff();

    static void Describe(Type<State_Mecha_Off>& type);

private:
    void OnInit() override;
};

/// A mechanism holds the mecha: it cannot walk, fire, be hurt or be left.
class State_Mecha_Blocked : public MechaState {
public:
    void OnEnter() override;
    void OnExit() override;
    void RpcMechaPlayIdleBlocked() { TurnOn(true); }

    static void Describe(Type<State_Mecha_Blocked>& type);
};

}  // namespace Tavrisk
