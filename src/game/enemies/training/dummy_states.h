#pragma once

#include "game/enemies/shared/reacting_hit_state.h"
#include "game/enemies/standard/chase_states.h"

namespace Tavrisk {

/// A training dummy stands where it is, whoever comes near.
class State_Dummy_Idle : public State_ERC_Idle {
public:
    bool IsDefault() const override { return true; }
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override;

protected:
    void OnInit() override;
};

/// The damage handler of a dummy, off which everything but a super attack bounces.
class State_Dummy_Hit_Super : public ReactingHitState {
protected:
    void OnInit() override;
    void ApplyDamage(const Hit& hit, Outcome& outcome) override;
};

}  // namespace Tavrisk
