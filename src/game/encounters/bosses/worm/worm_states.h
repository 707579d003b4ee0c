#pragma once

#include "game/encounters/bosses/boss_state.h"
#include "game/encounters/bosses/giant_hit_state.h"
#include "game/encounters/projectiles/shooter.h"
#include "game/enemies/shared/enemy_death_state.h"

namespace Tavrisk {

/// The sand worm between attacks: it turns to its opponent, whose distance decides which countdowns run.
class State_ESW_Default : public GiantIdleState {
public:
    float rotationSpeed = 2;
    float timerBeforeRush = 4;
    float timerBeforeTail = 15;
    float timerBeforePoison = 30;

    float curRushTimer = 0;
    float curTailTimer = 0;
    float curPoisonTimer = 0;

    void OnUpdate() override;

    static void Describe(Type<State_ESW_Default>& type);

private:
    void OnInit() override;
    bool IsSpitDue(float distance);
};

/// An attack of the worm, which goes on aiming until its clip says stop.
class WormAttack : public BossClipAttack {
public:
    using BossClipAttack::BossClipAttack;

    float rotationSpeed = 2;
    bool stopLookAt = false;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override { StopRetargeting(); }
    void StopLookAt(bool stop) { stopLookAt = stop; }

    static void Describe(Type<WormAttack>& type);

protected:
    void OnInit() override;
};

/// Crashes its head down on whoever is near.
class State_ESW_Atk_Rush : public WormAttack {
public:
    State_ESW_Atk_Rush() : WormAttack("Atk_Rush") {}

    void RpcPlayWormRush() { FadeTo(clip); }

    static void Describe(Type<State_ESW_Atk_Rush>& type);

private:
    void Launch() override { SendToAll<&State_ESW_Atk_Rush::RpcPlayWormRush>(); }
};

/// Sweeps its tail through the middle distance.
class State_ESW_Atk_Tail : public WormAttack {
public:
    State_ESW_Atk_Tail() : WormAttack("Atk_Tail") {}

    void RpcPlayWormTail() { FadeTo(clip); }

    static void Describe(Type<State_ESW_Atk_Tail>& type);

private:
    void Launch() override { SendToAll<&State_ESW_Atk_Tail::RpcPlayWormTail>(); }
};

/// Lobs a gob of poison at where its opponent stands.
class State_ESW_Atk_Poison : public WormAttack {
public:
    State_ESW_Atk_Poison() : WormAttack("Atk_Poison") {}

    TemplateId projectileTemplate;
    Ref<Object> mouthTransform;
    int projectileDamage = 2;

    /// On every peer, each for itself.
    void FirePoison();
    void RpcPlayWormPoison() { FadeTo(clip); }

    static void Describe(Type<State_ESW_Atk_Poison>& type);

private:
    void Launch() override { SendToAll<&State_ESW_Atk_Poison::RpcPlayWormPoison>(); }

    Shooter shooter;
};

/// The worm's damage handler.
class State_ESW_Hit : public GiantHitState {
private:
    void OnInit() override;
};

/// The worm sinks back into the sand.
class State_ESW_Death : public EnemyDeathState {
public:
    TemplateId deathFX;
    float deathFXdeltaY = 1;

    void OnUpdate() override;
    void RpcOnDeath();

    static void Describe(Type<State_ESW_Death>& type);

private:
    /// It keeps its class name as its id.
    void OnInit() override { serverOnly = true; }
    void Die() override;
};

}  // namespace Tavrisk
