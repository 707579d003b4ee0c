#pragma once

#include "game/enemies/shared/damage_intake.h"
#include "game/player_gear/mecha/mecha_states.h"

namespace Tavrisk {

/// The mecha's damage intake. It never becomes current by itself: being allowed is the permission to be hurt.
class State_Mecha_Hit : public DamageIntake {
public:
    // Which hits lower its health. The others still show their effect and number, on purpose.
    bool allowGun = true;
    bool allowDash = true;
    bool allowSword = true;
    bool allowSuper = true;
    /// When false, its own pilot's hits are ignored altogether.
    bool allowSelfHit = true;
    SoundId hitClip;
    /// The last attacker's view id, and the last knock-back.
    int sourceId = -1;
    Vec3 impactEffect = kZero;

    void TakeDamage(const Hit& hit) override;
    void OnEnter() override { Push(std::exchange(impactEffect, kZero)); }
    void RpcDisplayDamage(Vec3 pos, int amt, const std::vector<float>& colorArr);

    static void Describe(Type<State_Mecha_Hit>& type);

private:
    void OnInit() override;
    bool Counts(HitKind kind) const;
};

/// The mecha throws out its pilot, blows up and sinks.
class State_Mecha_Explode : public MechaState {
public:
    SoundId deathClip;
    TemplateId destroyFX;
    std::vector<Ref<Object>> toDestroy;
    int damagesToEnemy = 2;
    float hitDistance = 3;
    float sinkSpeed = 2.5f;
    /// Seconds before the sinking starts.
    float sinkTimeout = 1;
    bool dead = false;

    bool IsValid() override { return health && !health->IsAlive(); }
    void OnEnter() override;
    void ForceExplode();
    /// Each peer blasts around its own copy, whatever position is sent.
    void MakeDamage(Vec3 position);

    static void Describe(Type<State_Mecha_Explode>& type);

private:
    void OnInit() override { id = MechaStateId::EXPLODE; }
    void OnFrame() override;
    void HurtSurroundings() const;

    bool isSinking = false;
};

}  // namespace Tavrisk
