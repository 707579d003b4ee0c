#pragma once

#include "game/enemies/shared/enemy_state.h"

namespace Tavrisk {

/// Plays the intro clip that the spawner chose, facing the fighter.
class State_E_Enter : public EnemyState {
public:
    std::string animName;
    Ref<Object> lookAtObject;
    SoundId enterClip;

    /// For a spawner, on an enemy it has just made: the intro starts at once, and this becomes its first state.
    void Begin(const std::string& intro, Ref<Object> facing);
    /// May be called before the state has started.
    void OnEnter() override;
    void OnUpdate() override;
    void RpcPlayEnterAnim();

    static void Describe(Type<State_E_Enter>& type);

protected:
    void OnInit() override;
};

/// Jumps out of a crashed capsule to `endTransform`.
class State_E_Enter_Jump : public EnemyState {
public:
    Ref<Object> endTransform;
    float durationJump = 0.4f;

    void OnEnter() override;
    void OnExit() override;
    void RpcPlayJump(float normalizedTime);
    void RpcPlayWalk_Jump();

    static void Describe(Type<State_E_Enter_Jump>& type);

private:
    Routine CurveJump(float duration);
};

/// Holds an enemy idle and out of harm until another state is set.
class State_E_Locked : public EnemyState {
public:
    void OnEnter() override { RpcPlayIdleLocked(); }
    void RpcPlayIdleLocked();
};

}  // namespace Tavrisk
