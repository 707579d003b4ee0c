#pragma once

#include "game/enemies/shared/fading_hit_state.h"

namespace Tavrisk {

/// The charger's damage handler, which never interrupts it. Only a scene enters the state itself.
class State_ECC_Hit : public FadingHitState {
public:
    State_ECC_Hit();

    void TakeDamage(const Hit& hit) override;
    void OnEnter() override;
    void OnUpdate() override;
};

}  // namespace Tavrisk
