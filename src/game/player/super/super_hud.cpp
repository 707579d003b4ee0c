/*
 * Polls the local player's health and super state every frame to drive the HUD's super attack
 * parts. SuperAttackButton picks its ready or waiting look from the gauge, and TriggerSuper puts
 * the fighter into the charge state and empties that gauge. SuperAttackCombo builds its strip
 * once, when the local inventory exists, and from then on only shows or hides it. Button and strip
 * share IsGaugeFull, so both agree on what full means.
 */
#include "game/player/super/super_hud.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/render/particles.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "game/core/game_manager.h"
#include "game/core/health.h"
#include "game/core/hud_manager.h"
#include "game/meta/customization_manager.h"
#include "game/player/super/state_mc_super_charge.h"
#include "game/player_gear/inventory/player_inventory.h"

namespace Tavrisk {
namespace {

constexpr float kFlashLinger = 2;

bool IsGaugeFull(const Health& health) { return health.currentSuper >= health.startingSuper; }

const Register<SuperAttackButton, SuperAttackCombo, SuperAttackShape, SuperAttackFlashShape> types;

}  // namespace

void SuperAttackButton::Describe(Type<SuperAttackButton>& type) {
    using T = SuperAttackButton;
    type.Fields<&T::image, &T::jetPackSuperBtn, &T::jetPackSuperBtn_Disabled, &T::forceJetPackSuper,
                &T::onSuperGaugeFilled, &T::onSuperEventTriggered>()
        .Operations<&T::TriggerSuper, &T::SetSuperEventAsTriggered>();
}

void SuperAttackButton::OnStart() {
    if (!image) image = Get<Image>();
    button = Get<Button>();
    anim = Get<Animator>();
    superAtk = CustomizationManager::CurSuperAttack();
    // Unless the jetpack is forced, starting on the waiting icon makes ShowWaiting return at once,
    // so the animator stays off until the gauge first fills.
    if (superAtk) image->sprite = superAtk->buttonIcon_Disable;
    button->interactable = false;
    anim->SetEnabled(false);
}

void SuperAttackButton::OnFrame() {
    const Ref<Health> player = GameManager::LocalPlayerHealth();
    if (!player) return;
    const std::shared_ptr<CharSuperAttack>& bonus = PlayerInventory::Statics().curBonusSuper;
    // Types are compared, so a bonus of the type already held changes nothing. A new type needs no
    // redraw here, because the icon test in ShowReady or ShowWaiting notices it.
    if (bonus && (!superAtk || bonus->type != superAtk->type)) superAtk = bonus;
    if (!superAtk && !forceJetPackSuper) return;
    if (IsGaugeFull(*player))
        ShowReady();
    else
        ShowWaiting();
}

void SuperAttackButton::ShowReady() {
    const Sprite& icon = forceJetPackSuper ? jetPackSuperBtn : superAtk->buttonIcon;
    // The sprite on show doubles as the memory of the last state. Without this test the blink
    // would restart on every frame.
    if (image->sprite == icon) return;
    image->sprite = icon;
    SetReady(true);
    // The exchange sets the flag as it reads it, so the event fires once. A forced jetpack stops
    // before the exchange and leaves the event unspent.
    if (!forceJetPackSuper && !std::exchange(onSuperEventTriggered, true)) onSuperGaugeFilled();
}

void SuperAttackButton::ShowWaiting() {
    const Sprite& icon = forceJetPackSuper ? jetPackSuperBtn_Disabled : superAtk->buttonIcon_Disable;
    if (image->sprite == icon) return;
    image->sprite = icon;
    SetReady(false);
}

void SuperAttackButton::SetReady(bool ready) const {
    button->interactable = ready;
    anim->SetEnabled(true);
    anim->Play("SuperAttack_Blink", 0, 0);
    // Speed 0 holds the blink still while the gauge fills; the animator itself stays enabled.
    anim->speed = ready ? 1 : 0;
}

void SuperAttackButton::TriggerSuper() {
    const Ref<State_MC_Super_Charge> charge = GameManager::LocalPlayer<State_MC_Super_Charge>();
    if (!charge || !charge->IsAllowed()) return;
    charge->Set();
    charge->health->currentSuper = 0;
    // At once, so that a gauge refilled in this very frame lights the button again.
    if (superAtk || forceJetPackSuper) ShowWaiting();
}

void ShapeIcon::Describe(Type<ShapeIcon>& type) { type.Fields<&ShapeIcon::shape, &ShapeIcon::sprite>(); }

void SuperAttackCombo::Describe(Type<SuperAttackCombo>& type) {
    using T = SuperAttackCombo;
    type.Fields<&T::panelLeft, &T::panelRight, &T::panelMiddleTemplate, &T::shapeList, &T::shapeContainerTransform>();
}

void SuperAttackCombo::OnFrame() {
    if (!drawn) {
        const Ref<PlayerInventory> inventory = GameManager::LocalPlayer<PlayerInventory>();
        if (!inventory) return;
        // Set even when there is no current super: the strip then consists of the two end caps,
        // and is not built again.
        drawn = true;
        Draw(inventory->currentSuper ? inventory->currentSuper->sequence : std::vector<Shape>());
        return;
    }
    const Ref<HUDManager> hud = HUDManager::Find();
    if (!hud || !hud->playerHealth || !hud->playerStateSuperCharge) return;
    shapeContainerTransform->SetActive(IsGaugeFull(*hud->playerHealth) && hud->playerStateSuperCharge->IsAllowed());
}

void SuperAttackCombo::Draw(const std::vector<Shape>& shapeSequence) {
    std::vector<Ref<Object>> elements{panelLeft};
    for (const Shape shape : shapeSequence) {
        const Ref<Object> slot = InstantiateUnder(panelMiddleTemplate, shapeContainerTransform);
        slot->Get<SuperAttackShape>()->shape->sprite = SpriteOf(shape);
        blockObjects.push_back(slot);
        elements.push_back(slot);
    }
    elements.push_back(panelRight);

    const float width = panelLeft->Get<Rect>()->size.x;
    // Centres the row on the container's origin. Three shapes and two caps of width 10 start at 10
    // * (1 - 5) / 2 = -20 and end at 20; with no shapes the caps sit at -5 and 5.
    float x = width * (1 - static_cast<float>(elements.size())) / 2;
    for (const Ref<Object>& element : elements) {
        element->SetLocalPosition(kRight * x);
        x += width;
    }
}

Sprite SuperAttackCombo::SpriteOf(Shape shape) const {
    const auto found = std::ranges::find(shapeList, shape, &ShapeIcon::shape);
    // A shape missing from the list gets an empty sprite, and its slot still takes up a place in
    // the row.
    return found == shapeList.end() ? Sprite() : found->sprite;
}

void SuperAttackShape::Describe(Type<SuperAttackShape>& type) {
    type.Fields<&SuperAttackShape::shape, &SuperAttackShape::particleSystem>();
}

void SuperAttackFlashShape::Describe(Type<SuperAttackFlashShape>& type) { type.Fields<&SuperAttackFlashShape::goTo>(); }

void SuperAttackFlashShape::OnFrame() {
    if (goTo || Get<Animator>()->IsIn("ShapeFlash")) return;
    Self().DestroyAfter(kFlashLinger);
    // Stops OnFrame, which would otherwise ask for the destruction again on each frame of the
    // linger.
    SetEnabled(false);
}

}  // namespace Tavrisk
