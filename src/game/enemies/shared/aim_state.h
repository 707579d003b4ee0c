#pragma once

#include "game/enemies/shared/enemy_state.h"  // IWYU pragma: export
#include "game/enemies/shared/target_tracker.h"

namespace Tavrisk {

class HexaShield;

/// What every aiming state shares: the window of distances, the line of sight and the delay before the first attack.
class AimState : public EnemyState {
public:
    /// The aim window; both ends belong to it.
    float maxDistance = 3;
    float minDistance = 0.2f;
    /// Seconds from entering to the first attack.
    float enterTimer = 1;
    /// Seconds between two tests of the line of sight.
    float rayCastTimer = 1;
    float currentAimTimer = 0;
    float currentEnterTimer = 0;
    TargetTracker target{*this};

    bool IsValid() override;
    /// Whether the target can be seen from the right shoulder. It restarts the aim timer.
    bool Raycast();

    static void Describe(Type<AimState>& type);

protected:
    /// Makes it owner-only and allows hits and death.
    void OnInit() override;
    virtual bool NeedsSightToStart() const { return true; }
    void RestartTimers();
    /// One frame of aiming at a target that exists. It leaves the state when the target is hidden or out of the window,
    /// and is true once the attack may come.
    bool HoldAim();

private:
    bool IsInWindow() const;
    bool RunAimTimer();
};

/// An aim whose pose and turning every peer is told of.
class PosedAimState : public AimState {
public:
    /// Opens when the aiming starts.
    Ref<HexaShield> hexaShield;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    void RpcPlayAim();
    void RpcLookAt(Vec3 pos);
    void RpcPlayWalkAim();

    static void Describe(Type<PosedAimState>& type);

protected:
    void OnInit() override;
    /// Each frame in which the aim holds, after the enter delay.
    virtual void Attack() = 0;
};

}  // namespace Tavrisk
