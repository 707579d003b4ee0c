#pragma once

#include "game/enemies/shared/enemy_state.h"
#include "game/enemies/shared/target_tracker.h"

namespace Tavrisk {

/// Stands still while nobody is left to fight.
class State_ERC_Idle : public EnemyState {
public:
    TargetTracker target{*this};

    bool IsValid() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void RpcPlayIdle();

    static void Describe(Type<State_ERC_Idle>& type);

protected:
    void OnInit() override;
};

/// What an enemy does once an opponent is within reach; it registers as the guard stance.
class CloseRangeState : public EnemyState {
public:
    /// The reach against a target that has no `radius`.
    float minAttackDistance = 1;
    TargetTracker target{*this};

    bool IsValid() override;

    static void Describe(Type<CloseRangeState>& type);

protected:
    void OnInit() override;
    bool IsPlayerInRange() const;
    void ShowStance(bool on);
};

/// The guard stance: it faces its target between strikes.
class State_ERC_Idle_Atk : public CloseRangeState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void RpcPlayIdleAtk(bool on) { ShowStance(on); }

    static void Describe(Type<State_ERC_Idle_Atk>& type);

protected:
    void OnInit() override;
};

/// Chases the nearest opponent.
class State_ERC_Move : public EnemyState {
public:
    /// A target farther than this is given up for any nearer one.
    float bestTargetDist = 4;
    float crossFadeTime = 0.2f;
    bool isDefault = true;
    TargetTracker target{*this};

    bool IsDefault() const override { return isDefault; }
    void SetDefault(bool on);
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void RpcPlayAnim(const std::string& name) { CrossFade(name, crossFadeTime); }

    static void Describe(Type<State_ERC_Move>& type);

protected:
    void OnInit() override;
};

}  // namespace Tavrisk
