#pragma once

#include "engine/animation/animator.h"

namespace Tavrisk {

/// Code attached to an animator state by its class name (`"behaviours": ["Destroy"]`); register it like a component.
/// Every animator has its own instance for each state. The hooks run at the animation stage, after the call that
/// switched: the old state's exit, then the new one's entry, also when a state is interrupted or replayed.
class StateBehaviour : public Described {
public:
    virtual void OnStateEnter(Animator& /*animator*/, std::string_view /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, std::string_view /*state*/) {}
};

}  // namespace Tavrisk
