#pragma once

#include "game/enemies/shared/damage_intake.h"

namespace Tavrisk {

/// The ally's damage handler and its flinch. The local fighter cannot hurt it.
class State_NPC_Hit : public EnemyHitState {
public:
    bool reactToHit = true;
    /// Hits are ignored while the ally is off screen.
    bool onlyIfVisible = false;

    void TakeDamage(const Hit& hit) override;
    void RpcPlayHit();
    void OnEnter() override;
    void OnExit() override;

    static void Describe(Type<State_NPC_Hit>& type);

private:
    void OnInit() override;

    bool Ignores(const Hit& hit) const;
    /// Answers the amount to show.
    int HitArmor(const Hit& hit);
    void React(const Hit& hit);
};

/// The ally's death, which ends the level in a game over.
class State_NPC_Death : public EnemyState {
public:
    /// Counted in physics steps, a frame each, so it passes slowly in slow motion.
    float timerBeforeSplashScreen = 1.5f;
    std::string stateId = "State_NPC_Death";

    bool IsValid() override { return !health->IsAlive(); }
    void OnEnter() override;
    void OnUpdate() override;
    void RpcDie();

    static void Describe(Type<State_NPC_Death>& type);

private:
    void OnInit() override { id = stateId; }
    void StopTheRun();

    /// The game-over panel is still to be shown.
    bool dying = false;
};

}  // namespace Tavrisk
