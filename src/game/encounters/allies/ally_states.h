#pragma once

#include "game/enemies/shared/enemy_state.h"

// How an ally stands, follows the fighter and walks to a place.
namespace Tavrisk {

class DialogAI;

/// A state that a level can make the ally's default.
class AllyDefaultState : public EnemyState {
public:
    bool isDefault = true;

    /// The change shows at the next pop.
    void SetDefault(bool on);
    bool IsDefault() const override { return isDefault; }

    static void Describe(Type<AllyDefaultState>& type);
};

/// The ally keeps near the local fighter, and hangs back in a battle.
class State_NPC_Follow : public AllyDefaultState {
public:
    bool run = true;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    static void Describe(Type<State_NPC_Follow>& type);

private:
    void OnInit() override;
    void ShowWalking(bool walking);

    bool currentlyWalking = true;
};

/// The ally stands until it is given a destination.
class State_NPC_Idle : public AllyDefaultState {
public:
    std::string idleAnim = "Idle";

    void SetIdleAnim(const std::string& name) { idleAnim = name; }
    void SetLookAt(Ref<Object> target) { LookAtObject(target); }
    void OnEnter() override;

    static void Describe(Type<State_NPC_Idle>& type);

private:
    void OnInit() override;
};

/// The ally's scripted walk, during which nothing hurts it.
class State_NPC_Move : public EnemyState {
public:
    Ref<Object> destination;
    /// Raised on arrival, unless there is a `dialog`.
    SceneEvent onLocationReached;
    float minDistance = 0.1f;
    /// The state to enter on arrival; the default one when empty.
    std::string stateOnReach;
    Ref<Object> lookAt;
    std::string animName = "Walk";
    float navSpeed = 3;
    /// The walk animation starts again after each link.
    bool allowClimb = false;
    /// Played on arrival, once.
    Ref<DialogAI> dialog;

    void SetDestination(Ref<Object> dest) { destination = dest; }
    void SetLookAt(Ref<Object> toLook) { lookAt = toLook; }
    void SetLookAtPlayer();
    void SetDialog(Ref<DialogAI> dialogAI);

    bool IsValid() override { return destination && Distance(Position(), destination->Position()) > minDistance; }
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    static void Describe(Type<State_NPC_Move>& type);

private:
    void OnInit() override { Allow("State_MC_Climb"); }

    float previousSpeed = 0;
};

}  // namespace Tavrisk
