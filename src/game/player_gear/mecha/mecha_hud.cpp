/*
 * Shows the mecha's health as a coloured whole number.
 */
#include "game/player_gear/mecha/mecha_hud.h"

#include "engine/ui/graphics.h"
#include "game/player_gear/controls/cooldown_hud.h"

namespace Tavrisk {
namespace {

const Register<MechaHUD> types;

constexpr Color kCritical{1, 0, 0, 1};
constexpr Color kDamaged{1, 165 / 255.0f, 0, 1};
constexpr Color kSound{0, 1, 0, 1};

}  // namespace

void MechaHUD::Describe(Type<MechaHUD>& type) {
    using T = MechaHUD;
    type.Fields<&T::text, &T::curLife, &T::exitButton, &T::cooldown, &T::lifeMinRed, &T::lifeMinOrange>();
}

void MechaHUD::SetText(float life) {
    // Kept up to date even without a text, since the mecha's OnFrame compares it with the health
    // to decide whether to call again.
    curLife = static_cast<int>(life);
    if (!text) return;
    // With 10 and 20, 9 is red, 10 to 19 are orange and 20 is green.
    text->color = curLife < lifeMinRed ? kCritical : curLife < lifeMinOrange ? kDamaged : kSound;
    text->text = std::to_string(curLife);
}

}  // namespace Tavrisk
