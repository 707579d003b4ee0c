/*
 * A boss's remaining life is read from its `Health` each frame and shown as the width of a bar. A
 * bar is free while it has no `Health` bound, and it frees itself when its boss dies, so that a
 * later boss can take it.
 */
#include "game/encounters/waves/boss_hud.h"

#include "game/core/health.h"
#include "game/core/hud_manager.h"
#include "game/core/utils.h"

namespace Tavrisk {
namespace {

const Register<BossHUD> types;

}  // namespace

void BossHUD::Describe(Type<BossHUD>& type) {
    using T = BossHUD;
    type.Fields<&T::bossImg, &T::lifeRect, &T::bossBar, &T::bossSecondary, &T::bossHealth>()
        .Operations<&T::SetBoss, &T::SetHealth, &T::Reset>();
}

Ref<BossHUD> BossHUD::First() {
    const Ref<HUDManager> hud = HUDManager::Find();
    return hud ? hud->bossBar : nullptr;
}

void BossHUD::SetBoss(const Sprite& bossSprite, Object& bossObj) {
    if (bossHealth) {
        if (bossSecondary) bossSecondary->SetBoss(bossSprite, bossObj);
        return;
    }
    if (bossImg) bossImg->sprite = bossSprite;
    // A boss without a `Health` leaves the bar hidden and free.
    SetHealth(bossObj.Get<Health>());
}

void BossHUD::SetHealth(Ref<Health> health) {
    bossHealth = health;
    Utils::SetActive(bossBar, bool(health));
    // Clears the width left by the previous boss.
    if (lifeRect) lifeRect->SetLocalScale(kOne);
}

void BossHUD::OnFrame() {
    if (!bossHealth) return;
    // The casts keep the fraction: 30 of 120 gives 0.25, where whole numbers would give 0.
    const float life = static_cast<float>(bossHealth->currentHealth) / static_cast<float>(bossHealth->startingHealth);
    if (lifeRect) lifeRect->SetLocalScale({life, 1, 1});
    if (!bossHealth->IsAlive()) Reset();
}

}  // namespace Tavrisk
