/*
 * Keeps an enemy's health and armour points and shows them on life rings. `TakeDamage` lets the
 * `Damaged` listeners subtract, then sends the new points out, and `RpcUpdateLifeIndicators`
 * redraws or removes a ring on receipt. The armour ring comes first: while it exists the health
 * ring stays hidden, until `BreakArmor` swaps them. Blinks travel as colour messages too, and the
 * master sends the one that restores the first colour.
 */
#include "game/encounters/enemy_health.h"

#include "engine/net/net_stream.h"
#include "engine/render/renderer.h"
#include "game/core/game_manager.h"
#include "game/core/life_indicator.h"
#include "game/core/utils.h"

namespace Tavrisk {
namespace {

const Register<EnemyHealth> types;

constexpr float kBreakEffectLife = 3;

}  // namespace

void EnemyHealth::Describe(Type<EnemyHealth>& type) {
    using T = EnemyHealth;
    type.Fields<&T::startingHealth, &T::currentHealth, &T::lifeIndicatorTemplate, &T::armorIndicatorTemplate>()
        .Fields<&T::armorFXBreakTemplate, &T::armorPieces, &T::hasArmor, &T::startingArmorLife, &T::currentArmorLife>()
        .Fields<&T::onDeath, &T::isDestructible, &T::enemyRenderer, &T::blinkingTime>()
        .Operations<&T::TakeDamage, &T::Blink>()
        .OwnerRemotes<&T::RpcSetMaterialColor, &T::RpcUpdateLifeIndicators>();
}

void EnemyHealth::OnCreate() {
    currentHealth = startingHealth;
    currentArmorLife = startingArmorLife;
    // Before the rings are added, which are renderers too.
    if (!enemyRenderer) enemyRenderer = GetBelow<Renderer>();
    if (enemyRenderer) initialShaderColor = enemyRenderer->GetColor();
    lifeIndicator = LifeIndicator::Create(lifeIndicatorTemplate, Self());
    if (hasArmor && currentArmorLife > 0) armorIndicator = LifeIndicator::Create(armorIndicatorTemplate, Self());
    Utils::SetActive(lifeIndicator, !armorIndicator);
    ShowArmorPieces();
}

void EnemyHealth::OnStart() {
    // Props and objects without a view keep `netId` at -1, which later tells the death branch that
    // there is nothing to unregister.
    if (isDestructible || !HasView()) return;
    netId = ViewId();
    GameManager::RegisterEnemyHealth(netId, this);
}

/// The master ends every blink.
void EnemyHealth::OnFrame() {
    if (!IsMasterClient() || currentBlinkingTimer <= 0) return;
    currentBlinkingTimer -= Clock::Delta();
    // The timer was above zero before the subtraction, so the closing message goes out once a
    // blink: 0.1 s at 0.04 s a frame gives 0.06, 0.02, then -0.02, which restores the colour.
    if (currentBlinkingTimer <= 0)
        SendToAll<&EnemyHealth::RpcSetMaterialColor>(Utils::GetArrayFromColor(initialShaderColor));
}

void EnemyHealth::OnStream(NetStream& stream) {
    stream.Sync(currentHealth);
    stream.Sync(currentArmorLife);
}

void EnemyHealth::TakeDamage(float amount, const Hit& hit) {
    Damaged(amount, hit);
    if (HasView()) SetLifeIndicators();
    // The listeners must have lowered `currentHealth` by now. `std::exchange` lets `onDeath`
    // through once, however many hits follow.
    if (currentHealth <= 0 && !std::exchange(isDead, true)) onDeath();
}

void EnemyHealth::Blink(Color color) {
    currentBlinkingTimer = blinkingTime;
    SendToAll<&EnemyHealth::RpcSetMaterialColor>(Utils::GetArrayFromColor(color));
}

void EnemyHealth::RpcSetMaterialColor(const std::vector<float>& colorArr) {
    const std::optional<Color> color = Utils::GetColorFromArray(colorArr);
    if (color && enemyRenderer) enemyRenderer->SetColor(*color);
}

void EnemyHealth::SetLifeIndicators() {
    SendToAll<&EnemyHealth::RpcUpdateLifeIndicators>(currentHealth, currentArmorLife);
}

void EnemyHealth::RpcUpdateLifeIndicators(float curHealth, float curArmorLife) {
    if (hasArmor && armorIndicator) {
        // Leaves the health ring's share as it was; with `hasArmor` now false, the next update
        // takes the health branches.
        if (curArmorLife <= 0) return BreakArmor();
        LifeIndicator::ShowShare(armorIndicator, curArmorLife, startingArmorLife);
    } else if (curHealth > 0) {
        LifeIndicator::ShowShare(lifeIndicator, curHealth, startingHealth);
    } else {
        LifeIndicator::Destroy(lifeIndicator);
        if (netId != -1) GameManager::UnregisterEnemyHealth(netId);
    }
}

void EnemyHealth::BreakArmor() {
    LifeIndicator::Destroy(armorIndicator);
    Utils::SpawnEffect(armorFXBreakTemplate, Position() + kUp, Rotation(), kBreakEffectLife);
    Utils::SetActive(lifeIndicator, true);
    // Cleared before `ShowArmorPieces`, which shows or hides the pieces by this flag.
    hasArmor = false;
    ShowArmorPieces();
}

void EnemyHealth::ShowArmorPieces() {
    for (const Ref<Object>& piece : armorPieces) Utils::SetActive(piece, hasArmor);
}

}  // namespace Tavrisk
