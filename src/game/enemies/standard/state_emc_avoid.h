#pragma once

#include "game/enemies/shared/enemy_state.h"

namespace Tavrisk {

/// The leap backwards out of a long beating, during which nothing hurts.
class State_EMC_Avoid : public EnemyState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    /// The leap clip's event.
    void JumpBack();
    /// Back to the default state. Leaving the escape otherwise cancels it, or a dead enemy would be pulled out of its
    /// death.
    void ExitState() { stateMachine->Pop(); }

    static void Describe(Type<State_EMC_Avoid>& type);

protected:
    void OnInit() override { serverOnly = true; }

private:
    bool exitScheduled = false;
};

}  // namespace Tavrisk
