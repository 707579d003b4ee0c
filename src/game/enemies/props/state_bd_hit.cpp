/*
 * Makes a door lose health only to strokes it allows, while other admitted hits still show their
 * effect.
 */
#include "game/enemies/props/state_bd_hit.h"

namespace Tavrisk {

const Register<State_BD_Hit> types;

void State_BD_Hit::Describe(Type<State_BD_Hit>& type) {
    using T = State_BD_Hit;
    type.Base<DamageIntake>()
        .Fields<&T::allowVerticalDown, &T::allowVerticalUp, &T::allowHorizontalLeft, &T::allowHorizontalRight>();
}

void State_BD_Hit::OnInit() {
    id = EnemyStateId::PROP_HIT;
    Listen();
}

bool State_BD_Hit::YieldsTo(std::string_view stroke) const {
    return (stroke == "Vertical" && allowVerticalDown) || (stroke == "VerticalUp" && allowVerticalUp) ||
           (stroke == "DiagonalLeft" && allowHorizontalLeft) || (stroke == "DiagonalRight" && allowHorizontalRight);
}

void State_BD_Hit::TakeDamage(const Hit& hit) {
    if (!health->IsAlive() || !Admits(hit)) return;
    sourceId = hit.sourceId;
    PlayFX();
    // A refused stroke ends here, after its source was stored: with just `allowVerticalUp` set,
    // "Vertical" costs no health and brings no blink or combo.
    if (!YieldsTo(hit.info)) return;
    CreditCombo(hit);
    LowerHealth(hit.amount);
    BlinkWhite();
}

}  // namespace Tavrisk
