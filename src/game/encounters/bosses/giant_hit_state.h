#pragma once

#include "game/enemies/shared/reacting_hit_state.h"  // IWYU pragma: export

namespace Tavrisk {

/// The damage rules of a boss too big to be stunned or pushed. It flinches only at a blast on its armour.
class GiantHitState : public ReactingHitState {
public:
    /// Shots bounce off as if it wore armour.
    bool noGunEffect = false;

    static void Describe(Type<GiantHitState>& type);

protected:
    void OnInit() override;
    void ApplyDamage(const Hit& hit, Outcome& outcome) override;

private:
    void ApplyDashWithoutStun(Outcome& outcome);
};

}  // namespace Tavrisk
