#pragma once

#include "game/core/hit.h"
#include "game/player/fighter_state.h"

namespace Tavrisk {

class Renderer;

/// What the fighter's two damage intakes share.
class HurtState : public FighterState {
protected:
    bool IsShielded(DamageType type) const;
    /// The number on every peer, and the screen's flash on the owner's.
    void ShowDamage(int amount) const;
};

/// The fighter's damage intake, and its flinch.
class State_MC_Hit : public HurtState {
public:
    SoundId hitAudio;
    SoundId swordHitArmorAudio;

    void TakeDamage(const Hit& hit);
    void RpcTakeDamage(int amount, Vec3 effect);

    void OnEnter() override;
    void OnUpdate() override;

    static void Describe(Type<State_MC_Hit>& type);

private:
    void OnInit() override;

    /// Takes the hit from the shield perk, the armour or the health, and answers the health lost.
    int Absorb(const Hit& hit);
    void Flinch();

    /// The knock-back that waits for the entry.
    Vec3 impactEffect = kZero;
};

/// Holds the fighter frozen and outlined for a while, unless it dashes free.
class State_MC_Stunned : public HurtState {
public:
    float duration = 2;
    /// Takes the outline colour; when absent, the renderer that blinks does.
    Ref<Renderer> renderer;

    void TakeDamage(const Hit& hit);
    /// On purpose, armour is not consulted.
    void CmdTakeDamage(int amount, Vec3 effect, DamageType damageType);
    void RpcSetOutlineColor(const std::vector<float>& color, bool playStun);
    void RpcTakeDamageStunned(int amount, Vec3 effect);

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    static void Describe(Type<State_MC_Stunned>& type);

private:
    void OnInit() override;

    float stunTimer = 0;
};

}  // namespace Tavrisk
