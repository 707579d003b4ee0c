#pragma once

#include "engine/ui/graphics.h"

namespace Tavrisk {

class Health;

/// A boss's life bar on the HUD. Bars form a chain, so that a second boss takes the next free one.
class BossHUD : public Component {
public:
    /// The HUD's first bar, or absent.
    static Ref<BossHUD> First();

    Ref<Image> bossImg;
    /// Scaled along x.
    Ref<Object> lifeRect;
    Ref<Object> bossBar;
    Ref<BossHUD> bossSecondary;
    Ref<Health> bossHealth;

    /// Binds the boss to the first free bar from this one on; with none free it gets no bar.
    void SetBoss(const Sprite& bossSprite, Object& bossObj);
    /// Binds this very bar; an absent `health` frees and hides it.
    void SetHealth(Ref<Health> health);
    void Reset() { SetHealth(nullptr); }

    static void Describe(Type<BossHUD>& type);

private:
    void OnFrame() override;
};

}  // namespace Tavrisk
