#pragma once

#include "game/enemies/shared/damage_intake.h"

namespace Tavrisk {

/// The damage intake of a bash door, which only strokes in the right direction harm. Until it is first enabled, none
/// do.
class State_BD_Hit : public DamageIntake {
public:
    State_BD_Hit() { swordHitDelta = 0; }

    bool allowVerticalDown = false;
    bool allowVerticalUp = false;
    bool allowHorizontalLeft = false;
    bool allowHorizontalRight = false;
    int sourceId = -1;

    /// By the stroke's name: "Vertical", "VerticalUp", "DiagonalLeft" or "DiagonalRight".
    bool YieldsTo(std::string_view stroke) const;
    void TakeDamage(const Hit& hit) override;
    void PlayFX() { ShowEffect(swordHitFX, EffectPoint()); }

    static void Describe(Type<State_BD_Hit>& type);

protected:
    void OnInit() override;
};

}  // namespace Tavrisk
