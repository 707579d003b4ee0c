#pragma once

#include "game/meta/items/items.h"

// What the screens write about an item, as rich text.
namespace Tavrisk {

/// The three stat lines of a sword's or a gun's model, in the words of that string table; "" for any other model.
std::string WeaponStatLines(std::string_view table, Ref<Object> model);
/// The same for a super attack, without icons.
std::string SuperStatLines(const CharSuperAttack& super);

std::string CharacterText(int health, int dash);
/// The stat lines behind the weapon's icon.
std::string WeaponText(Ref<Object> model);
std::string SuperText(const CharSuperAttack& super);
std::string ComboText(const CharCombo& combo);
std::string UpgradeText(const CharUpgrade& upgrade);

}  // namespace Tavrisk
