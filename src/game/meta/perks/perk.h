#pragma once

#include "engine/net/net_component.h"
#include "engine/ui/graphics.h"
#include "game/levels/pickups/collectible_type.h"

namespace Tavrisk {

class Health;
class ParticleSystem;

/// A timed power-up of the fighter, held on the perk bar until it is tapped.
class Perk : public NetComponent {
public:
    const CollectibleType collectibleType;
    float duration = 5;
    /// The icon of its button, and the colour of the button's gauge.
    Sprite image;
    Color color;
    /// The pick-up effect.
    TemplateId buffFX;
    float currentTime = 0;
    bool started = false;

    /// Starts the perk, or restarts a running one.
    void StartPerk();
    bool IsActive() const { return started; }
    /// Plays the pick-up effect.
    void OnAdd();

    static void Describe(Type<Perk>& type);

protected:
    explicit Perk(CollectibleType kind) : collectibleType(kind) {}

    virtual void OnPerkStart() = 0;
    virtual void OnUpdate() {}
    virtual void OnStop() = 0;

    /// Replaces the lasting effect by a new one under the fighter, or lets it fade. The new one stands at the fighter's
    /// position, turned by `rotation` or else as its template is in the world.
    void ShowEffect(bool on, const TemplateId& effect, std::optional<Quat> rotation = {});
    /// True for a lasting effect that takes its template's pose relative to the fighter instead.
    virtual bool EffectUnderFighter() const { return false; }

    Ref<Object> effectInstance;

private:
    Ref<Object> InstantiateOnSelf(const TemplateId& effect, std::optional<Quat> rotation = {});

    void OnStart() override;
    void OnFrame() override;

    Ref<ParticleSystem> ps;
};

/// Heals the fighter and the allies near it at intervals.
class LifePerk : public Perk {
public:
    LifePerk() : Perk(CollectibleType::PERK_LIFE) {}

    TemplateId lifeFXTemplate;
    /// Seconds between two heals.
    float frequency = 2;
    int lifePointHealed = 1;
    float healDistance = 3;

    void RpcShowLifeFX(bool on);

    static void Describe(Type<LifePerk>& type);

private:
    void OnPerkStart() override;
    void OnUpdate() override;
    void OnStop() override;
    void HealAllies() const;

    float currentHealTimer = 0;
};

/// While it runs, the fighter's hit and stun states ignore gun damage.
class ShieldPerk : public Perk {
public:
    ShieldPerk() : Perk(CollectibleType::PERK_SHIELD) {}

    TemplateId shieldFXTemplate;

    void RpcShowShield(bool on);

    static void Describe(Type<ShieldPerk>& type);

private:
    void OnPerkStart() override;
    void OnStop() override;
    /// The bubble is made a child of the fighter, then placed.
    bool EffectUnderFighter() const override { return true; }
};

/// While it runs, the fighter walks, strikes and fires faster.
class SpeedPerk : public Perk {
public:
    SpeedPerk() : Perk(CollectibleType::PERK_SPEED) {}

    TemplateId speedFXTemplate;
    float speedFactor = 2;

    /// `speedFactor` while it runs, else 1.
    float CurrentFactor() const { return started ? speedFactor : 1; }
    void RpcShowSpeedFX(bool on);

    static void Describe(Type<SpeedPerk>& type);

private:
    void OnPerkStart() override;
    void OnStop() override;
};

}  // namespace Tavrisk
