#pragma once

#include "game/enemies/shared/damage_intake.h"

namespace Tavrisk {

class HexaShield;

/// Held in the air by the fighter's aerial combo, where it cannot die until the hold ends.
class State_ERC_Levitation : public DamageIntake {
public:
    /// The combo sets both: the enemy follows the first across the ground, and hangs just below the second.
    Ref<Object> levitationTarget;
    Ref<Object> playerTransform;
    Ref<HexaShield> hexaShield;
    bool falling = false;

    void StartFall();
    /// Ends the hold: an enemy that is down to 1 health dies, and sinks without its death clip.
    void UpdateLife();
    void TakeDamage(const Hit& hit) override;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    void RpcPlayHitLevitation();
    void RpcPlayLevitationFall();
    void RpcInstantiateSwordHitLevitation(Vec3 position) { ShowSentEffect(swordHitFX, position); }
    void RpcCleanHandlerLevitation();

    static void Describe(Type<State_ERC_Levitation>& type);

protected:
    void OnInit() override;

private:
    void SetHeld(bool held);
};

/// Slammed to the ground, and out of reach until it has stood up.
class State_ERC_Down : public EnemyState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void RpcPlayDown();

    static void Describe(Type<State_ERC_Down>& type);

protected:
    void OnInit() override;

private:
    void EnableColliders(bool on);
};

}  // namespace Tavrisk
