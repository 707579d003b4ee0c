#pragma once

#include "game/enemies/shared/damage_intake.h"

namespace Tavrisk {

/// The default state of a destructible prop, which makes it known by its path.
class State_ED_Idle : public State {
public:
    bool IsDefault() const override { return true; }

protected:
    void OnCreate() override;
    void OnInit() override;
};

/// The damage intake of a destructible prop. It is never entered, and its effects stay on the attacker's peer.
class State_ED_Hit : public DamageIntake {
public:
    /// Whether that kind of hit lowers health. Guns do not aim at a prop that refuses them.
    bool allowGun = true;
    bool allowDash = true;
    bool allowSword = true;
    bool allowSuper = true;
    bool allowExplosion = true;
    SoundId hitClip;
    /// Of the last hit: whom an explosion is credited to.
    int sourceId = -1;

    void TakeDamage(const Hit& hit) override;

    static void Describe(Type<State_ED_Hit>& type);

protected:
    void OnInit() override;

private:
    bool IsHurtBy(const Hit& hit) const;
    void ShowHit(const Hit& hit);
};

}  // namespace Tavrisk
