#pragma once

#include "game/encounters/projectiles/e_projectile.h"

namespace Tavrisk {

class DamageZone;

/// Carries the two fire balls of a super attack along with their caster.
class Super_MagicBalls : public Component {
public:
    Ref<DamageZone> damageZone1;
    Ref<DamageZone> damageZone2;
    /// The caster's view id; it stays -1 on the other peers, which are sent the position instead.
    int source_viewId = -1;

    void SetSourceId(int sourceId);
    void AddDamage(int bonus);

    static void Describe(Type<Super_MagicBalls>& type);

private:
    void OnFrame() override;
};

/// The blade of the slash super, which cuts through everything of another team. Its template moves it.
class MC_Projectile_Slash : public E_Projectile {
public:
    int teamId = 0;

    void OnTriggerEnter(Collider& other) override;
    static void Describe(Type<MC_Projectile_Slash>& type);

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Tavrisk
