// `Health`: blinking, the life and armour rings, and the armour pieces.
#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"
#include "game/core/health.h"
#include "game/core/life_indicator.h"
#include "game/core/utils.h"

namespace Tavrisk {
namespace {

// Seconds the shattering effect of the armour lasts.
constexpr float kBreakEffectLife = 3;

}  // namespace

// Searches the object only while no renderer is held, so one already set is kept.
void Health::FindRenderer() {
    if (!renderer) renderer = GetBelow<Renderer>();
}

// Starts the blink time afresh, so a second blink during the first prolongs it. The timer is set
// only where this runs, while the colour goes out to all.
void Health::Blink(Color color) {
    currentBlinkingTimer = blinkingTime;
    SendColor(color);
}

void Health::ResetColor() {
    // Before the first colour has arrived, `initialShaderColor` holds nothing recorded, so there
    // is nothing to go back to.
    if (shaderColorInitialized) SendColor(initialShaderColor);
}

void Health::SendColor(Color color) { SendToAll<&Health::RpcHealthSetMaterialColor>(Utils::GetArrayFromColor(color)); }

/// Run by the owner of the view, which ends the blink for every peer, or locally by a health without a view.
void Health::CountDownBlink() {
    currentBlinkingTimer -= Clock::Delta();
    // The timer stays at or below zero here, so a further call without a new `Blink` sends the
    // reset again.
    if (currentBlinkingTimer <= 0) ResetColor();
}

void Health::RpcHealthSetMaterialColor(const std::vector<float>& colorArr) {
    const std::optional<Color> color = Utils::GetColorFromArray(colorArr);
    if (!color) return;
    // A channel from another peer may be NaN or infinite and still form a colour; it is refused
    // before it reaches a renderer. Local calls skip the test.
    if (FromAnotherPeer() && !std::ranges::all_of(colorArr, [](float channel) { return std::isfinite(channel); }))
        return RefuseCall("a colour that is not finite");
    // Must come before the first `SetColor`: later calls find the flag set, so a blink colour is
    // never recorded as the initial one.
    if (!shaderColorInitialized && renderer) initialShaderColor = renderer->GetColor();
    shaderColorInitialized = true;
    if (renderer) renderer->SetColor(*color);
    for (const Ref<Renderer>& other : renderers)
        if (other) other->SetColor(*color);
}

void Health::CreateRings() {
    lifeIndicator = LifeIndicator::Create(lifeIndicatorTemplate, Self());
    // The armour ring needs armour points left, and one that exists is not made twice. While it
    // exists the life ring is hidden, so the two don't show together.
    if (hasArmor && currentArmorLife > 0 && !armorIndicator)
        armorIndicator = LifeIndicator::Create(armorIndicatorTemplate, Self());
    if (armorIndicator) ActivateLifeIndicator(false);
}

void Health::ActivateLifeIndicator(bool on) { Utils::SetActive(lifeIndicator, on); }

void Health::SetLifeIndicators() { SendToAll<&Health::RpcHealthUpdateLifeIndicators>(currentHealth, currentArmorLife); }

// Armour comes first: while `hasArmor` holds, only its ring changes. With armour 2 of 4 it shows
// half; at 0 the armour breaks and the life ring returns. From the next call on, `hasArmor` is
// false and health drives the life ring.
void Health::RpcHealthUpdateLifeIndicators(int curHealth, int curArmorLife) {
    if (FromAnotherPeer() && (!CanHold(curHealth, startingHealth) || !CanHold(curArmorLife, startingArmorLife)))
        return RefuseCall("points out of range");
    if (hasArmor && curArmorLife <= 0)
        BreakArmor();
    else if (hasArmor)
        LifeIndicator::ShowShare(armorIndicator, curArmorLife, startingArmorLife);
    else if (curHealth <= 0)
        LifeIndicator::Destroy(lifeIndicator);
    else
        LifeIndicator::ShowShare(lifeIndicator, curHealth, startingHealth);
}

void Health::BreakArmor() {
    // Asked before the armour ring is destroyed, since that ring's presence tells that the life
    // ring was hidden.
    if (armorIndicator) ActivateLifeIndicator(true);
    LifeIndicator::Destroy(armorIndicator);
    Utils::SpawnEffect(armorFXBreakTemplate, Position() + kUp, Rotation(), kBreakEffectLife);
    // Cleared before `ShowArmorPieces`, which reads it to switch the pieces off.
    hasArmor = false;
    ShowArmorPieces();
    if (isPlayer) ShowArmorBar(false);
}

void Health::ShowArmorPieces() {
    for (const Ref<Object>& piece : armorPieces) Utils::SetActive(piece, hasArmor);
}

}  // namespace Tavrisk
