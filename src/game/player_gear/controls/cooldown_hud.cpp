#include "game/player_gear/controls/cooldown_hud.h"

#include "engine/ui/graphics.h"

namespace Tavrisk {

const Register<CooldownHUD> types;

void CooldownHUD::Describe(Type<CooldownHUD>& type) {
    using T = CooldownHUD;
    type.Fields<&T::lifeRect, &T::barImg, &T::curHeat, &T::maxHeat, &T::overHeat>();
}

void CooldownHUD::OnFrame() {
    if (maxHeat == NO_GAUGE) return;
    // Not clamped: an overheat cooled by twos from an odd limit ends below zero, and the bar shows it.
    const float heat = static_cast<float>(curHeat) / static_cast<float>(maxHeat);
    if (lifeRect) lifeRect->SetLocalScale({heat, 1, 1});
    if (barImg) barImg->color = overHeat ? kWhite : Color{heat, 1 - heat, 0, 1};
}

}  // namespace Tavrisk
