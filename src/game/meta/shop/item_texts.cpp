/*
 * Turns the numbers of characters, weapons, super attacks, combos and upgrades into localised rich
 * text for labels. Small helpers each make one piece, such as an icon tag, a coloured amount or a
 * "name: value" line, and the public functions join these pieces. No state is kept between calls,
 * so a text has to be built again after a stat changes. The plain weapon lines also form the body
 * of the version with an icon, so a change to their layout shows in both.
 */
#include "game/meta/shop/item_texts.h"

#include <algorithm>

#include "game/meta/items/item_kinds.h"
#include "game/player_gear/weapons/gun.h"
#include "game/player_gear/weapons/sword.h"

namespace Tavrisk {
namespace {

/// The marker goes by this, not by the character's own maximum.
constexpr int kMarkedAsMaximum = 10;

std::string Word(std::string_view entry) { return Localize("Character", entry); }

std::string Icon(std::string_view name) { return fmt::format("<sprite name=\"PerkIcon_{}\">", name); }

std::string StatLine(std::string_view table, std::string_view entry, auto value) {
    return fmt::format("{}: {}\n", Localize(table, entry), value);
}

/// These leave their colour tag open.
std::string LifeLine(int amount) {
    return fmt::format("<color=#61ff8a><sprite name=\"PerkIcon_Health\" color=#61ff8a> {}: {}", Word("Life"), amount);
}

std::string StaminaLine(int amount) {
    return fmt::format("<color=#61c9ff><sprite name=\"PerkIcon_Stamina\" color=#61c9ff> {}: {}", Word("Stamina"),
                       amount);
}

// The test is for equality: 10 gives the marker, while 9 and 11 give an empty string.
std::string MaximumMarker(int amount) { return amount == kMarkedAsMaximum ? " [MAX] " : ""; }

}  // namespace

std::string WeaponStatLines(std::string_view table, Ref<Object> model) {
    if (!model) return "";
    // The sword is looked for first, so a model with both components is described as a sword.
    // WeaponText picks its icon by the same preference, and the two must agree.
    if (const Ref<Sword> sword = model->Get<Sword>()) {
        return StatLine(table, "Damage", sword->damage) + StatLine(table, "Speed", sword->speedFactor) +
               StatLine(table, "Range", sword->range);
    }
    if (const Ref<Gun> gun = model->Get<Gun>()) {
        return StatLine(table, "Damage", gun->damage) + StatLine(table, "FireRate", gun->fireRate) +
               StatLine(table, "Velocity", gun->projectileSpeed);
    }
    return "";
}

std::string SuperStatLines(const CharSuperAttack& super) {
    const std::string lines = fmt::format("Karma: {}\n", super.orbCost) + StatLine("RewardBox", "Damage", super.damage);
    // A negative count leaves the summon line out, while zero still writes it.
    return super.summonCount >= 0 ? lines + StatLine("Character", "Super_Cat", super.summonCount) : lines;
}

std::string CharacterText(int health, int dash) {
    // Each closing tag here ends the colour that LifeLine or StaminaLine left open. The markers
    // stand before the opening tags and so stay uncoloured.
    return MaximumMarker(health) + LifeLine(health) + " </color>\n" + MaximumMarker(dash) + StaminaLine(dash) +
           " </color>";
}

std::string WeaponText(Ref<Object> model) {
    const std::string lines = WeaponStatLines("Character", model);
    // This also catches a null model, so the dereference below is reached only with a sword or a
    // gun.
    if (lines.empty()) return "";
    return Icon(model->Get<Sword>() ? "Sword" : "Gun") + "  " + lines;
}

std::string SuperText(const CharSuperAttack& super) {
    const bool summons = super.summonCount >= 0;
    std::string text = fmt::format("<color=#ff6161>{} Karma: {}</color>\n", Icon("Karma"), super.orbCost);
    text += Icon(summons ? "Cat" : "Super") + Icon("Strength") + "  " + StatLine("Character", "Damage", super.damage);
    if (summons) text += Icon("Cat") + "  " + StatLine("Character", "Super_Cat", super.summonCount);
    return text;
}

std::string ComboText(const CharCombo& combo) {
    std::string description = combo.Description();
    // A semicolon in the description marks a line break: "a;b" is shown as two lines.
    std::ranges::replace(description, ';', '\n');
    return StaminaLine(combo.dashCost) + "</color>\n" + description;
}

std::string UpgradeText(const CharUpgrade& upgrade) {
    const UpgradeTrack* track = FindUpgradeTrack(upgrade.id);
    // An upgrade without a track keeps its description and merely lacks the level line.
    return upgrade.Description() + "\n\n" + (track ? StatLine("Character", "Level", track->level()) : "");
}

}  // namespace Tavrisk
