#pragma once

#include "game/enemies/shared/enemy_state.h"

namespace Tavrisk {

class State_MC_Climb;

/// A friendly sword fighter walks behind the local fighter, and hangs back farther during a battle.
class State_EBC_Follow : public EnemyState {
public:
    bool isDefault = true;

    bool IsDefault() const override { return isDefault; }
    void SetDefault(bool on);
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    static void Describe(Type<State_EBC_Follow>& type);

protected:
    void OnInit() override;

private:
    void OnClimbEnded() { ShowWalking(true); }
    void ShowWalking(bool walking);

    Ref<State_MC_Climb> stateClimb;
    bool currentlyWalking = true;
};

}  // namespace Tavrisk
