#pragma once

#include "engine/net/net_component.h"
#include "game/core/hit.h"

namespace Tavrisk {

class LifeIndicator;
class Renderer;

/// The older life component of enemies, with fractional life. Like `Health`, it leaves subtracting to its listeners.
class EnemyHealth : public NetComponent {
public:
    using damageType = DamageType;

    float startingHealth = 5;
    float currentHealth = 0;
    TemplateId lifeIndicatorTemplate;
    TemplateId armorIndicatorTemplate;
    TemplateId armorFXBreakTemplate;
    std::vector<Ref<Object>> armorPieces;
    bool hasArmor = false;
    float startingArmorLife = 5;
    float currentArmorLife = 0;
    SceneEvent onDeath;
    /// A prop, which is not registered.
    bool isDestructible = false;
    /// What blinks; the first renderer below the object when unset.
    Ref<Renderer> enemyRenderer;
    float blinkingTime = 0.1f;
    /// The amount, which holds over the hit's own, and the rest of the hit.
    Event<float, const Hit&> Damaged;

    int netId = -1;
    bool isDead = false;
    Ref<LifeIndicator> lifeIndicator;
    Ref<LifeIndicator> armorIndicator;

    void TakeDamage(float amount, const Hit& hit);
    void Blink(Color color);
    float GetHealth() const { return currentHealth; }
    /// Refreshes the rings on every peer from the values held here.
    void SetLifeIndicators();

    void RpcSetMaterialColor(const std::vector<float>& colorArr);
    void RpcUpdateLifeIndicators(float curHealth, float curArmorLife);

    static void Describe(Type<EnemyHealth>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnStream(NetStream& stream) override;

    void BreakArmor();
    void ShowArmorPieces();
    /// Points that the owner's copy can hold: never above the start, and at most a hit's worth below zero.
    bool AreHonestPoints(float health, float armor) const;
    static constexpr float kWorstPoints = 1'000'000;

    float currentBlinkingTimer = 0;
    Color initialShaderColor;
};

}  // namespace Tavrisk
