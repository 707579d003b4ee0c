/*
 * Shows a row of buttons for the perks that the local player holds. A tap goes through
 * `PerkHUD::Trigger` to the player's `Health`; the button then follows the perk's clock and has
 * itself removed when the gauge is empty. Buttons and perks are matched by index alone, so
 * `perkButtonInstances` must keep the same order as the perks in `Health`.
 */
#include "game/meta/perks/perk_hud.h"

#include "engine/animation/animator.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/meta/perks/perk.h"

namespace Tavrisk {
namespace {

const Register<PerkHUD, PerkButton> types;

constexpr float kHideTime = 0.8f;

}  // namespace

void PerkHUD::Describe(Type<PerkHUD>& type) { type.Fields<&PerkHUD::perkButtonTemplate, &PerkHUD::xSpacing>(); }

void PerkHUD::AddPerk(Perk& perk) {
    const Ref<Object> made = InstantiateUnder(perkButtonTemplate, Self());
    const Ref<PerkButton> button = made ? made->Get<PerkButton>() : nullptr;
    if (!button) return;
    button->hud = this;
    button->perk = perk;
    perkButtonInstances.push_back(button);
    Arrange();
}

bool PerkHUD::Trigger(int index) {
    const Ref<Health> player = GameManager::LocalPlayerHealth();
    // On false the button stays unstarted and can be tapped again.
    if (!player || !player->IsAlive()) return false;
    player->TriggerPerk(index);
    return true;
}

void PerkHUD::DestroyPerkButton(int index) {
    if (index < 0 || index >= std::ssize(perkButtonInstances)) return;
    // The perk and its button leave together under the same index; dropping just one would make
    // later buttons trigger the wrong perk.
    if (const Ref<Health> player = GameManager::LocalPlayerHealth()) player->RemovePerk(index);
    perkButtonInstances.erase(perkButtonInstances.begin() + index);
    Arrange();
}

void PerkHUD::Arrange() {
    int index = 0;
    for (const Ref<PerkButton>& button : perkButtonInstances) {
        button->index = index;
        // The row grows to the left: with a spacing of 100, index 2 stands at x = -200.
        button->Self().SetLocalPosition({-xSpacing * static_cast<float>(index), 0, 0});
        ++index;
    }
}

void PerkButton::Describe(Type<PerkButton>& type) {
    using T = PerkButton;
    type.Fields<&T::index, &T::gauge, &T::icon, &T::started>().Operations<&T::OnClick>();
}

void PerkButton::OnStart() {
    if (!perk) return;
    if (!icon) icon = Get<Image>();
    if (icon) icon->sprite = perk->image;
    if (gauge) gauge->color = perk->color;
}

void PerkButton::OnClick() {
    // `spent` blocks taps while the hide animation plays: the button has left the row by then, and
    // its old index may belong to the next perk.
    if (started || spent || !PerkHUD::Trigger(index)) return;
    started = true;
    Play("PerkButton_Click");
}

void PerkButton::OnFrame() {
    if (!started) return;
    // If the perk is gone, the gauge counts as empty, so the button still goes away.
    const float fill = perk ? 1 - Progress(perk->currentTime, perk->duration) : 0;
    if (gauge) gauge->fillAmount = fill;
    if (fill > 0) return;
    started = false;
    spent = true;
    Play("PerkButton_Hide");
    if (hud) hud->DestroyPerkButton(index);
    // The button is already off the list, so the others close up while it plays its animation.
    Self().DestroyAfter(kHideTime);
}

void PerkButton::Play(std::string_view state) const {
    if (const Ref<Animator> anim = Get<Animator>()) anim->Play(state);
}

}  // namespace Tavrisk
