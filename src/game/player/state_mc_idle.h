#pragma once

#include "game/player/fighter_state.h"

namespace Tavrisk {

/// The fighter's default state, to which every finished action returns.
class State_MC_Idle : public FighterState {
public:
    bool IsDefault() const override { return true; }
    void OnEnter() override;

    void CmdPlayIdle();
    void RpcPlayIdle();

    static void Describe(Type<State_MC_Idle>& type);

private:
    void OnInit() override;
};

/// The inert state in which scripts, dialogs and camera moves park the fighter; only an explicit switch ends it.
class State_MC_Blocked : public FighterState {
public:
    void OnEnter() override;

    static void Describe(Type<State_MC_Blocked>& type);
};

}  // namespace Tavrisk
