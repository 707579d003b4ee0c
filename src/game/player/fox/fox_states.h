#pragma once

#include "game/core/state.h"

namespace Tavrisk {

class NavAgent;

/// The fox trotting behind the local fighter's left shoulder.
class State_Fox_Move : public State {
public:
    /// How far behind, and how far to the left.
    float minDistance = 1;

    bool IsDefault() const override { return true; }
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    static void Describe(Type<State_Fox_Move>& type);

private:
    void OnInit() override;

    Ref<NavAgent> nav;
};

/// The fox watching the fighter's power-up; `onCompleted` is raised once, when that has played.
class State_Fox_PowerUp : public State {
public:
    SceneEvent onCompleted;

    void OnUpdate() override;

    static void Describe(Type<State_Fox_PowerUp>& type);

private:
    bool seen = false;
    bool completed = false;
};

/// Sets the animator's "IsWalking" by the agent's pace, for an actor whose states leave its legs alone.
class AgentGait : public Component {
    void OnFrame() override;
};

}  // namespace Tavrisk
